/*
 * Checks the readers that turn survey texts into graphic input: graphicPoints takes numbers and y
 * and x values from DA30 or DA45 lines, GraphicTriangleReader yields one or two KZ-tagged
 * triangles per DA58 line, and PointLookup finds a point by its number. The helpers flatten
 * results into rows or "KZ:p1,p2,p3" strings, so each case compares whole sequences. The cases pin
 * column positions, short and blank lines, every break convention, large texts and the bundled
 * example files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "graphic/graphictables.h"
#include "graphic/pointlookup.h"
#include "input/coordinatelist.h"
#include "support/examplejob.h"
#include "support/reblines.h"

namespace kubato {
namespace {

struct PointRow {
    std::string number;
    double y;
    double x;
};

std::vector<PointRow> rows(std::string_view text, CoordinateType type)
{
    std::vector<PointRow> out;
    for (const GraphicPoint &p : graphicPoints(text, type)) {
        out.push_back({p.number.str(), p.y, p.x});
    }
    return out;
}

void expectRows(const std::vector<PointRow> &actual, const std::vector<PointRow> &expected)
{
    // Sizes are asserted first so the loop never indexes past the shorter list; EXPECT_DOUBLE_EQ
    // lets values such as 46.7, read from "46700", match within a few units in the last place.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].number, expected[i].number);
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y);
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x);
    }
}

std::vector<GraphicTriangle> triangles(std::string_view text)
{
    std::vector<GraphicTriangle> out;
    GraphicTriangleReader reader(text);
    GraphicTriangle t;
    while (reader.next(t)) {
        out.push_back(t);
    }
    return out;
}

std::string corners(const GraphicTriangle &t)
{
    // A triangle becomes "KZ:p1,p2,p3", for example "23:1,2,3"; a blank KZ shows as 0 and missing
    // corners as empty text, as in "0:,,".
    return std::to_string(t.kz) + ":" + t.p1.str() + "," + t.p2.str() + "," + t.p3.str();
}

std::vector<std::string> cornerList(std::string_view text)
{
    std::vector<std::string> out;
    for (const auto &t : triangles(text)) {
        out.push_back(corners(t));
    }
    return out;
}

TEST(GraphicPoints, TakeTheGraphicsOwnColumns)
{
    struct Case {
        const char *name;
        CoordinateType type;
        std::string text;
        std::vector<PointRow> points;
    };
    // The number field holds "12345678", but only its part from column 14 on, "2345678", is
    // expected; y and x are read in thousandths, so "46700" and "-1500" give 46.7 and -1.5.
    const std::string da30 = test::line30().number("12345678").y("46700").x("-1500");
    const std::string da45Two = test::line45().number("23 0001");
    // Values of a second point without its number do not make a point.
    const std::string da45One =
        test::line45().columns(3, 9, "7").y("1").x("2").z("3").number2("").y2("4").x2("5").z2("6");
    // The short line "3023" still yields a point, with an empty number and 0 for y and x, because
    // missing columns read as blanks.
    const Case cases[] = {
        {"DA30 number from column 14 on",
         CoordinateType::DA30,
         da30 + "\r\n",
         {{"2345678", 46.7, -1.5}}},
        {"DA30 short line reads as blanks",
         CoordinateType::DA30,
         "3023\r\n" + da30,
         {{"", 0.0, 0.0}, {"2345678", 46.7, -1.5}}},
        {"DA45 two points, blanks left out of the number",
         CoordinateType::DA45,
         da45Two,
         {{"230001", 2.3, 46.7}, {"2300002", 9.4, 58.6}}},
        {"DA45 second point only by its number",
         CoordinateType::DA45,
         da45One + "\n",
         {{"7", 0.001, 0.002}}},
        {"every break convention, last line unbroken",
         CoordinateType::DA30,
         da30 + "\r" + da30 + "\n" + da30,
         {{"2345678", 46.7, -1.5}, {"2345678", 46.7, -1.5}, {"2345678", 46.7, -1.5}}},
        {"empty text", CoordinateType::DA45, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectRows(rows(c.text, c.type), c.points);
    }
}

TEST(GraphicPoints, ExampleFiles)
{
    // Only the first and last points are compared; the counts of 18 and 17 catch any point lost or
    // added in between.
    const auto d45 = rows(test::exampleCoordinateText("bsp.d45"), CoordinateType::DA45);
    ASSERT_EQ(d45.size(), 18u);
    expectRows({d45.front(), d45.back()}, {{"2300001", 2.3, 46.7}, {"2500018", 24.6, 28.7}});

    const auto d30 = rows(test::exampleCoordinateText("bsp.d30"), CoordinateType::DA30);
    ASSERT_EQ(d30.size(), 17u);
    expectRows({d30.front(), d30.back()}, {{"1", 2.3, 46.7}, {"17", 35.4, 34.6}});
}

// A survey of more than a megabyte is read in portions side by side: the points come in the
// order of its lines, whatever breaks end them and wherever a portion ends.
TEST(GraphicPoints, LargeTextReadInPortionsGivesThePointsOfItsLines)
{
    std::string text;
    std::vector<PointRow> expected;
    const char *breaks[] = {"\r\n", "\n", "\r"};
    // 3 << 20 bytes is 3 MiB, so the text is several times the megabyte from which reading is
    // split into portions.
    for (int i = 0; text.size() < (std::size_t{3} << 20); ++i) {
        const std::string first = std::to_string(i);
        // Lines whose i divides by 3 leave the second number blank and give one point; the others
        // give two, the second with the builder's y 9.4 and x 58.6.
        const std::string second = i % 3 != 0 ? "b" + first : "";
        expected.push_back({first, i * 0.001, 2.0});
        if (!second.empty()) {
            expected.push_back({second, 9.4, 58.6});
        }
        const std::string line =
            test::line45().number(first).y(std::to_string(i)).x("2000").number2(second);
        text += line + breaks[i % 3];
    }
    expectRows(rows(text, CoordinateType::DA45), expected);
}

std::string line58(const char *kz, const char *p1, const char *p2, const char *p3,
                   const char *p4 = "")
{
    return test::line58().kz(kz).corners(p1, p2, p3, p4);
}

TEST(GraphicTriangles, LinesGiveOneOrTwoTriangles)
{
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> triangles;
    };
    // The 8-character "12345678" loses its first character because corners are read from columns
    // 24, 34, 44 and 54; a 9 only in column 53 lies outside the fourth corner and makes no second
    // triangle.
    const Case cases[] = {
        {"triangle", line58("23", "1", "2", "3"), {"23:1,2,3"}},
        {"quadrilateral split into 1 2 3 and 2 3 4",
         line58("23", "1", "2", "3", "4") + "\r\n" + line58("25", "5", "6", "7"),
         {"23:1,2,3", "23:2,3,4", "25:5,6,7"}},
        {"corners from columns 24, 34, 44 and 54 on",
         line58("23", "12345678", "22345678", "32345678", "4234567"),
         {"23:2345678,2345678,2345678", "23:2345678,2345678,4234567"}},
        {"point 4 only in column 53",
         test::line58().kz("23").corners("1", "2", "3").columns(53, 53, "9").str(),
         {"23:1,2,3"}},
        {"single-digit and blank KZ, empty line",
         line58(" 5", "1", "2", "3") + "\n" + line58("  ", "1", "2", "3") + "\n\n",
         {"5:1,2,3", "0:1,2,3", "0:,,"}},
        {"quadrilateral on the last line without break",
         line58("-1", "1", "2", "3") + "\r\n" + line58("7 ", "1", "2", "3", "4"),
         {"-1:1,2,3", "7:1,2,3", "7:2,3,4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cornerList(c.text), c.triangles);
    }
}

TEST(GraphicTriangles, ExampleFile)
{
    const auto all = triangles(test::exampleTriangleText());
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(corners(all[0]), "23:2300001,2300002,2300012");
    EXPECT_EQ(corners(all[1]), "23:2300002,2300012,2300003");
    // 14 of the 29 triangles carry KZ 23, and entries 24 and 28 already belong to KZ 25.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto &t) { return t.kz == 23; }), 14);
    EXPECT_EQ(corners(all[24]), "25:2300005,2300006,2500017");
    EXPECT_EQ(corners(all[28]), "25:2300009,2300008,2300001");
}

TEST(PointLookup, FirstOccurrenceByExactText)
{
    std::vector<GraphicPoint> points;
    // "10" and "7" occur twice and "007" shares digits with "7", so lookups must return the first
    // index and compare text exactly, not as numbers.
    for (const char *n : {"7", "10", "007", "9", "10", "", "7"}) {
        points.push_back({n, 0.0, 0.0});
    }
    const struct {
        const char *number;
        std::optional<std::size_t> index;
    } cases[] = {
        {"7", 0},
        {"10", 1},
        {"007", 2},
        {"9", 3},
        {"", 5},
        {"07", std::nullopt},
        {"1", std::nullopt},
        {"100", std::nullopt},
    };
    const PointLookup lookup(points);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // The linear search and the PointLookup index must agree on every case, found or not.
        EXPECT_EQ(findPointLinear(points, c.number), c.index);
        EXPECT_EQ(lookup.find(c.number), c.index);
    }
    EXPECT_EQ(PointLookup({}).find("7"), std::nullopt);
}

} // namespace
} // namespace kubato
