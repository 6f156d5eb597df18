#pragma once

// Stage 6 of a run: the prism of every triangle between the triangle and the level reference
// plane at KOBHVol, the findings of the corner look-up and of the control values, and the
// prism lines of the result list. The findings are worked out by a source (calc/prismfindings.h);
// the stage reports them as lines.

#include "calc/prismfindings.h"
#include "calc/prismsink.h"
#include "calc/resultlist.h"
#include "calc/runobserver.h"
#include "common/textlist.h"

namespace kubato {

// What stage 6 leaves for the end of the run.
struct PrismStageResult {
    THorizonSums SectionSums;
    THorizonSums FirstSums;
    int CurrentKZ = 0;
    bool CoordMissing = false;
};

// Reports the findings of every triangle of input.triangles, taken from findings in table
// order: the sums and sections of the result list with its prism lines, the listings of
// missing corners and exceeded control values in the protocol list, and the progress texts.
// Every prism that counts in the sums also goes to prisms, if given.
PrismStageResult ComputePrisms(const PrismStageInput &input, PrismFindingSource &findings,
                               ResultListWriter &writer, TextList &protocol, TextList &result,
                               StatusLine &status, PrismSink *prisms = nullptr);

} // namespace kubato
