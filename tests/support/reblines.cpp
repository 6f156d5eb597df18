/*
 * Sets the starting content of each REB line builder from a fresh ColumnLine, and offers one-call
 * DA30 and DA58 line makers built on those builders.
 */
#include "support/reblines.h"

namespace kubato::test {
// "3023" at column 1 fills columns 1-4, giving type 30 and KZ 23 at once; the other values end in
// their fields' last columns, 20, 60, 70 and 80.
Line30::Line30()
    : RebLine(ColumnLine()
                  .at(1, "3023")
                  .right(20, "1")
                  .right(60, "2300")
                  .right(70, "46700")
                  .right(80, "9300"))
{}

Line45::Line45()
    : RebLine(ColumnLine()
                  .at(1, "45")
                  .right(9, "2300001")
                  .right(20, "2300")
                  .right(30, "46700")
                  .right(40, "9300")
                  .right(49, "2300002")
                  .right(60, "9400")
                  .right(70, "58600")
                  .right(80, "10200"))
{}

// Nothing is written to columns 53-60, so the starting line has no fourth corner and stays a
// triangle.
Line58::Line58()
    : RebLine(ColumnLine()
                  .at(1, "58")
                  .right(9, "23")
                  .right(20, "1")
                  .right(30, "2300001")
                  .right(40, "2300002")
                  .right(50, "2300012"))
{}

std::string da30Line(std::string_view number, std::string_view y, std::string_view x,
                     std::string_view z)
{
    return line30().number(number).y(y).x(x).z(z);
}

// The numbers go in as their decimal text, so y 2300 becomes "2300" ending in column 60.
std::string da30Line(std::string_view number, long y, long x, long z)
{
    return da30Line(number, std::to_string(y), std::to_string(x), std::to_string(z));
}

std::string da58Line(int kz, int number, std::string_view p1, std::string_view p2,
                     std::string_view p3, std::string_view p4)
{
    return line58().kz(std::to_string(kz)).number(std::to_string(number)).corners(p1, p2, p3, p4);
}

} // namespace kubato::test
