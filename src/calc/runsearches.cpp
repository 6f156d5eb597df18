/*
 * Gives the reference form of the run's searches. Duplicate points and duplicate triangles are
 * each found by visiting every pair i < j in index order, and progress is told after each first
 * index. The corner finder is a ScanningCornerFinder over the given points.
 */
#include "calc/runsearches.h"

namespace kubato {

DuplicatePointFindings ReferenceSearches::findDuplicatePoints(const TPointTable &points,
                                                              long listLimit,
                                                              SearchProgress &progress) const
{
    DuplicatePointFindings findings;
    const long n = static_cast<long>(points.size());
    // Only rows 0 to n - 2 have a later partner. With an empty or one-entry table, n - 1 is at
    // most 0, so no pair is visited and no progress is told.
    for (long i = 0; i < n - 1; ++i) {
        const TPoint &a = points[static_cast<std::size_t>(i)];
        for (long j = i + 1; j < n; ++j) {
            const TPoint &b = points[static_cast<std::size_t>(j)];
            // Plan equality comes first. z only decides sameHeight, so a pair that differs in z
            // still counts as a plan pair.
            if (a.y != b.y || a.x != b.x) {
                continue;
            }
            ++findings.planCount;
            const bool sameHeight = a.z == b.z;
            if (sameHeight) {
                ++findings.spaceCount;
            }
            // Example with limit 2: the third plan pair is listed only if it is also a space pair
            // and at most the second one. So space pairs up to the limit are kept after the plan
            // pairs have run past it.
            if (findings.planCount <= listLimit ||
                (sameHeight && findings.spaceCount <= listLimit)) {
                findings.listed.push_back({i, j, sameHeight});
            }
        }
        // Told once per row, 0 to n - 2, the sequence the default allRowsDone replays.
        progress.rowDone(i);
    }
    return findings;
}

DuplicateTriangleFindings ReferenceSearches::findDuplicateTriangles(const TTriangleTable &triangles,
                                                                    long listLimit,
                                                                    SearchProgress &progress) const
{
    DuplicateTriangleFindings findings;
    const long n = static_cast<long>(triangles.size());
    for (long i = 0; i < n - 1; ++i) {
        const TTriangle &a = triangles[static_cast<std::size_t>(i)];
        for (long j = i + 1; j < n; ++j) {
            const TTriangle &b = triangles[static_cast<std::size_t>(j)];
            // The corners are compared position by position, so only triangles whose corners share
            // one order are found.
            if (a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3) {
                ++findings.count;
                // Counting goes on past the limit; only the listing stops.
                if (findings.count <= listLimit) {
                    findings.listed.push_back({i, j});
                }
            }
        }
        progress.rowDone(i);
    }
    return findings;
}

std::unique_ptr<CornerFinder> ReferenceSearches::cornerFinder(const TPointTable &points) const
{
    return std::make_unique<ScanningCornerFinder>(points);
}

} // namespace kubato
