#pragma once

// Lines of LineWidth blanks with texts placed into their columns: the example blocks, the
// sample files and the lines of the tests are built this way.

#include <string>
#include <string_view>

#include "common/fixedline.h"

namespace kubato {

class ColumnLine {
public:
    ColumnLine() : mText(LineWidth, ' ') {}
    // Places text with its first character in column col.
    ColumnLine &at(int col, std::string_view text);
    // Places text right-aligned so that it ends in column to.
    ColumnLine &right(int to, std::string_view text);
    const std::string &str() const { return mText; }

private:
    std::string mText;
};

} // namespace kubato
