#pragma once

// A REB job written as a LandXML 1.2 file, for benchmarks and round-trip tests of the LandXML
// import: each horizon (KZ) of the triangle text becomes a TIN surface named "KZ n" in the
// order of the text, with the points its triangles use (ids = point numbers) and one face per
// triangle of the run's triangle table (a quadrilateral line gives two).

#include <string>
#include <string_view>

#include "input/coordinatelist.h"

namespace kubato {

std::string landXmlOfJob(std::string_view coordinates, CoordinateType type,
                         std::string_view triangles);

} // namespace kubato
