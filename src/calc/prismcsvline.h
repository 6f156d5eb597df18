#pragma once

// The lines of the prism file, which holds every prism of a run for spreadsheets and billing
// checks: a ';'-separated head line, then one line per prism in the order of the run with the
// horizon KZ, the running number, the three corner numbers, plan area, sloped area, mean height
// and volume. UTF-8, decimal point, each value in the shortest form that reads back as the same
// number (std::to_chars), so that the sums of a column per horizon are the sums of the result
// list. The file is written beside the run by calc/fast/prismcsvwriter.h.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

#include "calc/prismfindings.h"
#include "calc/triangletable.h"
#include "common/pointnumber.h"

namespace kubato {

// The head line, without its line break.
std::string_view prismCsvHead();

// What the line of one prism shows, copied out of the run's tables.
struct PrismCsvLine {
    int sectionKZ = 0;
    int number = 0;
    PointNumber corners[3];
    double values[4] = {}; // plan area, sloped area, mean height, volume
};

inline PrismCsvLine prismCsvLine(int sectionKZ, const TTriangle &triangle,
                                 const TPrismValues &values)
{
    return {sectionKZ,
            triangle.number,
            {triangle.p1, triangle.p2, triangle.p3},
            {values.aGrund, values.aDeck, values.zMittl, values.volumen}};
}

// The longest text of each kind of field, and from them the longest line. Every field of a
// PrismCsvLine counts, so a further corner or value makes the line's room grow with it.
namespace prism_csv_room {

// A sign and the digits of the largest int.
inline constexpr std::size_t Integer = 1 + std::numeric_limits<int>::digits10 + 1;
// A corner number quoted: each of its characters takes at most three bytes in UTF-8, a quote
// doubled two. A plain number is put as the word of its eight places.
inline constexpr std::size_t Corner = 2 + 3 * PointNumber::Capacity;
static_assert(Corner >= sizeof(std::uint64_t), "a corner's room holds its word");
// A sign, the digits that tell every double apart, a point and an exponent from e-324 to e+308;
// the fixed form is only taken when it is not longer.
static_assert(std::numeric_limits<double>::is_iec559, "a double's exponent has three digits");
inline constexpr std::size_t Value = 1 + std::numeric_limits<double>::max_digits10 + 1 + 2 + 3;

inline constexpr std::size_t Corners = std::extent_v<decltype(PrismCsvLine::corners)>;
inline constexpr std::size_t Values = std::extent_v<decltype(PrismCsvLine::values)>;
// KZ, number, the corners and the values, each field followed by a separator or, the last one,
// the line break.
inline constexpr std::size_t Line =
    2 * Integer + Corners * Corner + Values * Value + 2 + Corners + Values;

} // namespace prism_csv_room

// The room a line takes at the most, its line break included.
inline constexpr std::size_t PrismCsvLineMax = prism_csv_room::Line;

// Writes the line with its line break at the start of room and returns its length. Every piece
// is checked against the end of the room: a line that would not fit throws std::length_error
// instead of writing beyond it.
std::size_t putPrismCsvLine(std::span<char, PrismCsvLineMax> room, const PrismCsvLine &line);

} // namespace kubato
