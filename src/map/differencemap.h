#pragma once

// The difference map: the height difference upper − lower of the two horizons of a job as a
// picture in plan. Every pixel of the drawing area is sampled at its centre: where both
// horizons cover it, it takes the colour of the difference's class (z,dz included; against the
// level plane in cases 2 and 3); where one horizon alone covers it, that horizon's hatch; where
// a horizon covers it twice, a marking of dots; where the difference changes its sign, the zero
// line. The difference is linear on every piece that two triangles share, so the sample is the
// overlay's value at that point. The triangle edges are drawn faintly where the triangles are
// large enough to be told apart.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/horizonmeshes.h"
#include "graphic/placement.h"
#include "input/controlvalues.h"
#include "map/mapscale.h"

namespace kubato {

class DifferenceMap {
public:
    // The horizons as the run compares them (see HorizonMeshes); the point table, shared with
    // the job, is kept.
    DifferenceMap(std::shared_ptr<const TPointTable> points, const TTriangleTable &triangles,
                  const TCalcParams &params, CalcCase calcCase);
    DifferenceMap(const DifferenceMap &) = delete;
    DifferenceMap &operator=(const DifferenceMap &) = delete;

    CalcCase calcCase() const { return mCalcCase; }
    const HorizonMeshes &meshes() const { return mMeshes; }
    // The extent of every point of the table, as the control graphic places it; nothing to
    // draw without points.
    bool hasPoints() const { return !mPoints->empty(); }
    const Extent &extent() const { return mExtent; }
    // The classes, chosen for the least and most difference of a sampling of the whole plan
    // (the same whatever the size of the picture).
    const MapScale &scale() const { return mScale; }
    double leastDifference() const { return mLeast; }
    double mostDifference() const { return mMost; }

private:
    std::shared_ptr<const TPointTable> mPoints;
    CalcCase mCalcCase = 0;
    HorizonMeshes mMeshes;
    Extent mExtent;
    double mLeast = 0;
    double mMost = 0;
    MapScale mScale;
};

// A picture of whole pixels, 0xffRRGGBB row by row from the top-left corner.
struct MapPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The map over a drawing area, placed as the control graphic places the plan there; the
// picture covers the area's pixels (its top-left pixel is the area's). Pixels without any
// horizon are silver, as the graphic's background.
MapPixels renderDifferenceMap(const DifferenceMap &map, const DrawingArea &area);

// The colours of the hatches and markings, shared by the picture and its legend.
// The hatches are greyish, brown for the upper and blue for the lower horizon, unlike any
// class colour, and told apart by their direction as well.
inline constexpr Rgb UpperOnlyHatch{110, 80, 50};
inline constexpr Rgb LowerOnlyHatch{50, 80, 110};
inline constexpr Rgb OneHorizonGround{255, 255, 255};
inline constexpr Rgb TwiceMarking{0, 0, 0};
inline constexpr Rgb ZeroLineColour{0, 0, 0};
// Hatch lines: one pixel of every HatchSpacing along a row, rising (upper only) or falling
// (lower only) at 45 degrees.
inline constexpr int HatchSpacing = 6;
inline constexpr int TwiceSpacing = 3;

} // namespace kubato
