#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>

#include "compare/planorientation.h"
#include "compare/planpolygon.h"

namespace kubato {
namespace {

int signOf(double v)
{
    return (v > 0) - (v < 0);
}

// Integers wide enough for the exact determinant of survey coordinates in units of 2^-30 m,
// the resolution of a double between 4 194 304 and 8 388 608 m.
__extension__ typedef __int128 Wide;
constexpr int UnitBits = 30;

double metres(std::int64_t units)
{
    return std::ldexp(static_cast<double>(units), -UnitBits);
}

// The exact sign of the orientation of points given in units.
int exactSign(PlanPoint a, PlanPoint b, PlanPoint c)
{
    const auto units = [](double v) { return static_cast<Wide>(std::ldexp(v, UnitBits)); };
    const Wide det = (units(a.y) - units(c.y)) * (units(b.x) - units(c.x)) -
                     (units(a.x) - units(c.x)) * (units(b.y) - units(c.y));
    return (det > 0) - (det < 0);
}

// Whole numbers n.x, n.y with d.y * n.x - d.x * n.y = 1 for coprime d.y, d.x (Euclid).
std::pair<std::int64_t, std::int64_t> unitCross(std::int64_t dy, std::int64_t dx)
{
    Wide r0 = dy;
    Wide r1 = dx;
    Wide s0 = 1;
    Wide s1 = 0;
    Wide t0 = 0;
    Wide t1 = 1;
    while (r1 != 0) {
        const Wide q = r0 / r1;
        std::tie(r0, r1) = std::make_pair(r1, r0 - q * r1);
        std::tie(s0, s1) = std::make_pair(s1, s0 - q * s1);
        std::tie(t0, t1) = std::make_pair(t1, t0 - q * t1);
    }
    // dy * s0 + dx * t0 = r0 = +-1
    return {static_cast<std::int64_t>(s0 * r0), static_cast<std::int64_t>(-t0 * r0)};
}

TEST(PlanOrientation, SignIsExactForNearlyCollinearSurveyPoints)
{
    // Points near 5 000 000 m with every bit of their doubles in use: c lies on the line
    // through a and b, or beside it by the least area the lattice of doubles allows, where
    // the rounded products of the differences are mostly noise.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> spread(-(std::int64_t{1} << 40),
                                                       std::int64_t{1} << 40);
    std::uniform_int_distribution<int> side(-1, 1);
    const std::int64_t y0 = std::int64_t{5000000} << UnitBits;
    const std::int64_t x0 = std::int64_t{5600000} << UnitBits;
    int mismatches = 0;
    int tried = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t dy = spread(random) / 4;
        const std::int64_t dx = spread(random) / 4;
        if (std::gcd(dy, dx) != 1) {
            continue;
        }
        ++tried;
        const auto [nx, ny] = unitCross(dy, dx);
        const int s = side(random);
        const std::int64_t ay = y0 + spread(random);
        const std::int64_t ax = x0 + spread(random);
        const PlanPoint a{metres(ay), metres(ax)};
        const PlanPoint b{metres(ay + dy), metres(ax + dx)};
        const PlanPoint c{metres(ay + 3 * dy + s * ny), metres(ax + 3 * dx + s * nx)};
        const int expected = exactSign(a, b, c);
        EXPECT_EQ(expected, s); // the construction itself
        mismatches += signOf(planOrientation(a, b, c)) != expected ? 1 : 0;
        mismatches += signOf(planOrientation(b, c, a)) != expected ? 1 : 0;
        mismatches += signOf(planOrientation(b, a, c)) != -expected ? 1 : 0;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(tried, 5000);
}

double commonArea(const PlanTriangle &a, const PlanTriangle &b)
{
    PlanPolygon part;
    return commonPart(a, b, part) ? planArea(part) : 0.0;
}

TEST(PlanPolygon, CommonPartOfTwoTriangles)
{
    struct Case {
        const char *name;
        PlanTriangle a;
        PlanTriangle b;
        bool meets;
        double area;
    };
    const PlanTriangle unit{{{0, 0}, {4, 0}, {0, 4}}};
    const Case cases[] = {
        {"the same triangle", unit, unit, true, 8},
        {"the same corners in another order", unit, {{{4, 0}, {0, 4}, {0, 0}}}, true, 8},
        {"apart", unit, {{{5, 5}, {9, 5}, {5, 9}}}, false, 0},
        {"neighbours along an edge", unit, {{{4, 0}, {4, 4}, {0, 4}}}, false, 0},
        {"on the same side of a shared edge", unit, {{{4, 0}, {0, 4}, {1, 1}}}, true, 4},
        {"touching at a corner", unit, {{{4, 0}, {8, 0}, {8, 4}}}, false, 0},
        {"a corner on the other's edge", unit, {{{2, 2}, {6, 2}, {6, 6}}}, false, 0},
        {"inside", unit, {{{1, 1}, {2, 1}, {1, 2}}}, true, 0.5},
        {"around", {{{1, 1}, {2, 1}, {1, 2}}}, unit, true, 0.5},
        {"along a part of an edge", unit, {{{1, 0}, {3, 0}, {2, -5}}}, false, 0},
        // Two triangles crossing as a star: the hexagon of the star of David.
        {"crossing", {{{0, 0}, {6, 0}, {3, 6}}}, {{{0, 4}, {3, -2}, {6, 4}}}, true, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlanPolygon part;
        EXPECT_EQ(commonPart(c.a, c.b, part), c.meets);
        EXPECT_NEAR(commonArea(c.a, c.b), c.area, 1e-12);
        EXPECT_NEAR(commonArea(c.b, c.a), c.area, 1e-12);
    }
}

} // namespace
} // namespace kubato
