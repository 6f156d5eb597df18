#pragma once

// Where the control graphic places the plan in its drawing area: the extent of the points,
// the scale that fits it into the area with a margin, the offsets that centre it, and the
// dimension lines beneath it. The meshes and the difference map share it, so that every
// choice stands on the same pixels.

#include <algorithm>
#include <vector>

#include "graphic/drawingsurface.h"
#include "graphic/graphictables.h"

namespace kubato {

// The drawing area inside the window (the bevel below the tool bar), in window pixels.
struct DrawingArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int bottom() const { return top + height; }
};

// Truncates toward zero, as the positions are whole pixels; NaN becomes 0, and values that
// read as infinite are bounded.
int toPixel(double value);

struct Extent {
    double yMin = 0.0;
    double yMax = 0.0;
    double xMin = 0.0;
    double xMax = 0.0;

    double dy() const { return yMax - yMin; }
    double dx() const { return xMax - xMin; }
};

// The extent of a table of points with y and x (the graphic's or the run's); all points count,
// also those no triangle uses. An empty table has the extent 0 at 0.
template <class Points> Extent extentOf(const Points &points)
{
    if (points.empty()) {
        return {};
    }
    Extent e{points.front().y, points.front().y, points.front().x, points.front().x};
    for (const auto &p : points) {
        e.yMin = std::min(e.yMin, p.y);
        e.yMax = std::max(e.yMax, p.y);
        e.xMin = std::min(e.xMin, p.x);
        e.xMax = std::max(e.xMax, p.x);
    }
    return e;
}

// Scale and offsets of a drawing. The offsets centre the extent in the area; the second
// horizon is drawn 2 pixels right of and below the first.
class Placement {
public:
    Placement(const Extent &extent, const DrawingArea &area);

    void shiftToSecondHorizon()
    {
        mOx = toPixel(mOxExact + 2.0);
        mOy = toPixel(mOyExact - 2.0);
    }

    PixelPoint pixel(const GraphicPoint &p) const
    {
        return {mLeft + toPixel((p.y - mExtent.yMin) * mScale + mOx),
                mBottom - toPixel((p.x - mExtent.xMin) * mScale + mOy)};
    }

    int ox() const { return mOx; }
    double scale() const { return mScale; }
    const Extent &extent() const { return mExtent; }
    int oy() const { return mOy; }
    // The drawn extents in pixels.
    int yLength() const { return toPixel(mExtent.dy() * mScale); }
    int xLength() const { return toPixel(mExtent.dx() * mScale); }

private:
    Extent mExtent;
    int mLeft;
    int mBottom;
    double mScale;
    double mOxExact;
    double mOyExact;
    int mOx;
    int mOy;
};

// The dimension lines of the drawn extent with their lengths in metres, below and left of it.
void drawDimensions(DrawingSurface &surface, const Placement &place, const DrawingArea &area,
                    const Extent &extent);

} // namespace kubato
