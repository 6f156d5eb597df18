#include "compare/planpolygon.h"

namespace kubato {

namespace {

// Where the edge from p to q crosses a line on which p and q lie at the orientations sp and
// sq of opposite signs.
PlanPoint crossing(PlanPoint p, PlanPoint q, double sp, double sq)
{
    const double t = sp / (sp - sq);
    return {p.y + t * (q.y - p.y), p.x + t * (q.x - p.x)};
}

// Keeps the part of a polygon on the left of the line from a to b, the line included
// (Sutherland-Hodgman, one edge). A corner on the line is kept as it is, so that a crossing is
// made only between corners strictly on both sides and no corner comes twice.
void clipByEdge(const PlanPolygon &in, PlanPoint a, PlanPoint b, PlanPolygon &out)
{
    out.count = 0;
    if (in.count == 0) {
        return;
    }
    std::array<double, PlanPolygon::Capacity> side;
    for (std::size_t i = 0; i < in.count; ++i) {
        side[i] = planOrientation(a, b, in.points[i]);
    }
    std::size_t prev = in.count - 1;
    for (std::size_t i = 0; i < in.count; prev = i++) {
        const double sp = side[prev];
        const double sq = side[i];
        if (sq >= 0) {
            if (sp < 0 && sq > 0) {
                out.push(crossing(in.points[prev], in.points[i], sp, sq));
            }
            out.push(in.points[i]);
        } else if (sp > 0) {
            out.push(crossing(in.points[prev], in.points[i], sp, sq));
        }
    }
}

// Whether one edge of `edges` has all three corners of `corners` on its right or on it: then
// the insides of the two triangles lie apart (a separating line of two convex polygons can
// always be drawn through an edge of one of them). Sets inside when every corner lies on the
// left of every edge or on it.
bool separates(const PlanTriangle &edges, const PlanTriangle &corners, bool &inside)
{
    inside = true;
    for (std::size_t k = 0; k < 3; ++k) {
        const PlanPoint a = edges[k];
        const PlanPoint b = edges[(k + 1) % 3];
        bool anyLeft = false;
        for (const PlanPoint &c : corners) {
            const double s = planOrientation(a, b, c);
            anyLeft = anyLeft || s > 0;
            inside = inside && s >= 0;
        }
        if (!anyLeft) {
            return true;
        }
    }
    return false;
}

void setTriangle(PlanPolygon &polygon, const PlanTriangle &t)
{
    polygon.count = 0;
    for (const PlanPoint &p : t) {
        polygon.push(p);
    }
}

} // namespace

bool commonPart(const PlanTriangle &a, const PlanTriangle &b, PlanPolygon &part)
{
    // Neighbours in a mesh share an edge, and the two horizons of a job often share whole
    // triangles: both are told by equal corners, and two orientations settle an edge.
    std::size_t shared = 0;
    std::array<std::size_t, 3> sharedIn{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (a[i].y == b[k].y && a[i].x == b[k].x) {
                sharedIn[i] = k + 1;
                ++shared;
            }
        }
    }
    if (shared == 3) {
        setTriangle(part, a);
        return true;
    }
    if (shared == 2) {
        // The edge from a's corner after its free one to the corner before it: a's free
        // corner lies on its left, b's on its right when the insides lie apart.
        std::size_t free = 0;
        while (sharedIn[free] != 0) {
            ++free;
        }
        const std::size_t bFree =
            3 - (sharedIn[(free + 1) % 3] - 1) - (sharedIn[(free + 2) % 3] - 1);
        if (planOrientation(a[(free + 1) % 3], a[(free + 2) % 3], b[bFree]) < 0) {
            return false;
        }
    }
    bool aInsideB = false;
    bool bInsideA = false;
    if (separates(b, a, aInsideB)) {
        return false;
    }
    if (aInsideB) {
        setTriangle(part, a);
        return true;
    }
    if (separates(a, b, bInsideA)) {
        return false;
    }
    if (bInsideA) {
        setTriangle(part, b);
        return true;
    }
    PlanPolygon first;
    PlanPolygon second;
    setTriangle(first, a);
    clipByEdge(first, b[0], b[1], second);
    clipByEdge(second, b[1], b[2], first);
    clipByEdge(first, b[2], b[0], part);
    // The insides meet, so the exact part has an area; rounded crossings can still close a
    // sliver of it to a line, which holds no area either.
    return part.count >= 3;
}

double planArea(const PlanPolygon &polygon)
{
    const PlanPoint o = polygon.points[0];
    double twice = 0;
    for (std::size_t k = 1; k + 1 < polygon.count; ++k) {
        const PlanPoint p = polygon.points[k];
        const PlanPoint q = polygon.points[k + 1];
        twice += (p.y - o.y) * (q.x - o.x) - (p.x - o.x) * (q.y - o.y);
    }
    return 0.5 * twice;
}

} // namespace kubato
