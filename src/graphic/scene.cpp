#include "graphic/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/cp1252.h"
#include "common/format.h"
#include "common/numbers.h"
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

GraphicPointTable::GraphicPointTable(std::string_view coordinateText, CoordinateType type)
    : mPoints(graphicPoints(coordinateText, type)),
      mLookup(std::make_unique<const PointLookup>(mPoints))
{
    if (!mPoints.empty()) {
        mExtent = extentOf(mPoints);
    }
}

GraphicPointTable::~GraphicPointTable() = default;

ControlGraphic::ControlGraphic(const GraphicTexts &texts, const DrawingArea &area,
                               const GraphicChoices &choices,
                               std::shared_ptr<const GraphicPointTable> points)
    : mTexts(texts), mArea(area), mChoices(choices),
      mTable(points ? std::move(points)
                    : std::make_shared<const GraphicPointTable>(texts.coordinateText,
                                                                texts.coordinateType)),
      mPoints(mTable->points()), mLookup(mTable->lookup()), mExtent(mTable->extent())
{}

ControlGraphic::~ControlGraphic() = default;

SceneOutcome ControlGraphic::outcome() const
{
    return {isCBoxPNrEnabled(mChoices.horizon)};
}

void ControlGraphic::drawBackground(DrawingSurface &surface) const
{
    // One pixel inside the bevel frame, whose lines lie on the area's edges.
    if (mArea.width > 2 && mArea.height > 2) {
        surface.fillRect(mArea.left + 1, mArea.top + 1, mArea.left + mArea.width - 1,
                         mArea.bottom() - 1, SilverColour);
    }
}

std::vector<std::string_view> ControlGraphic::portions(std::size_t count) const
{
    return linePortions(mTexts.triangleText, count);
}

MeshState ControlGraphic::stateAfter(std::string_view portion, MeshState state) const
{
    LineSplitter lines(portion);
    std::string_view raw;
    // Once the second horizon is reached, no later line changes the state.
    while (!state.stopped && state.horizon == 1 && lines.next(raw)) {
        // The second triangle of a line has the first one's KZ: one look per line decides. A
        // line that reaches column 9 is read in place, without its copy into a line buffer.
        advance(state,
                toInteger(raw.size() >= 9 ? raw.substr(7, 2) : FixedLine(raw).columns(8, 9)));
    }
    return state;
}

void ControlGraphic::advance(MeshState &state, int kz) const
{
    if (!state.firstKz) {
        state.firstKz = kz;
    }
    // The first KZ stays the reference: every later triangle of another positive KZ switches
    // again, and the drawing never returns to the first horizon. A KZ of 0 or less never
    // switches.
    if (kz != *state.firstKz && kz > 0) {
        state.horizon = 2;
    }
    if (mChoices.horizon == HorizonChoice::First && state.horizon == 2) {
        state.stopped = true;
    }
}

Placement ControlGraphic::placement(const MeshState &state) const
{
    Placement place(mExtent, mArea);
    if (state.horizon == 2) {
        place.shiftToSecondHorizon();
    }
    return place;
}

MeshState ControlGraphic::drawMeshes(DrawingSurface &surface, std::string_view portion,
                                     MeshState state) const
{
    surface.setNoFill();
    surface.setPen(state.horizon == 2 ? WhiteColour : NavyColour);
    if (mPoints.empty()) {
        return state;
    }
    const bool both = mChoices.horizon == HorizonChoice::Both;
    Placement place = placement(state);
    GraphicTriangleReader reader(portion);
    PointLookup::Walk walk(mLookup);
    // The triangles are read Lookahead ahead of their drawing, so that while the corner
    // guesses miss often, the index can fetch the corners of the triangles to come.
    constexpr std::size_t Ahead = PointLookup::Walk::Lookahead;
    std::array<GraphicTriangle, Ahead> ring;
    std::size_t read = 0;
    while (read < Ahead && reader.next(ring[read])) {
        ++read;
    }
    for (std::size_t taken = 0; !state.stopped && taken < read; ++taken) {
        const GraphicTriangle triangle = ring[taken % Ahead];
        if (reader.next(ring[taken % Ahead])) {
            const GraphicTriangle &ahead = ring[taken % Ahead];
            ++read;
            if (walk.missesOften()) {
                for (const PointNumber *number : {&ahead.p1, &ahead.p2, &ahead.p3}) {
                    walk.prefetch(*number);
                }
            }
        }
        const int before = state.horizon;
        advance(state, triangle.kz);
        if (triangle.kz != *state.firstKz && triangle.kz > 0) {
            surface.setPen(WhiteColour);
            if (before == 1) {
                place.shiftToSecondHorizon();
            }
        }
        if (state.stopped) {
            break;
        }
        if (mChoices.horizon == HorizonChoice::Second && state.horizon == 1) {
            continue;
        }
        const std::optional<std::size_t> c1 = walk.find(triangle.p1);
        const std::optional<std::size_t> c2 = walk.find(triangle.p2);
        const std::optional<std::size_t> c3 = walk.find(triangle.p3);
        if (!c1 || !c2 || !c3) {
            continue;
        }
        const std::array<const GraphicPoint *, 3> corners{&mPoints[*c1], &mPoints[*c2],
                                                          &mPoints[*c3]};
        const std::array<PixelPoint, 3> pixels{place.pixel(*corners[0]), place.pixel(*corners[1]),
                                               place.pixel(*corners[2])};
        if (!both) {
            surface.setFill(LightGreenColour);
        }
        surface.polygon(pixels);
        if (mChoices.pointNumbers && !both) {
            surface.setNoFill();
            for (std::size_t i = 0; i < corners.size(); ++i) {
                surface.text(pixels[i], corners[i]->number);
            }
        }
    }
    return state;
}

void ControlGraphic::drawEnd(DrawingSurface &surface, const MeshState &state) const
{
    if (mPoints.empty()) {
        return;
    }
    const Placement place = placement(state);
    if (mChoices.horizon != HorizonChoice::First && state.horizon == 1) {
        drawPlaneFrame(surface, place, mArea);
    }
    // With the offsets as the meshes left them, so after a change of horizon the dimension
    // lines stand 2 pixels right and below, with the second horizon.
    drawDimensions(surface, place, mArea, mExtent);
}

SceneOutcome drawControlGraphic(DrawingSurface &surface, const GraphicTexts &texts,
                                const DrawingArea &area, const GraphicChoices &choices)
{
    const ControlGraphic graphic(texts, area, choices);
    graphic.drawBackground(surface);
    graphic.drawEnd(surface, graphic.drawMeshes(surface, texts.triangleText, {}));
    return graphic.outcome();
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
