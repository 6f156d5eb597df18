#include "common/fixedline.h"

#include <algorithm>
#include <cstring>

#include "common/wordscan.h"

namespace kubato {

FixedLine::FixedLine(std::string_view line)
{
    // A full line, the usual case, is one copy of fixed length, which compiles to a few moves
    // instead of a call; every line of a text passes here once per check, count and fill.
    if (line.size() >= static_cast<std::size_t>(LineWidth)) {
        std::memcpy(mColumns.data(), line.data(), LineWidth);
        return;
    }
    mColumns.fill(' ');
    std::copy_n(line.data(), line.size(), mColumns.data());
}

bool FixedLine::blank(int from, int to) const
{
    // The checks ask this several times a line; a field of up to eight columns is one word.
    const auto width = static_cast<std::size_t>(to - from + 1);
    if (std::uint64_t bytes = 0; width <= 8 && word(from, bytes)) {
        return onlyBlanks(bytes, width);
    }
    const std::string_view range = columns(from, to);
    return std::all_of(range.begin(), range.end(), [](char c) { return c == ' '; });
}

} // namespace kubato
