#pragma once

// Where a point lies against a directed line in plan, decided exactly. The overlay of two
// horizons asks this for every corner against every edge it meets; a sign taken from rounded
// arithmetic could call two triangles that share an edge overlapping, or cut a piece that
// does not exist, and no tolerance can tell such a case from a real sliver. The answer is the
// sign of the exact determinant of the three points as doubles, with no threshold of any size.

namespace kubato {

// A point in plan, in metres, relative to the local origin of an overlay. Left uninitialised
// by default: polygons keep dozens of them, of which a few are used.
struct PlanPoint {
    double y;
    double x;
};

// Twice the signed area of the triangle a, b, c in the plane of y and x: positive when c lies
// to the left of the line from a to b (the turn a, b, c is counter-clockwise with y as the
// first axis), negative to the right, exactly 0 when the three lie on one line. The sign is
// always exact; the value is the rounded determinant, or where rounding could flip the sign,
// the exact determinant rounded once.
double planOrientation(PlanPoint a, PlanPoint b, PlanPoint c);

} // namespace kubato
