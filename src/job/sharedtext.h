#pragma once

#include <memory>
#include <string>
#include <utility>

namespace kubato {

// A loaded text, shared read-only: a window's text and the snapshot its last successful check
// took are one text until the window's text changes, so a survey of millions of lines is held
// once.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string text)
        : mText(std::make_shared<const std::string>(std::move(text)))
    {}
    const std::string &str() const { return mText ? *mText : empty(); }

private:
    static const std::string &empty();
    std::shared_ptr<const std::string> mText;
};

} // namespace kubato
