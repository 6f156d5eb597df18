#pragma once

// How many lines a text has, told from its size alone, for the tables that are filled from a
// text's lines: a table made once at its full size is neither copied again and again as it
// grows nor read twice, once to count.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "common/fixedline.h"

namespace kubato {

// usual: as many lines as lines of LineWidth columns with CR LF make, as REB files are usually
// written; most: as many as lines that end in column lastColumn with a break of one byte,
// which no text whose lines all reach lastColumn exceeds.
struct LineBounds {
    std::size_t usual = 0;
    std::size_t most = 0;
};

inline LineBounds lineBounds(std::string_view text, int lastColumn)
{
    const std::size_t most = text.size() / static_cast<std::size_t>(lastColumn + 1) + 1;
    const std::size_t usual = text.size() / static_cast<std::size_t>(LineWidth + 2);
    return {std::min(usual, most), most};
}

} // namespace kubato
