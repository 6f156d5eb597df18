/*
 * For each triangle, scans the point table from its start and records, for each corner, the index
 * of the first entry with its number, or -1.
 */
#include "calc/cornerfinder.h"

namespace kubato {

void ScanningCornerFinder::find(std::span<const TTriangle> triangles,
                                std::span<CornerEntries> entries) const
{
    for (std::size_t v = 0; v < triangles.size(); ++v) {
        const TTriangle &triangle = triangles[v];
        const PointNumber *const corners[3] = {&triangle.p1, &triangle.p2, &triangle.p3};
        CornerEntries found = {-1, -1, -1};
        int missing = 3;
        // The scan stops once all three corners are found; corners 7, 9, 7 matched by entry 4 give
        // {4, -1, 4} with one still missing.
        for (std::size_t e = 0; e < mPoints.size() && missing > 0; ++e) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (found[c] < 0 && mPoints[e].number == *corners[c]) {
                    found[c] = static_cast<long>(e);
                    --missing;
                }
            }
        }
        entries[v] = found;
    }
}

} // namespace kubato
