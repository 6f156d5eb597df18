#pragma once

// A job's tables in one place: the point table and the triangle table as the checks filled
// them from the accepted texts, shared and never changed once built. The Workbench keeps them
// beside the accepted texts, the record of a run keeps those the run read, and the run, the
// horizon comparison, the difference map, the prism file and kubato-cli all read them there,
// so a survey of millions of lines is turned into tables once.

#include <memory>
#include <string_view>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "input/coordinatelist.h"

namespace kubato {

using SharedPointTable = std::shared_ptr<const TPointTable>;
// Every triangle's corners stand in the run's order (sortedTriangleTable): the run sorts them
// in its stage 4, and the comparison and the map do not depend on their order.
using SharedTriangleTable = std::shared_ptr<const TriangleTableFill>;

struct JobTables {
    SharedPointTable points;
    SharedTriangleTable triangles;
};

// Both tables filled from the texts side by side, as the checks of the texts fill them.
JobTables fillJobTables(std::string_view coordinateText, CoordinateType type,
                        std::string_view triangleText);

} // namespace kubato
