#pragma once

// The example job as tests set it up: its sample files copied where a test may open them,
// and the job accepted in a Workbench step by step, as the user accepts it.

#include <string>

#include "job/workbench.h"
#include "support/testfiles.h"

namespace kubato::test {

struct ExampleJobFiles {
    std::string coordinates; // DA45
    std::string triangles;
};

// Copies the example's DA45 coordinates and DA58 triangles into the directory under the given
// names and returns their paths.
ExampleJobFiles writeExampleJob(const TempDir &dir, const std::string &coordinatesName = "bsp.d45",
                                const std::string &trianglesName = "bsp.d58");

// The text of an example file as a window holds it once the file is opened.
std::string exampleCoordinateText(const std::string &name);
std::string exampleTriangleText();

// Opens and checks the DA45 coordinates and then the triangles, and accepts the control values
// as the checks prefilled them, so that the job can start. Each step is asserted: wrap the call
// in ASSERT_NO_FATAL_FAILURE where the test must not go on after a failed step.
void acceptJob(Workbench &bench, const std::string &coordinatesDa45, const std::string &triangles);

} // namespace kubato::test
