#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "map/differencemap.h"
#include "map/maplegend.h"
#include "support/mapjob.h"
#include "support/reblines.h"
#include "support/recordingsurface.h"

namespace kubato {
namespace {

TEST(MapScale, StepFromTheSeriesAndClassesFitTheRange)
{
    struct Case {
        double least;
        double most;
        double step;
        int classes;
    };
    const Case cases[] = {
        {-1.0, 1.0, 0.2, 5}, {0.0, 0.03, 0.01, 3}, {-250.0, 10.0, 50.0, 5},
        {0.0, 0.0, 0.01, 0}, {NAN, NAN, 0.01, 0},  {-0.004, 0.0, 0.001, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.least) + " .. " + std::to_string(c.most));
        const MapScale scale = MapScale::forRange(c.least, c.most);
        EXPECT_DOUBLE_EQ(scale.step(), c.step);
        EXPECT_EQ(scale.classesPerSide(), c.classes);
        // The data's extremes fall into the scale, the largest into its outermost class.
        if (std::isfinite(c.most) && c.classes > 0) {
            const double largest = std::max(std::abs(c.least), std::abs(c.most));
            EXPECT_EQ(std::abs(scale.classOf(largest)), c.classes);
        }
    }
}

TEST(MapScale, LabelsAndColoursOfTheClasses)
{
    const MapScale scale = MapScale::forRange(-1.0, 1.0);
    EXPECT_EQ(scale.label(5), "ab +0.9");
    EXPECT_EQ(scale.label(1), "+0.1 bis +0.3");
    EXPECT_EQ(scale.label(0), "-0.1 bis +0.1");
    EXPECT_EQ(scale.label(-2), "-0.5 bis -0.3");
    EXPECT_EQ(scale.label(-5), "unter -0.9");
    EXPECT_EQ(scale.classOf(0.09), 0);
    EXPECT_EQ(scale.classOf(-0.31), -2);
    EXPECT_EQ(scale.classOf(7.0), 5);
    // Orange to brown above, blue below, a neutral grey between: the sides differ in hue,
    // not only in lightness, and grow darker outward.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Rgb above = scale.colourOf(k);
        const Rgb below = scale.colourOf(-k);
        EXPECT_GT(above.red, above.blue);
        EXPECT_GT(below.blue, below.red);
        if (k > 1) {
            EXPECT_LT(above.green, scale.colourOf(k - 1).green);
            EXPECT_LT(below.red + below.green,
                      scale.colourOf(1 - k).red + scale.colourOf(1 - k).green);
        }
    }
    const Rgb neutral = scale.colourOf(0);
    EXPECT_EQ(neutral.red, neutral.blue);
}

struct Tables {
    std::shared_ptr<const TPointTable> points;
    TTriangleTable triangles;
};

Tables tablesOf(const std::string &coordinates, const std::string &triangles)
{
    return {std::make_shared<const TPointTable>(fillPointTable(coordinates, CoordinateType::DA30)),
            fillTriangleTable(triangles).table};
}

TCalcParams comparing(double zdzu = 0)
{
    TCalcParams p;
    p.KZO = 1;
    p.KZU = zdzu == 0 ? 2 : 0;
    p.ZDZU = zdzu;
    return p;
}

// The map of a job over a drawing area of 400 x 200 pixels, and where a plan point lands.
class MapOfJob {
public:
    MapOfJob(const std::string &coordinates, const std::string &triangles, TCalcParams params,
             CalcCase calcCase)
        : mTables(tablesOf(coordinates, triangles)),
          mMap(mTables.points, mTables.triangles, params, calcCase),
          mPixels(renderDifferenceMap(mMap, Area)), mPlace(mMap.extent(), Area)
    {}

    const DifferenceMap &map() const { return mMap; }
    std::uint32_t at(double y, double x) const
    {
        const PixelPoint p = mPlace.pixel({{}, y, x});
        return mPixels.pixels[static_cast<std::size_t>(p.y - Area.top) * mPixels.width + p.x];
    }
    // Whether any pixel of the plan rectangle has the colour.
    bool anyIn(double y0, double y1, double x0, double x1, std::uint32_t colour) const
    {
        for (double y = y0; y <= y1; y += 0.05) {
            for (double x = x0; x <= x1; x += 0.05) {
                if (at(y, x) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    static constexpr DrawingArea Area{0, 0, 400, 200};

private:
    Tables mTables;
    DifferenceMap mMap;
    MapPixels mPixels;
    Placement mPlace;
};

std::uint32_t argbOf(Rgb c)
{
    return 0xff000000u | static_cast<std::uint32_t>(c.red << 16 | c.green << 8 | c.blue);
}

Rgb rgbOf(std::uint32_t pixel)
{
    return {static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 8 & 0xff),
            static_cast<int>(pixel & 0xff)};
}

TEST(DifferenceMap, HalvesOnOppositeSidesStripHatchedLegendFitsTheData)
{
    const test::MapJob job = test::mapJob();
    const MapOfJob m(job.coordinates, job.triangles, comparing(), 1);
    const MapScale &scale = m.map().scale();
    EXPECT_NEAR(m.map().leastDifference(), -1.0, 1e-9);
    EXPECT_NEAR(m.map().mostDifference(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(scale.step(), 0.2);

    // The left half lies 1 m below, the right half 1 m above: the outermost classes (probed
    // away from the faint triangle edges).
    EXPECT_EQ(m.at(3, 2), argbOf(scale.colourOf(-5)));
    EXPECT_EQ(m.at(13, 2), argbOf(scale.colourOf(5)));
    // The strip the upper horizon alone covers: its hatch on white, never a class colour.
    EXPECT_TRUE(m.anyIn(21, 23, 2, 8, argbOf(UpperOnlyHatch)));
    EXPECT_TRUE(m.anyIn(21, 23, 2, 8, argbOf(OneHorizonGround)));
    EXPECT_FALSE(m.anyIn(21, 23, 2, 8, argbOf(scale.colourOf(5))));
    EXPECT_FALSE(m.anyIn(0.5, 19.5, 0.5, 9.5, argbOf(UpperOnlyHatch)));
    // The zero line where the halves meet, and no marking of double cover.
    EXPECT_TRUE(m.anyIn(9.8, 10.2, 1, 9, argbOf(ZeroLineColour)));
    EXPECT_FALSE(m.anyIn(11, 19, 1, 9, argbOf(ZeroLineColour)));
    // Outside both horizons the graphic's background.
    EXPECT_EQ(m.at(-0.5, -0.5), argbOf(SilverColour));

    // The legend names the limits of the classes the data fills.
    test::RecordingSurface surface;
    drawMapLegend(surface, m.map(), {0, 0}, 11);
    std::string texts;
    for (const test::RecordingSurface::Text &t : surface.texts) {
        texts += t.text + "\n";
    }
    for (const char *label : {"ab +0.9", "unter -0.9", "-0.1 bis +0.1", "nur oberer Horizont",
                              "nur unterer Horizont", "KZ 1 - KZ 2"}) {
        EXPECT_NE(texts.find(label), std::string::npos) << label;
    }
}

TEST(DifferenceMap, DoubleCoverMarkedOnlyWhereItLies)
{
    test::MapJob job = test::mapJob();
    // The left block of the upper horizon once more.
    job.triangles +=
        test::line58().kz("1").number("5").corners("11", "12", "13", "14").str() + "\r\n";
    const MapOfJob m(job.coordinates, job.triangles, comparing(), 1);
    EXPECT_TRUE(m.anyIn(1, 9, 1, 9, argbOf(TwiceMarking)));
    EXPECT_FALSE(m.anyIn(11, 19, 1, 9, argbOf(TwiceMarking)));
}

TEST(DifferenceMap, AgainstTheLevelPlaneWhereTheUpperHorizonLies)
{
    const test::MapJob job = test::mapJob();
    // Case 2: the lower side is the level plane at 100.5 m under every upper triangle.
    const MapOfJob m(job.coordinates, job.triangles, comparing(100.5), 2);
    const MapScale &scale = m.map().scale();
    EXPECT_EQ(scale.classOf(-1.5), -scale.classesPerSide());
    EXPECT_EQ(rgbOf(m.at(3, 2)), scale.colourOf(-scale.classesPerSide()));
    const Rgb right = rgbOf(m.at(13, 2));
    EXPECT_EQ(right, scale.colourOf(scale.classOf(0.5)));
    EXPECT_GT(right.red, right.blue);
    EXPECT_EQ(rgbOf(m.at(22, 3)), right); // the strip is compared too
    EXPECT_FALSE(m.anyIn(20.5, 23.5, 1, 9, argbOf(UpperOnlyHatch)));
}

} // namespace
} // namespace kubato
