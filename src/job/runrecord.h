#pragma once

// What a run computed on, kept after it: the texts as their checks accepted them, the data
// type, the tables the checks filled from them, the DA57/DA59 values, and what the run decided
// (case, KOBHVol, total volume, date). Whatever works on the run's job afterwards (the horizon
// comparison, the difference map, the prism values) reads its tables from here, as the run did.

#include "calc/calcrun.h"
#include "common/date.h"
#include "compare/horizoncomparison.h"
#include "input/controlvalues.h"
#include "input/coordinatelist.h"
#include "job/jobtables.h"
#include "job/sharedtext.h"

namespace kubato {

struct RunRecord {
    SharedText coordinateText;
    CoordinateType coordinateType = CoordinateType::DA30;
    SharedText triangleText;
    JobTables tables; // of the two texts, never null
    TCalcParams params;
    CalcCase calcCase = 0;
    double KOBHVol = 0;
    double TotalVolume = 0;
    Date date;

    // Whether the run had a case, so that its horizons can be compared.
    bool hasCase() const { return calcCase >= 1 && calcCase <= 3; }
};

// The run's input as the run took it, reading the record's texts and tables in place (the
// record must outlive it).
RunInput runInputOf(const RunRecord &run);

// The comparison of the run's two horizons, with the run's values, case and KOBHVol.
HorizonComparison compareRun(const RunRecord &run);

} // namespace kubato
