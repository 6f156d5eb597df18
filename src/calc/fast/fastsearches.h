#pragma once

// The searches of a run for large jobs: equal points and equal triangles are grouped by
// hashing (equalchains.h), and corners are found through an index of the first entry of each
// point number (indexedcornerfinder.h). The findings come out as those of the plain twin,
// ReferenceSearches (calc/runsearches.h), give them: the same counts, the same pairs in the
// order of the pairwise visit, and the progress of every row, so the protocol list and the
// status texts of a run do not tell the two apart. Time and memory grow linearly with the
// tables.

#include "calc/runsearches.h"

namespace kubato {

class FastSearches final : public RunSearches {
public:
    DuplicatePointFindings findDuplicatePoints(const TPointTable &points, long listLimit,
                                               SearchProgress &progress) const override;
    DuplicateTriangleFindings findDuplicateTriangles(const TTriangleTable &triangles,
                                                     long listLimit,
                                                     SearchProgress &progress) const override;
    std::unique_ptr<CornerFinder> cornerFinder(const TPointTable &points) const override;
};

} // namespace kubato
