#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/calcrun.h"
#include "calc/pointchecks.h"
#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/horizoncomparison.h"
#include "compare/horizonoverlay.h"
#include "compare/planpolygon.h"
#include "jobgenerator.h"
#include "support/portdoubles.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

// A survey corner, so that every fixture lies where real coordinates lie.
constexpr double Y0 = 4512345.678;
constexpr double X0 = 5612345.678;
constexpr double Kobh = 100.0;

// A job as the tables hold it, built point by point and triangle by triangle.
struct TableJob {
    TPointTable points;
    TTriangleTable triangles;

    TableJob &point(const std::string &number, double y, double x, double z)
    {
        points.push_back({number, Y0 + y, X0 + x, z});
        return *this;
    }
    TableJob &triangle(int kz, const std::string &a, const std::string &b, const std::string &c)
    {
        const int number = static_cast<int>(triangles.size()) + 1;
        triangles.push_back({kz, number, a, b, c, kz * 100000 + number + 10000});
        return *this;
    }
    // A square of 10 m by 10 m at height z: corners <prefix>1 to 4 counter-clockwise from
    // (0, 0), cut by the diagonal from 1 to 3, or from 2 to 4.
    TableJob &square(int kz, const std::string &prefix, double z, bool otherDiagonal = false)
    {
        point(prefix + "1", 0, 0, z).point(prefix + "2", 10, 0, z);
        point(prefix + "3", 10, 10, z).point(prefix + "4", 0, 10, z);
        if (otherDiagonal) {
            return triangle(kz, prefix + "1", prefix + "2", prefix + "4")
                .triangle(kz, prefix + "2", prefix + "3", prefix + "4");
        }
        return triangle(kz, prefix + "1", prefix + "2", prefix + "3")
            .triangle(kz, prefix + "1", prefix + "3", prefix + "4");
    }
};

TCalcParams params(int kzo, double zdzo, int kzu, double zdzu)
{
    TCalcParams p;
    p.KZO = kzo;
    p.ZDZO = zdzo;
    p.KZU = kzu;
    p.ZDZU = zdzu;
    return p;
}

HorizonComparison compare(const TableJob &job, const TCalcParams &p)
{
    return compareHorizons(job.points, job.triangles, p, decideCase(p.KZO, p.ZDZO, p.KZU, p.ZDZU),
                           Kobh);
}

// The identities the figures keep, each relative to the largest area or volume involved.
void expectIdentities(const HorizonComparison &c)
{
    const double area = std::max({std::fabs(c.upper.planArea), std::fabs(c.lower.planArea), 1.0});
    const double volume = std::max({std::fabs(c.upper.volume), std::fabs(c.lower.volume),
                                    std::fabs(c.aboveVolume), std::fabs(c.belowVolume), 1.0});
    EXPECT_NEAR(c.overlapArea, c.aboveArea + c.belowArea + c.equalArea, 1e-9 * area);
    EXPECT_NEAR(c.volumeBalance(), c.volumeDifference(), 1e-9 * volume);
    if (!c.coveredTwice()) {
        EXPECT_NEAR(c.upper.planArea, c.overlapArea + c.upper.ownOnlyArea, 1e-9 * area);
        EXPECT_NEAR(c.lower.planArea, c.overlapArea + c.lower.ownOnlyArea, 1e-9 * area);
    }
    EXPECT_GE(c.aboveArea, 0);
    EXPECT_GE(c.belowArea, 0);
    EXPECT_GE(c.aboveVolume, 0);
    EXPECT_GE(c.belowVolume, 0);
}

struct Figures {
    double overlap, above, aboveVolume, below, belowVolume, equal;
    double upperOnly, upperOnlyVolume, lowerOnly, lowerOnlyVolume;
    double upperTwice, lowerTwice;
};

void expectFigures(const HorizonComparison &c, const Figures &f)
{
    constexpr double Tolerance = 1e-9 * 1000; // relative to the fixtures' largest figures
    EXPECT_NEAR(c.overlapArea, f.overlap, Tolerance);
    EXPECT_NEAR(c.aboveArea, f.above, Tolerance);
    EXPECT_NEAR(c.aboveVolume, f.aboveVolume, Tolerance);
    EXPECT_NEAR(c.belowArea, f.below, Tolerance);
    EXPECT_NEAR(c.belowVolume, f.belowVolume, Tolerance);
    EXPECT_NEAR(c.equalArea, f.equal, Tolerance);
    EXPECT_NEAR(c.upper.ownOnlyArea, f.upperOnly, Tolerance);
    EXPECT_NEAR(c.upper.ownOnlyVolume, f.upperOnlyVolume, Tolerance);
    EXPECT_NEAR(c.lower.ownOnlyArea, f.lowerOnly, Tolerance);
    EXPECT_NEAR(c.lower.ownOnlyVolume, f.lowerOnlyVolume, Tolerance);
    EXPECT_NEAR(c.upper.doubleCoveredArea, f.upperTwice, Tolerance);
    EXPECT_NEAR(c.lower.doubleCoveredArea, f.lowerTwice, Tolerance);
}

// The upper horizon as a plane rising 1 m per metre of y from 100 m: over the square it
// crosses the level of 105 m along the line y = 5.
TableJob &risingSquare(TableJob &job, int kz, const std::string &prefix)
{
    job.point(prefix + "1", 0, 0, 100).point(prefix + "2", 10, 0, 110);
    job.point(prefix + "3", 10, 10, 110).point(prefix + "4", 0, 10, 100);
    return job.triangle(kz, prefix + "1", prefix + "2", prefix + "3")
        .triangle(kz, prefix + "1", prefix + "3", prefix + "4");
}

TEST(Compare, Fixtures)
{
    struct Case {
        const char *name;
        TableJob job;
        TCalcParams params;
        Figures expected;
    };
    std::vector<Case> cases;

    // The same tent-shaped surface twice, the lower one with its corners written in other
    // orders: it coincides with the upper one everywhere.
    TableJob identical;
    identical.point("1", 0, 0, 101).point("2", 10, 0, 102).point("3", 10, 10, 103);
    identical.point("4", 0, 10, 104).point("5", 5, 5, 108);
    identical.triangle(1, "1", "2", "5").triangle(1, "2", "3", "5");
    identical.triangle(1, "3", "4", "5").triangle(1, "4", "1", "5");
    identical.triangle(2, "2", "1", "5").triangle(2, "5", "3", "2");
    identical.triangle(2, "3", "5", "4").triangle(2, "1", "5", "4");
    cases.push_back({"identical horizons",
                     identical,
                     params(1, 0, 2, 0),
                     {100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0}});
    cases.push_back({"shifted up by z,dz",
                     identical,
                     params(1, 0.7, 2, 0),
                     {100, 100, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0}});

    // The same surface, the upper one by points of its own 0.7 m higher.
    TableJob shifted = identical;
    shifted.triangles.resize(4);
    for (const char *n : {"1", "2", "3", "4", "5"}) {
        const TPoint &p = shifted.points[static_cast<std::size_t>(std::stoi(n) - 1)];
        shifted.point(std::string("s") + n, p.y - Y0, p.x - X0, p.z + 0.7);
    }
    shifted.triangle(2, "s1", "s2", "s5").triangle(2, "s2", "s3", "s5");
    shifted.triangle(2, "s3", "s4", "s5").triangle(2, "s4", "s1", "s5");
    cases.push_back({"shifted up by its points",
                     shifted,
                     params(2, 0, 1, 0),
                     {100, 100, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0}});

    // A rising plane over a level one of 105 m cut the other way and fanned from a centre:
    // the two cross along y = 5, 125 m3 above and 125 m3 below.
    TableJob crossing;
    risingSquare(crossing, 1, "u");
    crossing.square(2, "l", 105, true).point("l5", 5, 5, 105);
    crossing.triangles.resize(2);
    crossing.triangle(2, "l1", "l2", "l5").triangle(2, "l2", "l3", "l5");
    crossing.triangle(2, "l3", "l4", "l5").triangle(2, "l4", "l1", "l5");
    cases.push_back({"crossing along a line",
                     crossing,
                     params(1, 0, 2, 0),
                     {100, 50, 125, 50, 125, 0, 0, 0, 0, 0, 0, 0}});

    // Level squares overlapping on 6 m by 7 m.
    TableJob partial;
    partial.square(1, "u", 103);
    partial.point("l1", 4, -3, 101).point("l2", 14, -3, 101);
    partial.point("l3", 14, 7, 101).point("l4", 4, 7, 101);
    partial.triangle(2, "l1", "l2", "l3").triangle(2, "l1", "l3", "l4");
    cases.push_back({"partial overlap",
                     partial,
                     params(1, 0, 2, 0),
                     {42, 42, 84, 0, 0, 0, 58, 174, 58, 58, 0, 0}});

    // The upper square fanned from the middle of its lower edge, so that one corner of its
    // triangles lies on the lower horizon's edge; besides it a triangle on one line (no
    // area), one with a corner not in the point table, and one triangle given twice, which
    // covers 50 m2 twice and is counted twice in every sum over the upper horizon.
    TableJob edges;
    edges.square(2, "l", 101, true);
    edges.point("u1", 0, 0, 102).point("u2", 10, 0, 102).point("u3", 10, 10, 102);
    edges.point("u4", 0, 10, 102).point("u5", 5, 0, 102);
    edges.triangle(1, "u1", "u5", "u4").triangle(1, "u5", "u3", "u4");
    edges.triangle(1, "u5", "u2", "u3").triangle(1, "u1", "u5", "u2");
    edges.triangle(1, "u4", "u9", "u3").triangle(1, "u3", "u4", "u5");
    cases.push_back({"shared edges, collinear corners, no area, missing corner, twice",
                     edges,
                     params(1, 0, 2, 0),
                     {150, 150, 150, 0, 0, 0, 0, 0, -50, -50, 50, 0}});

    // Cases 2 and 3: the rising plane against the level plane of 105 m, below and above.
    TableJob single;
    risingSquare(single, 7, "p");
    cases.push_back({"case 2: level plane below",
                     single,
                     params(7, 0, 0, 105),
                     {100, 50, 125, 50, 125, 0, 0, 0, 0, 0, 0, 0}});
    cases.push_back({"case 3: level plane above",
                     single,
                     params(0, 105, 7, 0),
                     {100, 50, 125, 50, 125, 0, 0, 0, 0, 0, 0, 0}});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HorizonComparison result = compare(c.job, c.params);
        expectFigures(result, c.expected);
        expectIdentities(result);
    }
}

TEST(Compare, CountsAndLevelPlanes)
{
    TableJob edges;
    edges.square(2, "l", 101);
    edges.point("u1", 0, 0, 102).point("u2", 10, 0, 102).point("u3", 10, 10, 102);
    edges.triangle(1, "u1", "u2", "u3").triangle(1, "u1", "u2", "u9").triangle(1, "u1", "u1", "u2");
    const HorizonComparison c = compare(edges, params(1, 0, 2, 0));
    EXPECT_EQ(c.upper.triangles, 2); // with all corners found, the one on a line included
    EXPECT_EQ(c.upper.missingCorners, 1);
    EXPECT_EQ(c.lower.triangles, 2);
    EXPECT_EQ(c.upper.planArea, 50);
    EXPECT_EQ(c.lower.planArea, 100);

    const HorizonComparison level = compare(edges, params(2, 0, 0, 104));
    EXPECT_EQ(level.calcCase, 2);
    EXPECT_TRUE(level.lower.levelPlane);
    EXPECT_EQ(level.lower.height, 104);
    EXPECT_EQ(level.lower.triangles, 0);
    EXPECT_NEAR(level.lower.planArea, 100, 1e-9);
    EXPECT_NEAR(level.lower.volume, 400, 1e-9);

    const HorizonComparison none = compare(edges, params(0, 0, 0, 0));
    EXPECT_EQ(none.calcCase, 0);
    EXPECT_EQ(none.overlapArea, 0);
    EXPECT_EQ(none.upper.planArea, 0);
}

// The run's total volume and KOBHVol for a job, with the lists it would write.
RunOutcome runOf(const std::string &coordinates, CoordinateType type, const std::string &triangles,
                 const TCalcParams &p)
{
    RunInput input;
    input.coordinateText = coordinates;
    input.coordinateType = type;
    input.triangleText = triangles;
    input.params = p;
    test::RecordingMessageBox box;
    return runCalculation(input, box);
}

TEST(Compare, ExampleJobAgreesWithTheRun)
{
    const std::string coordinates = test::readAll(test::examplePath("bsp.d45"));
    const TPointTable points = fillPointTable(coordinates, CoordinateType::DA45);
    const std::string bothHorizons = test::readAll(test::examplePath("bsp.d58"));
    // The run takes the one horizon of case 3 from the text's last section but one, if any;
    // the comparison takes the triangles of KZU. They agree on a text of that horizon alone.
    std::string lowerOnly;
    for (std::size_t at = 0; at < bothHorizons.size();) {
        const std::size_t end = bothHorizons.find('\n', at) + 1;
        const std::string line = bothHorizons.substr(at, end - at);
        lowerOnly += line.substr(7, 2) == "25" ? line : "";
        at = end == 0 ? bothHorizons.size() : end;
    }
    struct Case {
        const char *name;
        TCalcParams params;
        const std::string &triangles;
    };
    const Case cases[] = {
        {"case 1", params(23, 0, 25, 0), bothHorizons},
        {"case 1 with z,dz", params(23, 0.25, 25, -0.1), bothHorizons},
        {"case 2", params(23, 0, 0, 8.5), bothHorizons},
        {"case 3", params(0, 9.5, 25, 0.2), lowerOnly},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCalcParams p = c.params;
        p.KOBH = 9999;
        const RunOutcome run = runOf(coordinates, CoordinateType::DA45, c.triangles, p);
        const double kobhVol = KOBHVolOf(points, p.KOBH);
        EXPECT_EQ(kobhVol, run.KOBHVol);
        const HorizonComparison result =
            compareHorizons(points, fillTriangleTable(c.triangles).table, p, run.calcCase, kobhVol);
        EXPECT_NEAR(result.volumeDifference(), run.TotalVolume,
                    1e-9 * std::max(result.upper.volume, result.lower.volume));
        expectIdentities(result);
        if (run.calcCase == 1) {
            EXPECT_NEAR(result.upper.planArea, 1335.015, 5e-10 * 1335.015);
            EXPECT_NEAR(result.lower.planArea, 1055.385, 5e-10 * 1335.015);
            EXPECT_NEAR(result.upper.ownOnlyArea, 279.630, 1e-9 * 1335.015);
        }
    }
}

// Adds the sums of all parts, computed here one after the other from the last, in the
// order of the parts.
OverlaySums backwards(const HorizonOverlay &overlay)
{
    std::vector<OverlaySums> parts(overlay.partCount());
    for (std::size_t i = parts.size(); i-- > 0;) {
        parts[i] = overlay.part(i);
    }
    OverlaySums total;
    for (const OverlaySums &p : parts) {
        total.add(p);
    }
    return total;
}

TEST(Compare, GeneratedJobsKeepTheIdentitiesAndAgreeWithTheRun)
{
    for (const int side : {4, 9, 17}) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("side " + std::to_string(side) + ", seed " + std::to_string(seed));
            const GeneratedJob job =
                generateJob({side, CoordinateType::DA45, seed, JobKind::Aligned});
            const TPointTable points = fillPointTable(job.coordinates, CoordinateType::DA45);
            const TTriangleTable triangles = fillTriangleTable(job.triangles).table;
            TCalcParams p = params(1, 0, 2, 0);
            p.KOBH = 100;
            const RunOutcome run = runOf(job.coordinates, CoordinateType::DA45, job.triangles, p);
            const HorizonComparison c = compareHorizons(points, triangles, p, 1, run.KOBHVol);
            expectIdentities(c);
            EXPECT_EQ(c.upper.triangles, job.triangleCount / 2);
            EXPECT_EQ(c.upper.doubleCoveredArea, 0);
            EXPECT_EQ(c.lower.doubleCoveredArea, 0);
            // Ground and pit share their outline.
            EXPECT_NEAR(c.upper.ownOnlyArea, 0, 1e-9 * c.upper.planArea);
            EXPECT_NEAR(c.lower.ownOnlyArea, 0, 1e-9 * c.upper.planArea);
            EXPECT_NEAR(c.volumeDifference(), run.TotalVolume, 1e-9 * c.upper.volume);
        }
    }
}

TEST(Compare, PartsGiveTheSameSumsInAnyOrderOnAnyThread)
{
    const GeneratedJob job = generateJob({80, CoordinateType::DA45, 3, JobKind::Aligned});
    const TPointTable points = fillPointTable(job.coordinates, CoordinateType::DA45);
    const TTriangleTable triangles = fillTriangleTable(job.triangles).table;
    const TCalcParams p = params(1, 0, 2, 0);
    const HorizonOverlay overlay(points, triangles, p, 1, Kobh);
    ASSERT_GT(overlay.partCount(), 2u);
    const OverlaySums total = backwards(overlay);
    const HorizonComparison c = compareHorizons(points, triangles, p, 1, Kobh);
    expectIdentities(c);
    EXPECT_EQ(total.aboveVolume.value(), c.aboveVolume);
    EXPECT_EQ(total.belowVolume.value(), c.belowVolume);
    EXPECT_EQ(total.overlapArea.value(), c.overlapArea);
    EXPECT_EQ(total.upperVolume.value(), c.upper.volume);
    EXPECT_EQ(total.lowerTwice.value(), c.lower.doubleCoveredArea);
}

// A horizon of random triangles over a rectangle: a grid of i x j cells, each cut along a
// random diagonal, with random heights; or, as a soup, random triangles that overlap.
class RandomHorizons {
public:
    explicit RandomHorizons(std::uint32_t seed) : mRandom(seed) {}

    struct Rect {
        double y0, x0, y1, x1;
    };

    // A second grid of a horizon takes another letter for its point numbers.
    void grid(TableJob &job, int kz, const Rect &r, int cellsY, int cellsX,
              const std::string &letter = "g")
    {
        std::uniform_real_distribution<double> height(100, 110);
        std::bernoulli_distribution flip(0.5);
        const auto name = [&](int i, int j) {
            return std::to_string(kz) + letter + std::to_string(i * 100 + j);
        };
        for (int i = 0; i <= cellsY; ++i) {
            for (int j = 0; j <= cellsX; ++j) {
                job.point(name(i, j), millimetres(r.y0 + (r.y1 - r.y0) * i / cellsY),
                          millimetres(r.x0 + (r.x1 - r.x0) * j / cellsX), height(mRandom));
            }
        }
        for (int i = 0; i < cellsY; ++i) {
            for (int j = 0; j < cellsX; ++j) {
                const std::string a = name(i, j), b = name(i + 1, j);
                const std::string c = name(i + 1, j + 1), d = name(i, j + 1);
                if (flip(mRandom)) {
                    job.triangle(kz, a, b, c).triangle(kz, a, c, d);
                } else {
                    job.triangle(kz, a, b, d).triangle(kz, b, c, d);
                }
            }
        }
    }

    void soup(TableJob &job, int kz, int count)
    {
        std::uniform_real_distribution<double> place(0, 30);
        std::uniform_real_distribution<double> reach(-6, 6);
        std::uniform_real_distribution<double> height(100, 110);
        for (int t = 0; t < count; ++t) {
            const double y = place(mRandom);
            const double x = place(mRandom);
            std::string corners[3];
            for (std::string &n : corners) {
                n = std::to_string(kz) + "s" + std::to_string(job.points.size());
                job.point(n, millimetres(y + reach(mRandom)), millimetres(x + reach(mRandom)),
                          height(mRandom));
            }
            job.triangle(kz, corners[0], corners[1], corners[2]);
        }
    }

    // What a stray point does to a horizon: a few slivers from a point kilometres off to
    // corners in the rectangle of the grids, and a small patch of its own beside that point.
    void strays(TableJob &job, int kz, int slivers)
    {
        std::uniform_real_distribution<double> place(0, 30);
        std::uniform_real_distribution<double> height(100, 110);
        const std::string far = std::to_string(kz) + "far";
        job.point(far, 2600.123, -3100.456, height(mRandom));
        for (int t = 0; t < slivers; ++t) {
            std::string corners[2];
            for (std::string &n : corners) {
                n = std::to_string(kz) + "f" + std::to_string(job.points.size());
                job.point(n, millimetres(place(mRandom)), millimetres(place(mRandom)),
                          height(mRandom));
            }
            job.triangle(kz, far, corners[0], corners[1]);
        }
        grid(job, kz, {2590, -3110, 2600, -3100}, 2, 2, "h");
    }

private:
    // Coordinates are read from whole millimetres.
    static double millimetres(double metres) { return std::round(metres * 1000) * 0.001; }

    std::mt19937 mRandom;
};

// The overlap and the areas covered twice, pair by pair over all triangles.
struct PairSums {
    double overlap = 0;
    double upperTwice = 0;
    double lowerTwice = 0;
};

PairSums allPairs(const TableJob &job, int kzo, int kzu)
{
    const auto plan = [&](const TTriangle &t) {
        PlanTriangle p;
        std::size_t k = 0;
        for (const PointNumber *n : {&t.p1, &t.p2, &t.p3}) {
            const auto point = std::find_if(job.points.begin(), job.points.end(),
                                            [&](const TPoint &q) { return q.number == *n; });
            p[k++] = {point->y - Y0, point->x - X0};
        }
        if (planOrientation(p[0], p[1], p[2]) < 0) {
            std::swap(p[1], p[2]);
        }
        return p;
    };
    PairSums sums;
    PlanPolygon part;
    for (std::size_t i = 0; i < job.triangles.size(); ++i) {
        for (std::size_t j = 0; j < job.triangles.size(); ++j) {
            const TTriangle &a = job.triangles[i];
            const TTriangle &b = job.triangles[j];
            if (!commonPart(plan(a), plan(b), part)) {
                continue;
            }
            if (a.kz == kzo && b.kz == kzu) {
                sums.overlap += planArea(part);
            }
            if (i < j && a.kz == b.kz) {
                (a.kz == kzo ? sums.upperTwice : sums.lowerTwice) += planArea(part);
            }
        }
    }
    return sums;
}

TEST(Compare, RandomHorizonsKeepTheIdentitiesAndMatchEveryPair)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomHorizons random(seed);
        std::mt19937 pick(seed);
        std::uniform_int_distribution<int> cells(1, 7);
        std::uniform_real_distribution<double> offset(-8, 8);
        TableJob job;
        // Corners on whole millimetres, as the points are.
        const auto mm = [&] { return std::round(offset(pick) * 1000) * 0.001; };
        const RandomHorizons::Rect upper{0, 0, 20, 30};
        const RandomHorizons::Rect lower{mm(), mm(), 20 + mm(), 30 + mm()};
        random.grid(job, 1, upper, cells(pick), cells(pick));
        random.grid(job, 2, lower, cells(pick), cells(pick));
        if (seed % 3 == 0) {
            random.soup(job, 1, 6);
            random.soup(job, 2, 6);
        }
        const bool strays = seed % 4 == 2;
        if (strays) {
            random.strays(job, 1, 4);
            random.strays(job, 2, 3);
        }
        const HorizonComparison c = compare(job, params(1, 0.1 * seed, 2, 0));
        expectIdentities(c);
        // Far-off parts take the grid only where the triangles are.
        EXPECT_EQ(
            HorizonOverlay(job.points, job.triangles, params(1, 0, 2, 0), 1, Kobh).sparseGrid(),
            strays);
        const PairSums pairs = allPairs(job, 1, 2);
        EXPECT_NEAR(c.overlapArea, pairs.overlap, 1e-9 * 600);
        EXPECT_NEAR(c.upper.doubleCoveredArea, pairs.upperTwice, 1e-9 * 600);
        EXPECT_NEAR(c.lower.doubleCoveredArea, pairs.lowerTwice, 1e-9 * 600);
        if (seed % 3 != 0 && !strays) {
            const double overlapY = std::min(upper.y1, lower.y1) - std::max(upper.y0, lower.y0);
            const double overlapX = std::min(upper.x1, lower.x1) - std::max(upper.x0, lower.x0);
            EXPECT_NEAR(c.overlapArea, std::max(0.0, overlapY) * std::max(0.0, overlapX), 1e-6);
            EXPECT_EQ(c.upper.doubleCoveredArea, 0);
            EXPECT_EQ(c.lower.doubleCoveredArea, 0);
        }
    }
}

// Two surveys whose triangles cross everywhere, with a hole, a strip only one covers and the
// upper horizon below the lower in places: the figures of the overlay against every pair.
TEST(Compare, RealisticGeneratedJobsKeepTheIdentitiesAndMatchEveryPair)
{
    for (const int side : {7, 12}) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("side " + std::to_string(side) + ", seed " + std::to_string(seed));
            const GeneratedJob generated =
                generateJob({side, CoordinateType::DA45, seed, JobKind::Realistic});
            const TableJob job{fillPointTable(generated.coordinates, CoordinateType::DA45),
                               fillTriangleTable(generated.triangles).table};
            TCalcParams p = params(1, 0, 2, 0);
            p.KOBH = 100;
            const RunOutcome run =
                runOf(generated.coordinates, CoordinateType::DA45, generated.triangles, p);
            const HorizonComparison c =
                compareHorizons(job.points, job.triangles, p, 1, run.KOBHVol);
            expectIdentities(c);
            EXPECT_EQ(c.upper.triangles + c.lower.triangles, generated.triangleCount);
            EXPECT_EQ(c.upper.doubleCoveredArea, 0);
            EXPECT_EQ(c.lower.doubleCoveredArea, 0);
            EXPECT_GT(c.upper.ownOnlyArea, 0);
            EXPECT_GT(c.lower.ownOnlyArea, 0);
            const double area = std::max(c.upper.planArea, c.lower.planArea);
            const PairSums pairs = allPairs(job, 1, 2);
            EXPECT_NEAR(c.overlapArea, pairs.overlap, 1e-9 * area);
            EXPECT_NEAR(pairs.upperTwice, 0, 1e-9 * area);
            EXPECT_NEAR(pairs.lowerTwice, 0, 1e-9 * area);
            EXPECT_NEAR(c.volumeDifference(), run.TotalVolume, 1e-9 * c.upper.volume);
        }
    }
}

} // namespace
} // namespace kubato
