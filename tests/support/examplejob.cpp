/*
 * Sets up the example job for tests by copying its DA45 and DA58 sample files into a temporary
 * directory, reading them as window text, and taking a Workbench through opening, checking and
 * accepting them. A failed ASSERT inside acceptJob leaves only that helper, not the calling test.
 */
#include "support/examplejob.h"

#include <gtest/gtest.h>

#include "common/fileread.h"

namespace kubato::test {

ExampleJobFiles writeExampleJob(const TempDir &dir, const std::string &coordinatesName,
                                const std::string &trianglesName)
{
    // Each sample is read whole and written under the caller's name.
    return {dir.write(coordinatesName, readAll(examplePath("bsp.d45"))),
            dir.write(trianglesName, readAll(examplePath("bsp.d58")))};
}

std::string exampleCoordinateText(const std::string &name)
{
    return coordinateTextFromFile(readFile(examplePath(name)).bytes).text;
}

std::string exampleTriangleText()
{
    return triangleTextFromFile(readFile(examplePath("bsp.d58")).bytes).text;
}

void acceptJob(Workbench &bench, const std::string &coordinatesDa45, const std::string &triangles)
{
    bench.setCoordinateType(CoordinateType::DA45);
    ASSERT_TRUE(bench.openCoordinateFile(coordinatesDa45).ok);
    ASSERT_TRUE(bench.checkCoordinates().accepted);
    ASSERT_TRUE(bench.openTriangleFile(triangles).ok);
    ASSERT_TRUE(bench.checkTriangles().accepted);
    // The last check requires BtnStart to be set before the helper returns.
    ASSERT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
    ASSERT_TRUE(bench.main().BtnStart);
}

} // namespace kubato::test
