/*
 * Rebuilds a run's input from its RunRecord, viewing the record's texts and reusing its shared
 * tables. It also compares the run's horizons from the record, which dereferences both tables and
 * so needs them non-null.
 */
#include "job/runrecord.h"

namespace kubato {

RunInput runInputOf(const RunRecord &run)
{
    RunInput input;
    input.coordinateText = run.coordinateText.str();
    input.coordinateType = run.coordinateType;
    input.triangleText = run.triangleText.str();
    input.pointTable = run.tables.points;
    input.triangleTable = run.tables.triangles;
    input.params = run.params;
    input.date = run.date;
    return input;
}

HorizonComparison compareRun(const RunRecord &run)
{
    return compareHorizons(*run.tables.points, run.tables.triangles->table, run.params,
                           run.calcCase, run.KOBHVol);
}

} // namespace kubato
