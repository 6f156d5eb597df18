/*
 * Builds a job's point table and its sorted triangle table on two tasks run through sideBySide.
 * Each task writes only its own member of the returned JobTables.
 */
#include "job/jobtables.h"

#include "calc/trianglechecks.h"
#include "common/fast/concurrency.h"

namespace kubato {

JobTables fillJobTables(std::string_view coordinateText, CoordinateType type,
                        std::string_view triangleText)
{
    JobTables tables;
    sideBySide(
        [&] {
            tables.points =
                std::make_shared<const TPointTable>(fillPointTable(coordinateText, type));
        },
        [&] { tables.triangles = sortedTriangleTable(fillTriangleTable(triangleText)); });
    return tables;
}

} // namespace kubato
