#pragma once

// One line of a REB text read through the blank-filled buffer of LineWidth columns, as every
// check and reader takes its columns.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fast/wordscan.h"

namespace kubato {

// Width of the line buffer through which every line of a REB text is read.
inline constexpr int LineWidth = 80;

// A short line reads as blanks up to column 80, and columns beyond 80 belong to no field.
// Columns count from 1 and ranges include both ends.
class FixedLine {
public:
    explicit FixedLine(std::string_view line);

    char column(int c) const { return mColumns[static_cast<std::size_t>(c - 1)]; }
    std::string_view columns(int from, int to) const
    {
        return {mColumns.data() + from - 1, static_cast<std::size_t>(to - from + 1)};
    }
    // True when every column of the range holds the blank (the space character). The checks
    // ask this several times a line, mostly of fields of up to eight columns, which are one
    // word; defined here, so that each check folds its columns into the test.
    bool blank(int from, int to) const
    {
        const auto width = static_cast<std::size_t>(to - from + 1);
        if (std::uint64_t bytes = 0; width <= 8 && word(from, bytes)) {
            return onlyBlanks(bytes, width);
        }
        const std::string_view range = columns(from, to);
        return std::all_of(range.begin(), range.end(), [](char c) { return c == ' '; });
    }
    // The eight columns from column from on as one word, the first in the lowest byte; false
    // when they reach beyond column 80. Defined here, so that the field readers inline it.
    bool word(int from, std::uint64_t &word) const
    {
        if (from - 1 + 8 > LineWidth) {
            return false;
        }
        word = loadWord(mColumns.data() + from - 1);
        return true;
    }

private:
    std::array<char, LineWidth> mColumns;
};

} // namespace kubato
