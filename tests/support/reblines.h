#pragma once

// Builders of the REB lines that tests feed to the checks, the run and the graphic. Each
// starts as a valid line of its data type and changes field by field, so that a case names
// only what it breaks:
//     line30().kz("  ")                      a DA30 line with a blank KZ
//     line45().number2("").y2("")            a DA45 line whose second point lacks number and y
//     line58().corners("1", "2", "3", "4")   a quadrilateral
//     line30().columns(71, 73, "123")        any columns, left-aligned and blank-filled
// A field setter blanks the field's columns and writes the text right-aligned to the field's
// last column, as the files write numbers; a text wider than its field reaches further left,
// as a too-wide value does in a real file. A builder converts to the line's 80 columns.

#include <string>
#include <string_view>

#include "common/lines.h"

namespace kubato::test {

template <class Line> class RebLine {
public:
    // Columns from..to replaced by text, left-aligned, blank-filled and cut to the range.
    Line &columns(int from, int to, std::string_view text)
    {
        std::string range(text.substr(0, static_cast<std::size_t>(to - from + 1)));
        range.resize(static_cast<std::size_t>(to - from + 1), ' ');
        mLine.at(from, range);
        return self();
    }
    // The field from..to blanked, then text placed so that it ends in column to.
    Line &field(int from, int to, std::string_view text)
    {
        columns(from, to, {});
        mLine.right(to, text);
        return self();
    }

    // Columns 1-2, the data type.
    Line &type(std::string_view text) { return field(1, 2, text); }

    const std::string &str() const { return mLine.str(); }
    operator std::string() const { return mLine.str(); }

protected:
    explicit RebLine(const ColumnLine &line) : mLine(line) {}

private:
    Line &self() { return static_cast<Line &>(*this); }

    ColumnLine mLine;
};

// DA30: type 1-2, KZ 3-4, point number 13-20, y 51-60, x 61-70, z 71-80 (millimetres). It
// starts as the first line of the DA30 example: KZ 23, point 1, y 2300, x 46700, z 9300.
class Line30 : public RebLine<Line30> {
public:
    Line30();
    Line30 &kz(std::string_view text) { return field(3, 4, text); }
    Line30 &number(std::string_view text) { return field(13, 20, text); }
    Line30 &y(std::string_view text) { return field(51, 60, text); }
    Line30 &x(std::string_view text) { return field(61, 70, text); }
    Line30 &z(std::string_view text) { return field(71, 80, text); }
};

// DA45: type 1-2; the first point's number 3-9, y 11-20, x 21-30, z 31-40; the second point's
// number 43-49, y 51-60, x 61-70, z 71-80. It starts as the first line of the DA45 example:
// points 2300001 (2300, 46700, 9300) and 2300002 (9400, 58600, 10200).
class Line45 : public RebLine<Line45> {
public:
    Line45();
    Line45 &number(std::string_view text) { return field(3, 9, text); }
    Line45 &y(std::string_view text) { return field(11, 20, text); }
    Line45 &x(std::string_view text) { return field(21, 30, text); }
    Line45 &z(std::string_view text) { return field(31, 40, text); }
    Line45 &number2(std::string_view text) { return field(43, 49, text); }
    Line45 &y2(std::string_view text) { return field(51, 60, text); }
    Line45 &x2(std::string_view text) { return field(61, 70, text); }
    Line45 &z2(std::string_view text) { return field(71, 80, text); }
};

// DA58: type 1-2, KZ 8-9, triangle number 17-20, corners 23-30, 33-40, 43-50 and, for a
// quadrilateral, 53-60. It starts as the first triangle of the DA58 example: KZ 23, number 1,
// corners 2300001, 2300002, 2300012, no fourth point.
class Line58 : public RebLine<Line58> {
public:
    Line58();
    Line58 &kz(std::string_view text) { return field(8, 9, text); }
    Line58 &number(std::string_view text) { return field(17, 20, text); }
    Line58 &p1(std::string_view text) { return field(23, 30, text); }
    Line58 &p2(std::string_view text) { return field(33, 40, text); }
    Line58 &p3(std::string_view text) { return field(43, 50, text); }
    Line58 &p4(std::string_view text) { return field(53, 60, text); }
    // All four corners at once; an empty fourth leaves a triangle.
    Line58 &corners(std::string_view c1, std::string_view c2, std::string_view c3,
                    std::string_view c4 = {})
    {
        return p1(c1).p2(c2).p3(c3).p4(c4);
    }
};

inline Line30 line30()
{
    return {};
}
inline Line45 line45()
{
    return {};
}
inline Line58 line58()
{
    return {};
}

// A DA30 line of KZ 23 with every value given, the values as written (millimetres).
std::string da30Line(std::string_view number, std::string_view y, std::string_view x,
                     std::string_view z);
std::string da30Line(std::string_view number, long y, long x, long z);

// A DA58 line with every field given; without p4 a triangle.
std::string da58Line(int kz, int number, std::string_view p1, std::string_view p2,
                     std::string_view p3, std::string_view p4 = {});

} // namespace kubato::test
