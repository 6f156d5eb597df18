/*
 * Writes texts into columns counted from 1, padding the line with blanks when a text runs past its
 * end.
 */
#include "common/columnline.h"

namespace kubato {

ColumnLine &ColumnLine::at(int col, std::string_view text)
{
    const auto start = static_cast<std::size_t>(col - 1);
    if (mText.size() < start + text.size()) {
        mText.resize(start + text.size(), ' ');
    }
    mText.replace(start, text.size(), text);
    return *this;
}

ColumnLine &ColumnLine::right(int to, std::string_view text)
{
    // "abc" ending in column 10 starts in column 8.
    return at(to - static_cast<int>(text.size()) + 1, text);
}

} // namespace kubato
