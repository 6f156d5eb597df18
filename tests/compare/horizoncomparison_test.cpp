#include <gtest/gtest.h>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/horizoncomparison.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

TEST(Compare, ExampleJob)
{
    const TPointTable points =
        fillPointTable(test::readAll(test::examplePath("bsp.d45")), CoordinateType::DA45);
    const TTriangleTable triangles =
        fillTriangleTable(test::readAll(test::examplePath("bsp.d58"))).table;
    TCalcParams params;
    params.KZO = 23;
    params.KZU = 25;
    const double kobh = comparisonKOBHVol(points, 9999);
    const HorizonComparison c = compareHorizons(points, triangles, params, 1, kobh);
    EXPECT_NEAR(c.upper.planArea, 1335.015, 5e-4);
    EXPECT_NEAR(c.lower.planArea, 1055.385, 5e-4);
    printf("%.17g %.17g %.17g\n", c.overlapArea, c.aboveVolume, c.belowVolume);
    printf("%.17g %.17g %.17g %.17g\n", c.volumeBalance(), c.volumeDifference(),
           c.upper.doubleCoveredArea, c.lower.doubleCoveredArea);
}

} // namespace
} // namespace kubato
