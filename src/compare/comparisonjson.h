#pragma once

// The figures of a horizon comparison for scripts: one JSON object, numbers in metres, square
// metres and cubic metres at full precision (the shortest text that reads back to the same
// double).

#include <string>

#include "compare/horizoncomparison.h"

namespace kubato {

// A level plane's side gives its height in place of the triangles' figures. Ends with a line
// break.
std::string comparisonJson(const HorizonComparison &comparison, double totalVolume);

} // namespace kubato
