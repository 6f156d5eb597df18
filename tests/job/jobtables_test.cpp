/*
 * Checks that sorting each triangle's corners while the job tables are filled changes neither the
 * horizon comparison nor the difference map. tablesCases supplies the map job, with two horizons
 * and against a level plane, and generated DA45 jobs of sides 5, 12 and 30 with two seeds each.
 * Each case's fillJobTables result is compared with fillTriangleTable's unsorted table and with
 * the tables the text reading builds. Then the sorted and unsorted tables are fed to
 * compareHorizons and DifferenceMap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/trianglechecks.h"
#include "compare/comparisonjson.h"
#include "compare/horizoncomparison.h"
#include "job/filereading.h"
#include "job/jobtables.h"
#include "jobgenerator.h"
#include "map/differencemap.h"
#include "support/mapjob.h"

namespace kubato {
namespace {

struct TablesCase {
    std::string name;
    std::string coordinates;
    CoordinateType type;
    std::string triangles;
    TCalcParams params;
};

std::vector<TablesCase> tablesCases()
{
    // Horizons are picked by KZ: 1 above and 2 below.
    TCalcParams twoHorizons;
    twoHorizons.KZO = 1;
    twoHorizons.KZU = 2;
    TCalcParams levelBelow = twoHorizons;
    // KZU 0 with ZDZU 100.5 takes the level plane as the lower surface.
    levelBelow.KZU = 0;
    levelBelow.ZDZU = 100.5;
    const test::MapJob map = test::mapJob();
    std::vector<TablesCase> cases = {
        {"map job", map.coordinates, CoordinateType::DA30, map.triangles, twoHorizons},
        {"map job against a level plane", map.coordinates, CoordinateType::DA30, map.triangles,
         levelBelow},
    };
    for (const int side : {5, 12, 30}) {
        for (const std::uint32_t seed : {1u, 7u}) {
            const GeneratedJob job =
                generateJob({side, CoordinateType::DA45, seed, JobKind::Aligned});
            cases.push_back(
                {"generated, side " + std::to_string(side) + ", seed " + std::to_string(seed),
                 job.coordinates, CoordinateType::DA45, job.triangles, twoHorizons});
        }
    }
    return cases;
}

// The checks sort every triangle's corners once, as the run's stage 4 does; the comparison and
// the difference map, which read the same tables, give exactly what they give on the corners
// in the order of the text.
TEST(JobTables, CornersSortedOnceAsTheyAreBuiltChangeNoComparisonAndNoMap)
{
    long reordered = 0;
    for (const TablesCase &c : tablesCases()) {
        SCOPED_TRACE(c.name);
        const JobTables tables = fillJobTables(c.coordinates, c.type, c.triangles);
        const TriangleTableFill asWritten = fillTriangleTable(c.triangles);
        ASSERT_EQ(tables.triangles->table.size(), asWritten.table.size());
        EXPECT_EQ(tables.triangles->upperCount, asWritten.upperCount);
        for (std::size_t i = 0; i < asWritten.table.size(); ++i) {
            const TTriangle &sorted = tables.triangles->table[i];
            const TTriangle &written = asWritten.table[i];
            // The corners must stand in sortsBefore order: p1, then p2, then p3.
            EXPECT_FALSE(sortsBefore(sorted.p2.view(), sorted.p1.view()) ||
                         sortsBefore(sorted.p3.view(), sorted.p2.view()));
            EXPECT_EQ(sorted.ident, written.ident);
            // Counts triangles whose first two corners moved, so the final check proves sorting
            // was exercised.
            reordered += sorted.p1 == written.p1 && sorted.p2 == written.p2 ? 0 : 1;
        }

        // The checks of the texts build the same tables.
        const CoordinateReading coordinates = readCoordinateText(c.coordinates, c.type);
        const TriangleReading triangles = readTriangleText(c.triangles);
        // The text reading must build the same tables, corners already sorted.
        EXPECT_EQ(coordinates.table->size(), tables.points->size());
        ASSERT_EQ(triangles.table->table.size(), tables.triangles->table.size());
        for (std::size_t i = 0; i < triangles.table->table.size(); ++i) {
            const TTriangle &a = triangles.table->table[i];
            const TTriangle &b = tables.triangles->table[i];
            EXPECT_TRUE(a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3 && a.ident == b.ident);
        }

        const CalcCase calcCase =
            decideCase(c.params.KZO, c.params.ZDZO, c.params.KZU, c.params.ZDZU);
        const HorizonComparison sortedComparison =
            compareHorizons(*tables.points, tables.triangles->table, c.params, calcCase, 90);
        const HorizonComparison writtenComparison =
            compareHorizons(*tables.points, asWritten.table, c.params, calcCase, 90);
        EXPECT_GT(sortedComparison.upper.triangles, 0);
        // Both comparisons must serialise to identical JSON, and the maps below must give equal
        // extremes and identical pixels for one 300 by 200 area.
        EXPECT_EQ(comparisonJson(sortedComparison, 0), comparisonJson(writtenComparison, 0));

        const DifferenceMap sortedMap(tables.points, tables.triangles->table, c.params, calcCase);
        const DifferenceMap writtenMap(tables.points, asWritten.table, c.params, calcCase);
        EXPECT_EQ(sortedMap.leastDifference(), writtenMap.leastDifference());
        EXPECT_EQ(sortedMap.mostDifference(), writtenMap.mostDifference());
        const DrawingArea area{0, 0, 300, 200};
        EXPECT_EQ(renderDifferenceMap(sortedMap, area).pixels,
                  renderDifferenceMap(writtenMap, area).pixels);
    }
    // The cases do write corners out of order.
    EXPECT_GT(reordered, 100);
}

} // namespace
} // namespace kubato
