/*
 * Tests how coordinate texts in the DA30 and DA45 layouts become a point table, how DA58 triangle
 * texts become a triangle table, and how the triangles are split between the upper and lower
 * horizon. Each test builds its input lines with the test helpers, runs fillPointTable,
 * fillTriangleTable or horizonCounts, and compares the results field by field. The triangle tests
 * also pin down how a quadrilateral is cut into two triangles and how each triangle's ident is
 * derived from its KZ and number.
 */
#include <gtest/gtest.h>

#include "calc/calcjobs.h"
#include "calc/pointtable.h"
#include "calc/trianglechecks.h"
#include "calc/triangletable.h"

namespace kubato {
namespace {

// Expected values of one point: the number as text, then y, x and z in metres.
struct Point {
    std::string number;
    double y, x, z;
};

// Asserts the size first, so a short table stops the test before the loop indexes past its end.
// SCOPED_TRACE names the index of a failing point, and EXPECT_DOUBLE_EQ allows for rounding in the
// last bits.
void expectPoints(const TPointTable &table, const std::vector<Point> &expected)
{
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].number, expected[i].number);
        EXPECT_DOUBLE_EQ(table[i].y, expected[i].y);
        EXPECT_DOUBLE_EQ(table[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(table[i].z, expected[i].z);
    }
}

TEST(PointTable, Da30TakesNumberAndMillimetres)
{
    // The values are read as millimetres: "46700" gives 46.7, "-500" gives -0.5 and "1" gives
    // 0.001. The blank inside "23 0001" is dropped, so the point number becomes "230001".
    const std::string text = test::da30Line("23 0001", "46700", "46700.0", "-500") + "\r\n" +
                             // the last line has no line break and is taken all the same
                             test::da30Line("7", "1", "2", "3");
    expectPoints(fillPointTable(text, CoordinateType::DA30),
                 {{"230001", 46.7, 46.7, -0.5}, {"7", 0.001, 0.002, 0.003}});
    // a text ending with its line break has no further line
    EXPECT_EQ(fillPointTable(text + "\r\n", CoordinateType::DA30).size(), 2u);
}

TEST(PointTable, Da45SecondPointOnlyWithItsNumber)
{
    // A default line45() holds two points, 2300001 and 2300002. In the second line number2 is
    // empty, so only point "3" is taken, at 1, 2 and 3 metres.
    const std::vector<std::string> lines = {
        test::line45(),
        // values of a second point without its number: one point only
        test::line45()
            .number("3")
            .y("1000")
            .x("2000")
            .z("3000")
            .number2("")
            .y2("4000")
            .x2("5000")
            .z2("6000"),
    };
    expectPoints(fillPointTable(test::terminated(lines), CoordinateType::DA45),
                 {{"2300001", 2.3, 46.7, 9.3}, {"2300002", 9.4, 58.6, 10.2}, {"3", 1, 2, 3}});
}

TEST(TriangleTable, QuadrilateralGivesTwoTrianglesWithTheirIdents)
{
    // Four point numbers make a quadrilateral. It yields triangles (p1, p2, p3) and (p2, p3, p4),
    // here 1-2-12 and 2-12-3.
    const std::string quad = test::da58Line(23, 1, "2300001", "2300002", "2300012", "2300003");
    // point 4 written only in column 53 belongs to no field
    const std::string col53 = test::line58().columns(53, 53, "9");
    // The line with a '9' only in column 53 still yields a single triangle (table[2]), not two.
    // The other three lines give the remaining three of the four rows.
    const TriangleTableFill fill =
        fillTriangleTable(test::terminated({quad, col53, test::da58Line(23, 2, "1", "2", "3")}));
    ASSERT_EQ(fill.table.size(), 4u);
    const TTriangle &a = fill.table[0];
    const TTriangle &b = fill.table[1];
    EXPECT_EQ(a.kz, 23);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(a.p1.str() + " " + a.p2.str() + " " + a.p3.str(), "2300001 2300002 2300012");
    // A triangle's ident is kz*100000 + number + 10000, and the second half of a quadrilateral
    // adds 20000 in place of 10000: 23*100000 + 1 + 10000 = 2310001. The column-53 line gets the
    // same 2310001 as a.
    EXPECT_EQ(a.ident, 23 * 100000 + 1 + 10000);
    EXPECT_EQ(b.kz, 23);
    EXPECT_EQ(b.number, 1);
    EXPECT_EQ(b.p1.str() + " " + b.p2.str() + " " + b.p3.str(), "2300002 2300012 2300003");
    EXPECT_EQ(b.ident, 23 * 100000 + 1 + 20000);
    EXPECT_EQ(fill.table[2].p3, "2300012");
    EXPECT_EQ(fill.table[2].ident, 2310001);
    EXPECT_EQ(fill.table[3].ident, 2310002);
}

TEST(TriangleTable, UpperCountIsTheLastChangeToAnotherPositiveKz)
{
    struct Case {
        const char *name;
        std::vector<int> kzPerLine;
        bool quadrilaterals;
        long upperCount;
    };
    // upperCount counts the triangles before the last change to a different positive KZ. In
    // {23,23,25,25,23} that change is at index 4. In {23,0,23} the 0 is ignored and 23 follows 23,
    // so there is no change. Seven quadrilaterals make 14 triangles before the first 25.
    const Case cases[] = {
        {"two horizons", {23, 23, 25, 25}, false, 2},
        {"back to the first", {23, 23, 25, 25, 23}, false, 4},
        {"KZ 0 is no change", {23, 0, 23}, false, 0},
        {"one KZ only", {23, 23, 23}, false, 0},
        {"seven quadrilaterals first", {23, 23, 23, 23, 23, 23, 23, 25, 25}, true, 14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const int kz : c.kzPerLine) {
            // Only the lines with KZ 23 get a fourth point and so become quadrilaterals.
            const bool quad = c.quadrilaterals && kz == 23;
            lines.push_back(test::da58Line(kz, 1, "1", "2", "3", quad ? "4" : ""));
        }
        EXPECT_EQ(fillTriangleTable(test::terminated(lines)).upperCount, c.upperCount);
    }
}

TEST(TriangleTable, HorizonCountsFollowTheEnteredKz)
{
    struct Case {
        std::int32_t kzo, kzu;
        long upperCount;
        long upper, lower;
    };
    // The total is always 29. When both KZ are set, 14 triangles go up and 29 - 14 = 15 go down.
    // When kzo is 0, upper keeps upperCount while lower takes all 29. When both are 0, lower stays
    // 0.
    const Case cases[] = {
        {23, 25, 14, 14, 15}, // divided at the last change
        {23, 0, 14, 29, 0},   // all upper, whatever z,dz holds
        {0, 23, 0, 0, 29},    // all lower
        {0, 23, 14, 14, 29},  // the index of the change stays as the upper count
        {23, 25, 0, 0, 29},   // one KZ only in the text
        {0, 0, 14, 14, 0},    // no case: nothing changes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kzo << "/" << c.kzu << "/" << c.upperCount);
        const HorizonCounts counts = horizonCounts(29, c.upperCount, c.kzo, c.kzu);
        EXPECT_EQ(counts.upper, c.upper);
        EXPECT_EQ(counts.lower, c.lower);
    }
}

} // namespace
} // namespace kubato
