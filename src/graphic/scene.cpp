#include "graphic/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/cp1252.h"
#include "common/format.h"
#include "graphic/graphictables.h"
#include "graphic/pointlookup.h"

namespace kubato {

namespace {

// The white rectangle 2 pixels around the drawn extent that stands for a horizon which is a
// level plane at a fixed height instead of a mesh.
void drawPlaneFrame(DrawingSurface &surface, const Placement &place, const DrawingArea &area)
{
    const int left = area.left + place.ox() - 2;
    const int right = area.left + place.ox() + place.yLength() + 2;
    const int top = area.bottom() - place.oy() - place.xLength() - 2;
    const int bottom = area.bottom() - place.oy() + 2;
    surface.setPen(WhiteColour);
    const std::array<PixelPoint, 5> frame{
        {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    surface.polyline(frame);
    surface.setNoFill();
    surface.text({left + 5, top + 5}, " NN-Höhe "_cp);
}

void arrowhead(DrawingSurface &surface, PixelPoint tip, PixelPoint a, PixelPoint b)
{
    const std::array<PixelPoint, 3> corners{tip, a, b};
    surface.polygon(corners);
}

} // namespace

bool isCBoxPNrEnabled(HorizonChoice horizon)
{
    return horizon != HorizonChoice::Both;
}

SceneOutcome drawControlGraphic(DrawingSurface &surface, const GraphicTexts &texts,
                                const DrawingArea &area, const GraphicChoices &choices)
{
    const SceneOutcome outcome{isCBoxPNrEnabled(choices.horizon)};
    const bool both = choices.horizon == HorizonChoice::Both;

    // One pixel inside the bevel frame, whose lines lie on the area's edges.
    if (area.width > 2 && area.height > 2) {
        surface.fillRect(area.left + 1, area.top + 1, area.left + area.width - 1, area.bottom() - 1,
                         SilverColour);
    }
    surface.setNoFill();
    surface.setPen(NavyColour);

    const std::vector<GraphicPoint> points =
        graphicPoints(texts.coordinateText, texts.coordinateType);
    if (points.empty()) {
        return outcome;
    }
    const Extent extent = extentOf(points);
    Placement place(extent, area);
    const PointLookup lookup(points);

    int horizon = 1;
    std::optional<int> firstKz;
    GraphicTriangleReader reader(texts.triangleText);
    GraphicTriangle triangle;
    while (reader.next(triangle)) {
        if (!firstKz) {
            firstKz = triangle.kz;
        }
        // The first KZ stays the reference: every later triangle of another positive KZ
        // switches again, and the drawing never returns to the first horizon. A KZ of 0 or
        // less never switches.
        if (triangle.kz != *firstKz && triangle.kz > 0) {
            surface.setPen(WhiteColour);
            place.shiftToSecondHorizon();
            horizon = 2;
        }
        if (choices.horizon == HorizonChoice::First && horizon == 2) {
            break;
        }
        if (choices.horizon == HorizonChoice::Second && horizon == 1) {
            continue;
        }
        const std::optional<std::size_t> c1 = lookup.find(triangle.p1);
        const std::optional<std::size_t> c2 = lookup.find(triangle.p2);
        const std::optional<std::size_t> c3 = lookup.find(triangle.p3);
        if (!c1 || !c2 || !c3) {
            continue;
        }
        const std::array<const GraphicPoint *, 3> corners{&points[*c1], &points[*c2], &points[*c3]};
        const std::array<PixelPoint, 3> pixels{place.pixel(*corners[0]), place.pixel(*corners[1]),
                                               place.pixel(*corners[2])};
        if (!both) {
            surface.setFill(LightGreenColour);
        }
        surface.polygon(pixels);
        if (choices.pointNumbers && !both) {
            surface.setNoFill();
            for (std::size_t i = 0; i < corners.size(); ++i) {
                surface.text(pixels[i], corners[i]->number);
            }
        }
    }

    if (choices.horizon != HorizonChoice::First && horizon == 1) {
        drawPlaneFrame(surface, place, area);
    }
    // With the offsets as the meshes left them, so after a change of horizon the dimension
    // lines stand 2 pixels right and below, with the second horizon.
    drawDimensions(surface, place, area, extent);
    return outcome;
}

void DrawDimensionLine(DrawingSurface &surface, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 < y2) {
        if (y2 - y1 >= 25) {
            const std::array<PixelPoint, 2> line{{{x1, y1}, {x2, y2}}};
            surface.polyline(line);
            arrowhead(surface, {x1, y1}, {x1 + 4, y1 + 11}, {x1 - 4, y1 + 11});
            arrowhead(surface, {x2, y2}, {x2 + 4, y2 - 11}, {x2 - 4, y2 - 11});
        } else {
            arrowhead(surface, {x1, y2}, {x1 + 4, y2 + 11}, {x1 - 4, y2 + 11});
            arrowhead(surface, {x1, y1}, {x1 + 4, y1 - 11}, {x1 - 4, y1 - 11});
        }
    } else if (y1 == y2 && x1 < x2) {
        if (x2 - x1 >= 25) {
            const std::array<PixelPoint, 2> line{{{x1, y1}, {x2, y2}}};
            surface.polyline(line);
            arrowhead(surface, {x1, y1}, {x1 + 11, y1 + 4}, {x1 + 11, y1 - 4});
            arrowhead(surface, {x2, y1}, {x2 - 11, y1 + 4}, {x2 - 11, y1 - 4});
        } else {
            arrowhead(surface, {x2, y1}, {x2 + 11, y1 + 4}, {x2 + 11, y1 - 4});
            arrowhead(surface, {x1, y1}, {x1 - 11, y1 + 4}, {x1 - 11, y1 - 4});
        }
    }
}

} // namespace kubato
