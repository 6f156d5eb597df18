#include "job/runrecord.h"

#include <system_error>
#include <thread>

namespace kubato {

RunTables tablesOf(const RunRecord &run)
{
    // The two tables are filled side by side; without a second thread, one after the other.
    RunTables tables;
    std::thread points;
    try {
        points = std::thread(
            [&] { tables.points = fillPointTable(run.coordinateText.str(), run.coordinateType); });
    } catch (const std::system_error &) {
        tables.points = fillPointTable(run.coordinateText.str(), run.coordinateType);
    }
    try {
        tables.triangles = fillTriangleTable(run.triangleText.str()).table;
    } catch (...) {
        if (points.joinable()) {
            points.join();
        }
        throw;
    }
    if (points.joinable()) {
        points.join();
    }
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
