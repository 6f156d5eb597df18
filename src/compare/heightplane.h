#pragma once

// The height of a horizon over one of its triangles, or of a level plane: linear in plan, so
// that the difference of two horizons over a piece they share is linear too.

#include <array>

#include "compare/planorientation.h"

namespace kubato {

struct HeightPlane {
    PlanPoint origin{};
    double height = 0; // at origin, m
    double slopeY = 0; // m per m
    double slopeX = 0;

    double at(PlanPoint p) const
    {
        return height + slopeY * (p.y - origin.y) + slopeX * (p.x - origin.x);
    }
};

// The plane through three corners that do not lie on one line in plan. It is anchored at the
// first corner, so that two triangles with the same corners in the same order give the same
// plane bit for bit and their difference is exactly 0.
inline HeightPlane heightPlane(const std::array<PlanPoint, 3> &corners,
                               const std::array<double, 3> &heights)
{
    const double dy1 = corners[1].y - corners[0].y;
    const double dx1 = corners[1].x - corners[0].x;
    const double dy2 = corners[2].y - corners[0].y;
    const double dx2 = corners[2].x - corners[0].x;
    const double dz1 = heights[1] - heights[0];
    const double dz2 = heights[2] - heights[0];
    const double det = dy1 * dx2 - dx1 * dy2;
    return {corners[0], heights[0], (dz1 * dx2 - dx1 * dz2) / det, (dy1 * dz2 - dz1 * dy2) / det};
}

inline HeightPlane levelPlane(double height)
{
    return {{}, height, 0, 0};
}

} // namespace kubato
