// The control graphic with extents at the ends of what a double holds. Whatever the values, the
// meshes stay inside the drawing area and every position is a plain pixel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic/scene.h"
#include "support/reblines.h"
#include "support/recordingsurface.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

// The corners of the mesh polygons (drawn with the navy or white pen; the arrowheads of the
// dimension lines use the black one).
std::vector<PixelPoint> meshCorners(const test::RecordingSurface &surface)
{
    std::vector<PixelPoint> corners;
    for (const auto &polygon : surface.polygons) {
        if (polygon.pen != BlackColour) {
            corners.insert(corners.end(), polygon.corners.begin(), polygon.corners.end());
        }
    }
    return corners;
}

TEST(SceneExtremes, MeshesStayInsideTheArea)
{
    const DrawingArea area{0, 41, 800, 559};
    struct Case {
        const char *name;
        const char *y2; // y of the second point, millimetres as written; x is taken the same
    };
    // An extent in the subnormal range of a double makes the scale overflow to infinity.
    const Case cases[] = {
        {"ordinary", "10000"},
        {"a thousandth of a millimetre", "0.001"},
        {"subnormal", "25e-310"},
        {"smallest subnormal", "5e-321"},
        {"largest value a field may hold", "9999999999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string coords = test::terminated({test::da30Line("1", "0", "0", "0"),
                                                     test::da30Line("2", c.y2, "0", "0"),
                                                     test::da30Line("3", "0", c.y2, "0")});
        const std::string triangles = test::terminated({test::da58Line(1, 1, "1", "2", "3")});
        for (const HorizonChoice choice :
             {HorizonChoice::Both, HorizonChoice::First, HorizonChoice::Second}) {
            test::RecordingSurface surface;
            drawControlGraphic(surface, {coords, CoordinateType::DA30, triangles}, area,
                               {choice, true});
            const std::vector<PixelPoint> corners = meshCorners(surface);
            for (const PixelPoint &p : corners) {
                EXPECT_GE(p.x, area.left);
                EXPECT_LE(p.x, area.left + area.width);
                EXPECT_GE(p.y, area.top);
                EXPECT_LE(p.y, area.bottom());
            }
            EXPECT_EQ(corners.size(), choice == HorizonChoice::Second ? 0u : 3u);
        }
    }
}

} // namespace
} // namespace kubato
