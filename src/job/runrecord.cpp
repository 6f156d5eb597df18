#include "job/runrecord.h"

#include "common/fast/concurrency.h"

namespace kubato {

RunTables tablesOf(const RunRecord &run)
{
    // The two tables are filled side by side.
    RunTables tables;
    sideBySide(
        [&] { tables.points = fillPointTable(run.coordinateText.str(), run.coordinateType); },
        [&] { tables.triangles = fillTriangleTable(run.triangleText.str()).table; });
    return tables;
}

RunInput runInputOf(const RunRecord &run)
{
    RunInput input;
    input.coordinateText = run.coordinateText.str();
    input.coordinateType = run.coordinateType;
    input.triangleText = run.triangleText.str();
    input.params = run.params;
    input.date = run.date;
    return input;
}

HorizonComparison compareRun(const RunRecord &run)
{
    const RunTables tables = tablesOf(run);
    return compareHorizons(tables.points, tables.triangles, run.params, run.calcCase, run.KOBHVol);
}

} // namespace kubato
