/*
 * Drives drawControlGraphic and ControlGraphic against a RecordingSurface that writes each drawing
 * call as a text line and keeps every position it is given, so a test compares calls, colours and
 * pixels exactly. Points come from DA30 text, or the DA45 example, and meshes from DA58 lines
 * built by tri; draw joins them with an area and a GraphicChoices of horizon and point-number
 * tick. picture and dimensions split the record into meshes, numbers and frame on one side and
 * dimensioning on the other. Cases cover horizon switching by KZ, scaling and centring, dimension
 * arrows, missing corners, degenerate or infinite coordinates, and drawing in portions that pass a
 * MeshState from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/format.h"
#include "graphic/scene.h"
#include "support/examplejob.h"
#include "support/reblines.h"
#include "support/recordingsurface.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::fillRectLine;
using test::polygonLine;
using test::polylineLine;
using test::RecordingSurface;
using test::textLine;

// Four points on a rectangle 100 m wide (y) and 50 m high (x). In the area below the width
// limits the scale to 2 pixels per metre, the offsets are 35 and 60, and the corners land on
// 1 (45,180), 2 (245,180), 3 (45,80), 4 (245,80); the second horizon 2 pixels right and down.
constexpr DrawingArea Area{10, 20, 270, 220};
// Worked for P1: y 1000 m is the least, so pixel x is 10 + 35 = 45; x 2000 m is the least, so it
// lands at the bottom, 20 + 60 + 50 × 2 = 180, and P3, 50 m higher, at 80.
constexpr PixelPoint P1{45, 180}, P2{245, 180}, P3{45, 80}, P4{245, 80};
constexpr PixelPoint S1{47, 182}, S2{247, 182}, S3{47, 82}, S4{247, 82};

// A point 1 m high, its plan position in whole metres.
std::string point30(const char *number, int yMetres, int xMetres)
{
    // The DA30 fields hold thousandths of a metre, so the whole metres are multiplied by 1000.
    return test::da30Line(number, yMetres * 1000L, xMetres * 1000L, 1000);
}

// Points 1 and 2 differ by 100 m in y, and 1 and 3 by 50 m in x, which gives the rectangle of P1
// to P4.
const std::string FourPoints =
    test::terminated({point30("1", 1000, 2000), point30("2", 1100, 2000), point30("3", 1000, 2050),
                      point30("4", 1100, 2050)});

// A non-empty fourth corner makes the line a quadrilateral, drawn as the triangles 1 2 3 and 2 3
// 4.
std::string tri(const char *kz, const char *p1, const char *p2, const char *p3, const char *p4 = "")
{
    return test::line58().kz(kz).corners(p1, p2, p3, p4);
}

struct Drawn {
    RecordingSurface surface;
    SceneOutcome outcome;
};

Drawn draw(const std::string &points, const std::string &triangles, GraphicChoices choices,
           DrawingArea area = Area, CoordinateType type = CoordinateType::DA30)
{
    Drawn d;
    // The tests that do not cut the meshes into portions all draw through this one call, with Area
    // and DA30 points unless told otherwise.
    d.outcome = drawControlGraphic(d.surface, {points, type, triangles}, area, choices);
    return d;
}

// The dimensioning: black lines and arrowheads, and the labels on silver or yellow.
bool isDimension(const std::string &line)
{
    // Arrowheads are black-outlined polygons and dimension lines black polylines, while meshes are
    // navy or white polygons and the NN frame a white polyline, so these prefixes cannot mistake
    // one for the other.
    return line.starts_with("polygon black/") || line.starts_with("polyline black") ||
           line.find(" on silver [") != std::string::npos ||
           line.find(" on yellow [") != std::string::npos;
}

// What lies between the background and the dimensioning: meshes, point numbers and the frame.
std::vector<std::string> picture(const RecordingSurface &s)
{
    std::vector<std::string> out;
    for (const std::string &line : s.lines) {
        // fillRect is the background; dropping it leaves each case listing only what it varies.
        if (!isDimension(line) && !line.starts_with("fillRect")) {
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> dimensions(const RecordingSurface &s)
{
    std::vector<std::string> out;
    for (const std::string &line : s.lines) {
        if (isDimension(line)) {
            out.push_back(line);
        }
    }
    return out;
}

// The frame runs 2 pixels outside the first horizon's corners and its text sits at P3 shifted 3
// right and 3 down; in these cases it appears when the second horizon is chosen but no KZ change
// reaches it.
const std::string NNFrame =
    polylineLine(WhiteColour, {{43, 78}, {43, 182}, {247, 182}, {247, 78}, {43, 78}});
const std::string NNText = textLine({48, 83}, std::nullopt, " NN-Höhe "_cp);

TEST(ControlGraphic, OneHorizonWithBothHorizonsChosenDrawsEverything)
{
    // A single quadrilateral with one KZ: with both horizons chosen the meshes are drawn unfilled
    // in navy, and since the second horizon never comes, the frame and NN text stand in for it.
    const Drawn d = draw(FourPoints, tri("23", "1", "2", "3", "4"), {HorizonChoice::Both, false});
    // Dimension lines sit 20 pixels outside the picture: y at 180 + 20 = 200 from 45 to 245, and x
    // at 45 − 20 = 25 from 80 to 180; arrowheads are 11 long and 8 wide, and the Y and X letters
    // lie 5 pixels off the corners (245,180) and (45,80).
    const std::vector<std::string> expected = {
        fillRectLine(11, 21, 279, 239, SilverColour),
        polygonLine(NavyColour, std::nullopt, {P1, P2, P3}),
        polygonLine(NavyColour, std::nullopt, {P2, P3, P4}),
        NNFrame,
        NNText,
        polylineLine(BlackColour, {{45, 200}, {245, 200}}),
        polygonLine(BlackColour, SilverColour, {{45, 200}, {56, 204}, {56, 196}}),
        polygonLine(BlackColour, SilverColour, {{245, 200}, {234, 204}, {234, 196}}),
        textLine({240, 185}, SilverColour, "Y"),
        textLine({115, 195}, YellowColour, " 100.0 m "),
        polylineLine(BlackColour, {{25, 80}, {25, 180}}),
        polygonLine(BlackColour, SilverColour, {{25, 80}, {29, 91}, {21, 91}}),
        polygonLine(BlackColour, SilverColour, {{25, 180}, {29, 169}, {21, 169}}),
        textLine({30, 75}, SilverColour, "X"),
        textLine({15, 130}, YellowColour, " 50.0 m "),
    };
    EXPECT_EQ(d.surface.lines, expected);
    // With both horizons shown, the point-number tick is not offered.
    EXPECT_FALSE(d.outcome.CBoxPNrEnabled);
}

TEST(ControlGraphic, HorizonSwitchingByChoice)
{
    const auto navy = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(NavyColour, std::nullopt, {a, b, c});
    };
    const auto white = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(WhiteColour, std::nullopt, {a, b, c});
    };
    const auto navyFilled = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(NavyColour, LightGreenColour, {a, b, c});
    };
    const auto whiteFilled = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(WhiteColour, LightGreenColour, {a, b, c});
    };
    const std::string oneKz = tri("23", "1", "2", "3", "4");
    const std::string twoKz =
        test::terminated({tri("23", "1", "2", "3"), tri("25", "2", "4", "3")});
    // The KZ run is 23, 0, 25, 0, −5: zero and negative KZ stay on whatever horizon is current, so
    // only the first two triangles belong to the first horizon.
    const std::string kzZero = test::terminated({tri("23", "1", "2", "3"), tri(" 0", "2", "4", "3"),
                                                 tri("25", "1", "2", "4"), tri(" 0", "1", "3", "4"),
                                                 tri("-5", "1", "2", "3")});
    // The KZ run is 23, 25, 23: after the switch, a return to the first KZ still draws on the
    // second horizon.
    const std::string firstKzAgain = test::terminated(
        {tri("23", "1", "2", "3"), tri("25", "2", "4", "3"), tri("23", "1", "2", "4")});
    // The KZ run is 0, 23: a leading KZ 0 takes the first horizon, and the positive 23 after it
    // switches to the second.
    const std::string startsWithZero =
        test::terminated({tri(" 0", "1", "2", "3"), tri("23", "2", "4", "3")});

    struct Case {
        const char *name;
        std::string triangles;
        HorizonChoice choice;
        std::vector<std::string> picture;
    };
    // Both draws unfilled outlines in navy and white; a single horizon is drawn alone and filled
    // light green, and the other horizon is left out.
    const Case cases[] = {
        {"one KZ, both",
         oneKz,
         HorizonChoice::Both,
         {navy(P1, P2, P3), navy(P2, P3, P4), NNFrame, NNText}},
        {"one KZ, first",
         oneKz,
         HorizonChoice::First,
         {navyFilled(P1, P2, P3), navyFilled(P2, P3, P4)}},
        {"one KZ, second", oneKz, HorizonChoice::Second, {NNFrame, NNText}},
        {"two KZ, both", twoKz, HorizonChoice::Both, {navy(P1, P2, P3), white(S2, S4, S3)}},
        {"two KZ, first", twoKz, HorizonChoice::First, {navyFilled(P1, P2, P3)}},
        {"two KZ, second", twoKz, HorizonChoice::Second, {whiteFilled(S2, S4, S3)}},
        {"KZ 0 or less keeps the current horizon, both",
         kzZero,
         HorizonChoice::Both,
         {navy(P1, P2, P3), navy(P2, P4, P3), white(S1, S2, S4), white(S1, S3, S4),
          white(S1, S2, S3)}},
        {"KZ 0 or less keeps the current horizon, first",
         kzZero,
         HorizonChoice::First,
         {navyFilled(P1, P2, P3), navyFilled(P2, P4, P3)}},
        {"KZ 0 or less keeps the current horizon, second",
         kzZero,
         HorizonChoice::Second,
         {whiteFilled(S1, S2, S4), whiteFilled(S1, S3, S4), whiteFilled(S1, S2, S3)}},
        {"first KZ after the change, both",
         firstKzAgain,
         HorizonChoice::Both,
         {navy(P1, P2, P3), white(S2, S4, S3), white(S1, S2, S4)}},
        {"first KZ after the change, first",
         firstKzAgain,
         HorizonChoice::First,
         {navyFilled(P1, P2, P3)}},
        {"first KZ after the change, second",
         firstKzAgain,
         HorizonChoice::Second,
         {whiteFilled(S2, S4, S3), whiteFilled(S1, S2, S4)}},
        {"first KZ 0, then a positive one",
         startsWithZero,
         HorizonChoice::Both,
         {navy(P1, P2, P3), white(S2, S4, S3)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = draw(FourPoints, c.triangles, {c.choice, false});
        EXPECT_EQ(picture(d.surface), c.picture);
    }
}

TEST(ControlGraphic, DimensionsUseTheOffsetsTheMeshesLeft)
{
    const std::string twoKz =
        test::terminated({tri("23", "1", "2", "3"), tri("25", "2", "4", "3")});
    struct Case {
        const char *name;
        std::string triangles;
        HorizonChoice choice;
        PixelPoint y;
    };
    // The second horizon was met even when drawing stopped there.
    const Case cases[] = {
        {"one KZ", tri("23", "1", "2", "3"), HorizonChoice::Both, {240, 185}},
        {"two KZ, both", twoKz, HorizonChoice::Both, {242, 187}},
        {"two KZ, first", twoKz, HorizonChoice::First, {242, 187}},
        {"two KZ, second", twoKz, HorizonChoice::Second, {242, 187}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The Y label sits 5 left of and 5 below the lower right corner of the last horizon met:
        // (245,180) gives (240,185), and the shifted (247,182) gives (242,187).
        const auto texts = draw(FourPoints, c.triangles, {c.choice, false}).surface.only("text");
        EXPECT_NE(std::find(texts.begin(), texts.end(), textLine(c.y, SilverColour, "Y")),
                  texts.end());
    }
}

TEST(ControlGraphic, PointNumbersOnlyWithOneHorizonShown)
{
    const std::string twoKz =
        test::terminated({tri("23", "1", "2", "3", "4"), tri("25", "2", "4", "3")});
    // Point numbers are written at the corner itself, with no background colour.
    const auto number = [](PixelPoint at, const char *text) {
        return textLine(at, std::nullopt, text);
    };
    struct Case {
        const char *name;
        HorizonChoice choice;
        bool enabled;
        std::vector<std::string> picture;
    };
    // In the first-horizon case the second triangle's fill covers the numbers of the shared
    // corners 2 and 3, which is why they are written again after it.
    const Case cases[] = {
        {"both: not offered, the tick has no effect",
         HorizonChoice::Both,
         false,
         {polygonLine(NavyColour, std::nullopt, {P1, P2, P3}),
          polygonLine(NavyColour, std::nullopt, {P2, P3, P4}),
          polygonLine(WhiteColour, std::nullopt, {S2, S4, S3})}},
        {"first: each triangle filled again after its numbers",
         HorizonChoice::First,
         true,
         {polygonLine(NavyColour, LightGreenColour, {P1, P2, P3}), number(P1, "1"), number(P2, "2"),
          number(P3, "3"), polygonLine(NavyColour, LightGreenColour, {P2, P3, P4}), number(P2, "2"),
          number(P3, "3"), number(P4, "4")}},
        {"second: numbers at the shifted corners",
         HorizonChoice::Second,
         true,
         {polygonLine(WhiteColour, LightGreenColour, {S2, S4, S3}), number(S2, "2"),
          number(S4, "4"), number(S3, "3")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The tick is on in every case; the horizon choice alone decides whether numbers appear
        // and whether the box is enabled.
        const Drawn d = draw(FourPoints, twoKz, {c.choice, true});
        EXPECT_EQ(d.outcome.CBoxPNrEnabled, c.enabled);
        EXPECT_EQ(picture(d.surface), c.picture);
    }
}

TEST(ControlGraphic, ScaleLimitedByWidthOrHeight)
{
    struct Case {
        const char *name;
        DrawingArea area;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        // 2 px/m across 200 px: 35 from left and right, centred top to bottom (60 each).
        {"width", Area, {polygonLine(NavyColour, LightGreenColour, {P1, P4, P2})}},
        // 3 px/m across 150 px: 35 from top and bottom, centred left to right (85.5 each).
        {"height",
         {10, 20, 471, 220},
         {polygonLine(NavyColour, LightGreenColour, {{95, 205}, {395, 55}, {395, 205}})}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Triangle 1 4 2 spans both full extents, so its pixels show the scale and the centring
        // together.
        const Drawn d =
            draw(FourPoints, tri("23", "1", "4", "2"), {HorizonChoice::First, false}, c.area);
        EXPECT_EQ(picture(d.surface), c.picture);
    }
}

TEST(DrawDimensionLine, LineWithArrowsOrArrowsPointingInward)
{
    struct Case {
        const char *name;
        int x1, y1, x2, y2;
        std::vector<std::string> lines;
    };
    const auto arrow = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(BlackColour, SilverColour, {a, b, c});
    };
    // At 25 pixels, drawn left to right or top to bottom, a span gets its line and arrowheads at
    // both ends pointing outward; at 24 it gets no line and arrowheads outside pointing in, the
    // end one first. Reversed, slanted or zero-length spans draw nothing.
    const Case cases[] = {
        {"horizontal, 25 pixels",
         0,
         0,
         25,
         0,
         {polylineLine(BlackColour, {{0, 0}, {25, 0}}), arrow({0, 0}, {11, 4}, {11, -4}),
          arrow({25, 0}, {14, 4}, {14, -4})}},
        {"horizontal, 24 pixels",
         0,
         0,
         24,
         0,
         {arrow({24, 0}, {35, 4}, {35, -4}), arrow({0, 0}, {-11, 4}, {-11, -4})}},
        {"vertical, 25 pixels",
         5,
         10,
         5,
         35,
         {polylineLine(BlackColour, {{5, 10}, {5, 35}}), arrow({5, 10}, {9, 21}, {1, 21}),
          arrow({5, 35}, {9, 24}, {1, 24})}},
        {"vertical, 24 pixels",
         5,
         10,
         5,
         34,
         {arrow({5, 34}, {9, 45}, {1, 45}), arrow({5, 10}, {9, -1}, {1, -1})}},
        {"right to left", 25, 0, 0, 0, {}},
        {"bottom to top", 5, 35, 5, 10, {}},
        {"one pixel", 5, 5, 5, 5, {}},
        {"slanted", 0, 0, 30, 30, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        // The arrowheads are expected in black on silver, the colours set here before the call.
        s.setPen(BlackColour);
        s.setFill(SilverColour);
        DrawDimensionLine(s, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(s.lines, c.lines);
    }
}

TEST(ControlGraphic, ShortExtentIsDimensionedWithoutLine)
{
    // 8 m by 50 m: the height limits the scale to 3 px/m, the y extent is 24 pixels.
    const std::string points =
        test::terminated({point30("1", 1000, 2000), point30("2", 1008, 2050)});
    // 8 m × 25 = 200 pixels would fit the width, but 50 m in 150 pixels allows only 3 px/m, so y
    // spans 24 pixels, centred from 133 to 157; the arrowheads then point inward from outside, and
    // the line would sit at 205 + 20 = 225.
    const Drawn d = draw(points, tri("23", "1", "2", "1"), {HorizonChoice::First, false});
    const std::vector<std::string> expected = {
        polygonLine(BlackColour, SilverColour, {{157, 225}, {168, 229}, {168, 221}}),
        polygonLine(BlackColour, SilverColour, {{133, 225}, {122, 229}, {122, 221}}),
        textLine({152, 210}, SilverColour, "Y"),
        textLine({115, 220}, YellowColour, " 8.0 m "),
        polylineLine(BlackColour, {{113, 55}, {113, 205}}),
        polygonLine(BlackColour, SilverColour, {{113, 55}, {117, 66}, {109, 66}}),
        polygonLine(BlackColour, SilverColour, {{113, 205}, {117, 194}, {109, 194}}),
        textLine({118, 50}, SilverColour, "X"),
        textLine({103, 130}, YellowColour, " 50.0 m "),
    };
    EXPECT_EQ(dimensions(d.surface), expected);
}

TEST(ControlGraphic, TriangleWithMissingCornerIsLeftOut)
{
    // Without a position for point 99 the triangle is not drawn at all, neither with the
    // corner of the triangle before it nor with its numbers; the ones after it are unharmed.
    const std::string triangles = test::terminated(
        {tri("23", "1", "2", "3", "98"), tri("23", "1", "99", "3"), tri("23", "2", "4", "3")});
    // Triangle 2 3 98 of the quadrilateral also lacks a position, so only the first and last
    // triangles appear with their numbers.
    const Drawn d = draw(FourPoints, triangles, {HorizonChoice::First, true});
    const std::vector<std::string> expected = {
        polygonLine(NavyColour, LightGreenColour, {P1, P2, P3}),
        textLine(P1, std::nullopt, "1"),
        textLine(P2, std::nullopt, "2"),
        textLine(P3, std::nullopt, "3"),
        polygonLine(NavyColour, LightGreenColour, {P2, P4, P3}),
        textLine(P2, std::nullopt, "2"),
        textLine(P4, std::nullopt, "4"),
        textLine(P3, std::nullopt, "3"),
    };
    EXPECT_EQ(picture(d.surface), expected);
}

TEST(ControlGraphic, DegenerateExtentsAndSmallAreasStayInTheArea)
{
    struct Case {
        const char *name;
        std::string points;
        std::string triangles;
        DrawingArea area;
        std::string mesh;
    };
    const std::string p1 = point30("1", 1000, 2000);
    const std::string p2 = point30("2", 1100, 2000);
    const std::string p3 = point30("3", 1000, 2050);
    const auto filled = [](PixelPoint a, PixelPoint b, PixelPoint c) {
        return polygonLine(NavyColour, LightGreenColour, {a, b, c});
    };
    // The middle of Area is 10 + 270 / 2 = 145 by 20 + 220 / 2 = 130; the 60-wide area centres at
    // 40, while a 70-wide one, with nothing left after two 35-pixel margins, places the picture at
    // 10 + 35 = 45.
    const Case cases[] = {
        // Nothing limits the scale: everything stands in the middle.
        {"one point", test::terminated({p1}), tri("23", "1", "1", "1"), Area,
         filled({145, 130}, {145, 130}, {145, 130})},
        // A zero extent in one direction leaves the scale to the other, centred in the first.
        {"zero extent in x", test::terminated({p1, p2}), tri("23", "1", "2", "1"), Area,
         filled({45, 130}, {245, 130}, {45, 130})},
        {"zero extent in y", test::terminated({p1, p3}), tri("23", "1", "3", "1"), Area,
         filled({145, 205}, {145, 55}, {145, 205})},
        // No room for the margins: the picture shrinks to the middle instead of turning over.
        {"narrow area",
         FourPoints,
         tri("23", "1", "4", "2"),
         {10, 20, 60, 220},
         filled({40, 130}, {40, 130}, {40, 130})},
        {"exactly 70 pixels wide",
         FourPoints,
         tri("23", "1", "4", "2"),
         {10, 20, 70, 220},
         filled({45, 130}, {45, 130}, {45, 130})},
        {"small in both directions",
         FourPoints,
         tri("23", "1", "4", "2"),
         {10, 20, 50, 40},
         filled({35, 40}, {35, 40}, {35, 40})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = draw(c.points, c.triangles, {HorizonChoice::First, false}, c.area);
        EXPECT_EQ(d.surface.only("polygon").front(), c.mesh);
        // Every position, dimension arrows and labels included, stays near the area.
        for (const PixelPoint &p : d.surface.all) {
            // 60 pixels of slack allow for labels and arrowheads placed beside meshes in areas too
            // small to hold them.
            EXPECT_GE(p.x, c.area.left - 60);
            EXPECT_LE(p.x, c.area.left + c.area.width + 60);
            EXPECT_GE(p.y, c.area.top - 60);
            EXPECT_LE(p.y, c.area.bottom() + 60);
        }
    }
}

TEST(ControlGraphic, ZeroExtentIsLabelledWithoutArrows)
{
    // A single point has no extent in either direction, yet both labels appear, reading 0.0 m and
    // placed around the middle (145,130).
    const Drawn d = draw(test::terminated({point30("1", 1000, 2000)}), tri("23", "1", "1", "1"),
                         {HorizonChoice::First, false});
    const std::vector<std::string> expected = {
        textLine({140, 135}, SilverColour, "Y"),
        textLine({115, 145}, YellowColour, " 0.0 m "),
        textLine({130, 125}, SilverColour, "X"),
        textLine({115, 130}, YellowColour, " 0.0 m "),
    };
    EXPECT_EQ(dimensions(d.surface), expected);
}

TEST(ControlGraphic, InfiniteCoordinatesGiveBoundedPixels)
{
    // A field such as 1e999 reads as infinity; the picture is useless but the drawing must
    // neither overflow nor hand the surface absurd positions.
    const std::string points = test::terminated(
        {test::line30().number("1").y("-1e999").x("0").z(""),
         test::line30().number("2").y("1e999").x("1e999").z(""), point30("3", 5, 5)});
    // Numbers are ticked, so labels at the infinite corners are drawn too and come under the
    // bound.
    const Drawn d = draw(points, tri("23", "1", "2", "3"), {HorizonChoice::First, true});
    // The triangle is still drawn once rather than dropped, with point 3 as its only finite
    // corner.
    EXPECT_EQ(d.surface.only("polygon").size(), 1u);
    for (const PixelPoint &p : d.surface.all) {
        EXPECT_LE(std::abs(p.x), 2'000'000);
        EXPECT_LE(std::abs(p.y), 2'000'000);
    }
}

TEST(ControlGraphic, NothingToPlaceWithoutPoints)
{
    // With no points every corner lacks a position, so only the background is drawn; the box is
    // enabled because only the second horizon was chosen.
    const Drawn d = draw("", tri("23", "1", "2", "3"), {HorizonChoice::Second, true});
    EXPECT_EQ(d.surface.lines,
              std::vector<std::string>{fillRectLine(11, 21, 279, 239, SilverColour)});
    EXPECT_TRUE(d.outcome.CBoxPNrEnabled);
}

TEST(ControlGraphic, ExampleJob)
{
    // DA45 example points with the DA58 example meshes: KZ 23 gives 14 triangles, KZ 25 15.
    const std::string points = test::exampleCoordinateText("bsp.d45");
    const std::string triangles = test::exampleTriangleText();
    const DrawingArea area{0, 41, 1024, 700};
    struct Case {
        HorizonChoice choice;
        int navy;
        int white;
        const char *fill;
    };
    const Case cases[] = {
        {HorizonChoice::Both, 14, 15, "none"},
        {HorizonChoice::First, 14, 0, "lightgreen"},
        {HorizonChoice::Second, 0, 15, "lightgreen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        const Drawn d = draw(points, triangles, {c.choice, true}, area, CoordinateType::DA45);
        int navy = 0;
        int white = 0;
        for (const std::string &line : picture(d.surface)) {
            if (line.starts_with("polygon")) {
                // starts_with gives a bool, so each matching polygon adds one; the fill part
                // accepts unfilled outlines for Both and light green ones otherwise.
                navy += line.starts_with(format("polygon navy/%s ", c.fill));
                white += line.starts_with(format("polygon white/%s ", c.fill));
            }
        }
        EXPECT_EQ(navy, c.navy);
        EXPECT_EQ(white, c.white);
        EXPECT_EQ(d.surface.only("polyline").size(), 2u) << "no frame with two horizons";
        // Both gives only the four dimension labels; a single horizon adds one number per corner,
        // three for each drawn triangle.
        EXPECT_EQ(d.surface.only("text").size(),
                  c.choice == HorizonChoice::Both ? 4u : 4u + 3u * (c.navy + c.white));
        // Meshes, numbers and dimensioning all lie inside the area.
        for (const PixelPoint &p : d.surface.all) {
            // This area is large enough that every position must lie within it, with no slack.
            EXPECT_GE(p.x, area.left);
            EXPECT_LE(p.x, area.left + area.width);
            EXPECT_GE(p.y, area.top);
            EXPECT_LE(p.y, area.bottom());
        }
    }
}

// Portions drawn on surfaces of their own, each from the state the ones before leave, give
// the drawing of one walk: the example meshes, whose KZ changes in the middle, and a text whose
// KZ changes back, cut into two to seven portions, with every choice.
TEST(ControlGraphic, PortionsGiveTheDrawingOfOneWalk)
{
    const std::string points = test::exampleCoordinateText("bsp.d45");
    const std::string example = test::exampleTriangleText();
    // Appending the first third of the example, which starts with KZ 23, makes the KZ come back
    // after the change to 25.
    const std::string back = example + example.substr(0, example.size() / 3);
    const DrawingArea area{0, 41, 1024, 700};
    for (const std::string *triangles : {&example, &back}) {
        const GraphicTexts texts{points, CoordinateType::DA45, *triangles};
        for (const HorizonChoice choice :
             {HorizonChoice::Both, HorizonChoice::First, HorizonChoice::Second}) {
            for (std::size_t count = 2; count <= 7; ++count) {
                SCOPED_TRACE(format("%d %zu", static_cast<int>(choice), count));
                test::RecordingSurface whole;
                drawControlGraphic(whole, texts, area, {choice, true});

                // It has the same texts, area and choices as the whole drawing, so any difference
                // can only come from cutting into portions.
                const ControlGraphic graphic(texts, area, {choice, true});
                const std::vector<std::string_view> portions = graphic.portions(count);
                ASSERT_GE(portions.size(), 2u);
                std::string joined;
                for (const std::string_view portion : portions) {
                    joined += portion;
                }
                // The portions must join back to exactly the triangle text, with none of it lost
                // or repeated.
                EXPECT_EQ(joined, *triangles);
                test::RecordingSurface pieces;
                graphic.drawBackground(pieces);
                MeshState state;
                for (const std::string_view portion : portions) {
                    test::RecordingSurface own;
                    // stateAfter must reach, without drawing, the state that drawMeshes returns;
                    // that state carries the current horizon, and whether drawing stopped, into
                    // the next portion.
                    const MeshState drawn = graphic.drawMeshes(own, portion, state);
                    state = graphic.stateAfter(portion, state);
                    EXPECT_EQ(drawn.horizon, state.horizon);
                    EXPECT_EQ(drawn.stopped, state.stopped);
                    pieces.lines.insert(pieces.lines.end(), own.lines.begin(), own.lines.end());
                }
                // drawEnd takes the final state for what follows the meshes, and the combined
                // record must then equal the single call line by line.
                graphic.drawEnd(pieces, state);
                EXPECT_EQ(pieces.lines, whole.lines);
            }
        }
    }
}

} // namespace
} // namespace kubato
