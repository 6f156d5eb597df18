#pragma once

// The convex pieces of an overlay: the part of the plan that two triangles cover together.

#include <array>
#include <cstddef>

#include "compare/planorientation.h"

namespace kubato {

// Three corners counter-clockwise (planOrientation > 0).
using PlanTriangle = std::array<PlanPoint, 3>;

// A convex polygon, counter-clockwise. A triangle cut by the three edges of another has at
// most six corners. Rounded crossings can leave a chain of corners so nearly on one line
// that a later cut finds them alternately on both sides; each cut at most doubles the
// corners, so three cuts of a triangle and one more along a line stay within the capacity.
struct PlanPolygon {
    static constexpr std::size_t Capacity = 48;
    std::array<PlanPoint, Capacity> points;
    std::size_t count = 0;

    void push(PlanPoint p) { points[count++] = p; }
};

// The part two triangles cover together. False when their insides do not meet: they lie
// apart, or touch along an edge or at a corner, which encloses no area. Whether they meet is
// decided exactly; the corners of the part where edges cross are rounded.
bool commonPart(const PlanTriangle &a, const PlanTriangle &b, PlanPolygon &part);

// The area of a triangle (twice its orientation halved), m2.
inline double planArea(const PlanTriangle &t)
{
    return 0.5 * ((t[1].y - t[0].y) * (t[2].x - t[0].x) - (t[1].x - t[0].x) * (t[2].y - t[0].y));
}

// The area of a convex polygon, m2.
double planArea(const PlanPolygon &polygon);

} // namespace kubato
