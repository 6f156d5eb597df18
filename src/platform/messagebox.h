#pragma once

#include <string_view>

namespace kubato {

// A modal message box with a text, a caption and an OK button. Texts are Windows-1252.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view text, std::string_view caption) = 0;
    // The same for a problem the user has to see to (a file that cannot be read): where the
    // desktop has a warning sign, the box shows it.
    virtual void showWarning(std::string_view text, std::string_view caption)
    {
        show(text, caption);
    }
};

} // namespace kubato
