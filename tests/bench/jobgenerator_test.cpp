/*
 * Checks the job generator: its coordinate and triangle texts pass the input checks with the
 * counts it reports, the same seed gives the same texts, and sideForPoints gives jobs of about the
 * wanted size. The RealisticJob fixture builds the point and triangle tables of one job (side 30,
 * seed 5) and maps each point number to its point, so that tests can look up triangle corners. Its
 * tests run the calculation on that job, compare the two horizons, and rasterise the plan to find
 * the hole, the strip and the stray points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/calcrun.h"
#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/horizoncomparison.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"
#include "jobgenerator.h"
#include "support/portdoubles.h"

namespace kubato {
namespace {

TEST(JobGenerator, JobsPassTheChecksWithTheirCounts)
{
    for (const auto kind : {JobKind::Aligned, JobKind::Realistic}) {
        for (const auto type : {CoordinateType::DA30, CoordinateType::DA45}) {
            SCOPED_TRACE(std::string(kind == JobKind::Aligned ? "aligned " : "realistic ") +
                         (type == CoordinateType::DA30 ? "DA30" : "DA45"));
            const GeneratedJob job = generateJob({20, type, 7, kind});
            const CoordinateCheck coords = checkCoordinates(job.coordinates, type);
            EXPECT_TRUE(coords.messages.empty()) << coords.messages.text();
            EXPECT_EQ(coords.pointCount, job.pointCount);
            if (kind == JobKind::Aligned) {
                // Aligned grid with side 20: a 20 by 20 lattice plus an 18 by 18 one, 400 + 324 =
                // 724 points.
                EXPECT_EQ(job.pointCount, 20 * 20 + 18 * 18);
            } else {
                // About twice side^2, less the hole, as sideForPoints expects.
                EXPECT_NEAR(job.pointCount, 2 * 20 * 20, 0.1 * 2 * 20 * 20);
            }
            const TriangleCheck triangles = checkTriangles(job.triangles);
            EXPECT_TRUE(triangles.messages.empty()) << triangles.messages.text();
            EXPECT_EQ(triangles.triangleCount, job.triangleCount);
            // written right-aligned, prefilled without the blank
            EXPECT_EQ(triangles.kzo, "1");
            EXPECT_EQ(triangles.kzu, "2");
        }
        SCOPED_TRACE(kind == JobKind::Aligned ? "aligned" : "realistic");
        // Determinism: seed 7 built twice must give identical texts, and seed 8 must change the
        // coordinates.
        const GeneratedJob job = generateJob({20, CoordinateType::DA45, 7, kind});
        const GeneratedJob again = generateJob({20, CoordinateType::DA45, 7, kind});
        EXPECT_EQ(job.coordinates, again.coordinates);
        EXPECT_EQ(job.triangles, again.triangles);
        EXPECT_NE(job.coordinates, generateJob({20, CoordinateType::DA45, 8, kind}).coordinates);
    }
    // The job built without a kind must not have the aligned job's triangle text.
    EXPECT_NE(generateJob({20, CoordinateType::DA45, 7}).triangles,
              generateJob({20, CoordinateType::DA45, 7, JobKind::Aligned}).triangles);
}

TEST(JobGenerator, SizesForPointsGiveAboutThoseForEitherKind)
{
    for (const auto kind : {JobKind::Aligned, JobKind::Realistic}) {
        for (const long wanted : {2000L, 50000L}) {
            SCOPED_TRACE(std::to_string(wanted));
            const GeneratedJob job =
                generateJob({sideForPoints(wanted), CoordinateType::DA45, 1, kind});
            // The tolerance is 8 percent, so 2000 wanted allows 1840 to 2160 points.
            EXPECT_NEAR(job.pointCount, wanted, 0.08 * wanted);
        }
    }
}

// Runs the calculation on a job's texts as DA45 with KZO 1 and KZU 2, the section numbers both
// tests expect the generator to write.
RunOutcome runOfJob(const GeneratedJob &job)
{
    RunInput input;
    input.coordinateText = job.coordinates;
    input.coordinateType = CoordinateType::DA45;
    input.triangleText = job.triangles;
    input.params.KZO = 1;
    input.params.KZU = 2;
    input.params.KOBH = 100;
    input.params.KWYX = 50;
    input.params.KWZ = 5;
    test::RecordingMessageBox box;
    return runCalculation(input, box);
}

// The realistic job as the run and the comparison see it, with its plan looked at closely.
class RealisticJob : public ::testing::Test {
protected:
    static constexpr int Side = 30;

    void SetUp() override
    {
        job = generateJob({Side, CoordinateType::DA45, 5});
        points = fillPointTable(job.coordinates, CoordinateType::DA45);
        triangles = fillTriangleTable(job.triangles).table;
        // The map holds pointers into points, so points must not change after this loop.
        for (const TPoint &p : points) {
            byNumber[p.number.str()] = &p;
        }
    }

    // Throws std::out_of_range through map::at when a triangle names a point the table lacks.
    const TPoint &corner(const PointNumber &n) const { return *byNumber.at(n.str()); }

    GeneratedJob job;
    TPointTable points;
    TTriangleTable triangles;
    std::map<std::string, const TPoint *> byNumber;
};

TEST_F(RealisticJob, RunsAndComparesWithEveryCornerFoundAndEachHorizonCoveringOnce)
{
    const RunOutcome run = runOfJob(job);
    EXPECT_FALSE(run.CoordMissing);
    EXPECT_EQ(run.ErrLabel, "");
    ASSERT_EQ(run.calcCase, 1);
    TCalcParams p;
    p.KZO = 1;
    p.KZU = 2;
    // The comparison is made independently of the run; its volume difference must then agree with
    // the run's total volume.
    const HorizonComparison c = compareHorizons(points, triangles, p, 1, run.KOBHVol);
    EXPECT_EQ(c.upper.missingCorners, 0);
    EXPECT_EQ(c.lower.missingCorners, 0);
    EXPECT_EQ(c.upper.triangles + c.lower.triangles, job.triangleCount);
    // Each horizon is one mesh: nowhere does it cover a place twice.
    EXPECT_EQ(c.upper.doubleCoveredArea, 0);
    EXPECT_EQ(c.lower.doubleCoveredArea, 0);
    // The pit and the mound: the upper horizon lies above the lower one in most places and
    // below it in some.
    EXPECT_GT(c.aboveArea, 0.5 * c.overlapArea);
    EXPECT_GT(c.belowArea, 0.01 * c.overlapArea);
    // The strip only the upper survey covers, and the hole only the lower one covers.
    EXPECT_GT(c.upper.ownOnlyArea, 0.1 * c.upper.planArea);
    EXPECT_GT(c.lower.ownOnlyArea, 0.01 * c.lower.planArea);
    // The tolerance is relative to the upper volume, so it scales with the size of the job.
    EXPECT_NEAR(c.volumeDifference(), run.TotalVolume, 1e-9 * c.upper.volume);
}

TEST_F(RealisticJob, TrianglesOfTheTwoSurveysCrossAndLinesAreMixed)
{
    std::set<std::pair<double, double>> upperCorners;
    for (const TTriangle &t : triangles) {
        if (t.kz == 1) {
            for (const PointNumber *n : {&t.p1, &t.p2, &t.p3}) {
                upperCorners.insert({corner(*n).y, corner(*n).x});
            }
        }
    }
    // A lower triangle counts as apart when none of its corners shares a plan position (y, x) with
    // any upper corner. More than 95 percent must be apart, so the two surveys are not built on
    // one lattice.
    long lower = 0, apart = 0;
    for (const TTriangle &t : triangles) {
        if (t.kz == 2) {
            ++lower;
            const std::array<const PointNumber *, 3> corners{&t.p1, &t.p2, &t.p3};
            apart += std::none_of(corners.begin(), corners.end(), [&](const PointNumber *n) {
                return upperCorners.count({corner(*n).y, corner(*n).x}) > 0;
            });
        }
    }
    EXPECT_GT(lower, 0);
    EXPECT_GT(apart, 0.95 * static_cast<double>(lower));

    long quadrilaterals = 0, lines = 0;
    // Steps from line start to line start; the loop ends once the start passes the final line
    // break at the end of the text.
    for (std::size_t at = 0; at < job.triangles.size(); at = job.triangles.find('\n', at) + 1) {
        ++lines;
        // A line is a quadrilateral when the seven characters from offset 53 are not all blank,
        // that is, a fourth corner is filled in.
        quadrilaterals += job.triangles.compare(at + 53, 7, "       ") != 0 ? 1 : 0;
    }
    EXPECT_GT(quadrilaterals, lines / 4);
    EXPECT_LT(quadrilaterals, 3 * lines / 4);
}

TEST_F(RealisticJob, HoleStripAndStrayPointsLieWhereTheyShould)
{
    // Coverage of each horizon on a fine raster over the upper horizon's extent, a place inside
    // a triangle counted for its horizon.
    double y0 = 1e300, y1 = -1e300, x0 = 1e300, x1 = -1e300;
    // The extent is taken over the corners of the triangles of both horizons; points no triangle
    // uses stay out of it.
    std::set<std::string> used;
    for (const TTriangle &t : triangles) {
        for (const PointNumber *n : {&t.p1, &t.p2, &t.p3}) {
            used.insert(n->str());
            y0 = std::min(y0, corner(*n).y);
            y1 = std::max(y1, corner(*n).y);
            x0 = std::min(x0, corner(*n).x);
            x1 = std::max(x1, corner(*n).x);
        }
    }
    constexpr int Steps = 120;
    std::vector<int> cover[3];
    cover[1].assign(Steps * Steps, 0);
    cover[2].assign(Steps * Steps, 0);
    // Raster cells are stored row by row: cell (i, j) lies at i * 120 + j.
    const auto at = [&](int i, int j) { return static_cast<std::size_t>(i * Steps + j); };
    for (const TTriangle &t : triangles) {
        const TPoint &a = corner(t.p1), &b = corner(t.p2), &c = corner(t.p3);
        // The sign of a cross product tells which side of the edge p to q a place lies on.
        const auto side = [](const TPoint &p, const TPoint &q, double y, double x) {
            return (q.y - p.y) * (x - p.x) - (q.x - p.x) * (y - p.y);
        };
        for (int i = 0; i < Steps; ++i) {
            for (int j = 0; j < Steps; ++j) {
                const double y = y0 + (y1 - y0) * (i + 0.5) / Steps;
                const double x = x0 + (x1 - x0) * (j + 0.5) / Steps;
                const double s1 = side(a, b, y, x), s2 = side(b, c, y, x), s3 = side(c, a, y, x);
                // A cell centre counts as inside only when it lies strictly on the same side of
                // all three edges, in either winding. Centres exactly on an edge count for neither
                // horizon.
                if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) {
                    // Indexed by the section number, so only kz 1 and 2 have counters; index 0
                    // stays empty.
                    ++cover[t.kz][at(i, j)];
                }
            }
        }
    }
    // A hole: a place the lower horizon covers, the upper one not, with upper cover on all
    // four sides of it.
    bool hole = false;
    // The search skips border cells and stops at the first hole found.
    for (int i = 1; i + 1 < Steps && !hole; ++i) {
        for (int j = 1; j + 1 < Steps && !hole; ++j) {
            if (cover[2][at(i, j)] == 0 || cover[1][at(i, j)] != 0) {
                continue;
            }
            // Walks from the cell in one direction up to the raster's edge and reports whether any
            // upper-covered cell lies that way.
            const auto upperTowards = [&](int di, int dj) {
                for (int k = i + di, l = j + dj; k >= 0 && k < Steps && l >= 0 && l < Steps;
                     k += di, l += dj) {
                    if (cover[1][at(k, l)] != 0) {
                        return true;
                    }
                }
                return false;
            };
            hole = upperTowards(1, 0) && upperTowards(-1, 0) && upperTowards(0, 1) &&
                   upperTowards(0, -1);
        }
    }
    EXPECT_TRUE(hole);
    // A strip: whole columns of the raster the upper horizon covers and the lower one does not
    // touch.
    int stripColumns = 0;
    for (int j = 0; j < Steps; ++j) {
        int upper = 0, lower = 0;
        for (int i = 0; i < Steps; ++i) {
            upper += cover[1][at(i, j)];
            lower += cover[2][at(i, j)];
        }
        // A strip column needs upper cover in more than 108 of its 120 cells and no lower cover at
        // all. More than 6 such columns must exist.
        stripColumns += upper > Steps * 9 / 10 && lower == 0 ? 1 : 0;
    }
    EXPECT_GT(stripColumns, Steps / 20);
    // A few points no triangle uses, kilometres off.
    long strays = 0;
    for (const TPoint &p : points) {
        if (used.count(p.number.str()) == 0) {
            ++strays;
            // At least one coordinate must lie more than 1000 beyond the extent of the used
            // corners.
            EXPECT_GT(std::max({y0 - p.y, p.y - y1, x0 - p.x, p.x - x1}), 1000.0);
        }
    }
    EXPECT_GE(strays, 1);
    EXPECT_LE(strays, 5);
}

} // namespace
} // namespace kubato
