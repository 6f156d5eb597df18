#pragma once

// The control graphic as a pure scene: from the accepted coordinate and triangle texts it
// draws the meshes of one or both horizons scaled into the drawing area, optionally with point
// numbers, a frame for a plane horizon and the extents dimensioned in metres. Every drawing
// reads both texts afresh; the window keeps the picture it made.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "graphic/drawingsurface.h"
#include "graphic/graphictables.h"
#include "graphic/placement.h"
#include "input/coordinatelist.h"

namespace kubato {

class PointLookup;

// The radio buttons RBtnBeide, RBtn1 and RBtn2.
enum class HorizonChoice { Both, First, Second };

struct GraphicChoices {
    HorizonChoice horizon = HorizonChoice::Both;
    bool pointNumbers = false; // CBoxPNr ticked
};

// The texts as last accepted by their checks. The counts are not needed: the tables are as
// long as the texts make them.
struct GraphicTexts {
    std::string_view coordinateText;
    CoordinateType coordinateType = CoordinateType::DA30;
    std::string_view triangleText;
};

struct SceneOutcome {
    bool CBoxPNrEnabled = false;
};

// Point numbers are offered only when a single horizon is shown; a tick stays but has no
// effect while both are.
bool isCBoxPNrEnabled(HorizonChoice horizon);

// The points of an accepted coordinate text as the graphic takes them, with their look-up and
// extent: read once, they serve every picture of the same text, whatever its size or choice.
// The text must outlive the table only while it is being built.
class GraphicPointTable {
public:
    GraphicPointTable(std::string_view coordinateText, CoordinateType type);
    ~GraphicPointTable();
    GraphicPointTable(const GraphicPointTable &) = delete;
    GraphicPointTable &operator=(const GraphicPointTable &) = delete;

    const std::vector<GraphicPoint> &points() const { return mPoints; }
    const PointLookup &lookup() const { return *mLookup; }
    // Meaningful only when there are points.
    const Extent &extent() const { return mExtent; }

private:
    std::vector<GraphicPoint> mPoints;
    // Held apart, as its header is no business of the windows that include this one.
    std::unique_ptr<const PointLookup> mLookup;
    Extent mExtent;
};

// Draws the whole graphic and tells whether CBoxPNr is to be enabled.
//
// Where the texts leave a drawing without a sound position, it keeps to these rules:
// - a triangle with a corner whose number is not in the point table is not drawn (the
//   computation lists the missing coordinates);
// - a direction in which all points share one coordinate does not limit the scale; with both
//   extents zero the scale is 0 and everything stands in the middle of the area;
// - a drawing area of 70 pixels or less in a direction leaves no room there, the scale
//   becomes 0 and the picture shrinks to the middle of the area instead of turning over;
// - without any point only the background is drawn.
SceneOutcome drawControlGraphic(DrawingSurface &surface, const GraphicTexts &texts,
                                const DrawingArea &area, const GraphicChoices &choices);

// Where the walk through the triangle text stands: the first KZ, the horizon drawn, and
// whether the drawing of the first horizon alone has ended.
struct MeshState {
    std::optional<int> firstKz;
    int horizon = 1;
    bool stopped = false;
};

// The drawing of drawControlGraphic in its steps: the background, the meshes in one walk
// through the triangle text or in portions of it, and the end (the frame of a plane horizon
// and the dimension lines). A portion begins at a line start; drawn from the state the
// portions before it leave (stateAfter reads only their KZ), on a surface of its own whose
// drawn pixels are laid over the earlier ones, the portions give the picture of one walk, as
// every pixel drawn is opaque. So a large mesh can be drawn side by side.
class ControlGraphic {
public:
    // Reads the points, unless a table of them read from the same coordinate text is given;
    // the texts must outlive the object.
    ControlGraphic(const GraphicTexts &texts, const DrawingArea &area,
                   const GraphicChoices &choices,
                   std::shared_ptr<const GraphicPointTable> points = nullptr);
    ~ControlGraphic();
    ControlGraphic(const ControlGraphic &) = delete;
    ControlGraphic &operator=(const ControlGraphic &) = delete;

    SceneOutcome outcome() const;
    void drawBackground(DrawingSurface &surface) const;
    // The triangle text cut at line starts into about equal portions, at most count of them.
    std::vector<std::string_view> portions(std::size_t count) const;
    MeshState stateAfter(std::string_view portion, MeshState state) const;
    // Sets its own pen and fill first; returns the state after the portion.
    MeshState drawMeshes(DrawingSurface &surface, std::string_view portion, MeshState state) const;
    void drawEnd(DrawingSurface &surface, const MeshState &state) const;

private:
    void advance(MeshState &state, int kz) const;
    Placement placement(const MeshState &state) const;

    GraphicTexts mTexts;
    DrawingArea mArea;
    GraphicChoices mChoices;
    std::shared_ptr<const GraphicPointTable> mTable;
    const std::vector<GraphicPoint> &mPoints;
    const PointLookup &mLookup;
    const Extent &mExtent;
};

// A dimension line between two pixels on one row (x1 < x2) or one column (y1 < y2), with an
// arrowhead at each end, in the current pen and fill. Shorter than 25 pixels there is no room
// for the line: only the arrowheads are drawn, outside the ends and pointing at them. Any
// other pair of pixels draws nothing.
void DrawDimensionLine(DrawingSurface &surface, int x1, int y1, int x2, int y2);

} // namespace kubato
