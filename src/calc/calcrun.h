#pragma once

// The computation run: from a coordinate text, a triangle text and the DA57/DA59 values to the
// protocol list, the result list and the total volume, through six stages. The run depends on
// nothing but its input; it reports its stages through an observer and shows its one message
// box (no case of computation) through the platform's port.

#include <memory>
#include <string>
#include <string_view>

#include "calc/pointtable.h"
#include "calc/prismsink.h"
#include "calc/resultlist.h"
#include "calc/runobserver.h"
#include "calc/triangletable.h"
#include "common/date.h"
#include "common/textlist.h"
#include "input/controlvalues.h"
#include "input/coordinatelist.h"
#include "platform/messagebox.h"

namespace kubato {

struct RunInput {
    std::string_view coordinateText;
    CoordinateType coordinateType = CoordinateType::DA30;
    std::string_view triangleText;
    TCalcParams params;
    Date date; // the run date of the list heads
    // The tables as the checks of these very texts filled them, if they did, the triangles'
    // corners already in order (sortedTriangleTable); the run reads them in place instead of
    // reading the texts once more, and changes nothing in them.
    std::shared_ptr<const TPointTable> pointTable;
    std::shared_ptr<const TriangleTableFill> triangleTable;
    // Where every prism goes besides the result list, if anywhere.
    PrismSink *prisms = nullptr;
};

struct RunOutcome {
    TextList protocol;
    TextList result;
    CalcCase calcCase = 0;
    double KOBHVol = 0;
    double TotalVolume = 0;
    bool CoordMissing = false;
    std::string VolLabel;     // " Volumen = %.3lf m3"
    std::string ErrLabel;     // the error text when coordinates were missing, else empty
    std::string BerDreiSText; // the last status text
};

// The text and caption of the message box when no case applies.
std::string_view noCaseRunMessage();
inline constexpr std::string_view MessageCaption = "  Meldung";

// The two ways of a run, which give the same lists, status texts and volumes. The literal way
// visits every pair and scans the point table for every corner, all on one thread; the tests
// keep it as the reference. The fast way takes the searches of calc/fast/ and puts work side by
// side on a second processor core.
enum class RunWay { Literal, Fast };

// Runs the six stages on the texts as given. The tables are sized by what the texts yield, so
// any text is safe; the counts the lists print are those of the tables, which for checked
// texts are the counts of their checks.
RunOutcome runCalculation(RunInput input, MessageBox &messageBox, RunObserver *observer = nullptr,
                          RunWay way = RunWay::Literal);

} // namespace kubato
