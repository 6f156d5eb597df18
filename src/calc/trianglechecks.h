#pragma once

// Stages 3 to 5 of a run: the triangle counts of the upper and lower horizon, the canonical
// order of every triangle's corners, and the duplicate triangles.

#include <memory>
#include <string_view>

#include "calc/runobserver.h"
#include "calc/runsearches.h"
#include "calc/triangletable.h"
#include "common/textlist.h"
#include "input/controlvalues.h"

namespace kubato {

struct HorizonCounts {
    long upper = 0;
    long lower = 0;
};

// Divides the triangles into the upper and the lower horizon by the entered KZ values alone;
// upperCount is the index of the last change to a different positive KZ (triangle table fill).
HorizonCounts horizonCounts(long triangleCount, long upperCount, std::int32_t kzo,
                            std::int32_t kzu);

// Stage 3: the counts and their protocol lines.
void countHorizons(const TriangleTableFill &fill, const TCalcParams &params, TextList &protocol,
                   StatusLine &status);

// Point numbers compare as texts, byte by byte as unsigned codes; a prefix sorts first. So
// "10" sorts before "9", and "007" and "7" are different points.
inline bool sortsBefore(std::string_view a, std::string_view b)
{
    return a.compare(b) < 0;
}

// Stage 4: brings p1, p2, p3 of every triangle into text order. The sorting tells nothing, so
// that it can go on beside stage 2; showSortingStage shows the stage's status text in its turn.
void SortTrianglePoints(TTriangleTable &triangles);
void showSortingStage(StatusLine &status);
// The table with every triangle's corners in stage 4's order, shared and left unchanged from
// then on: sorted once, it serves the run and whatever else reads the job.
std::shared_ptr<const TriangleTableFill> sortedTriangleTable(TriangleTableFill fill);

// Stage 5: the pairs of triangles with the same three points and their count. The search tells
// nothing, so that it can go on beside stage 2; reportDuplicateTriangles shows the stage's
// status texts in its turn (the progress as the search would have told it) and lists the pairs.
DuplicateTriangleFindings FindDuplicateTriangles(const TTriangleTable &triangles,
                                                 const RunSearches &searches);
void reportDuplicateTriangles(const TTriangleTable &triangles,
                              const DuplicateTriangleFindings &findings, TextList &protocol,
                              StatusLine &status);

} // namespace kubato
