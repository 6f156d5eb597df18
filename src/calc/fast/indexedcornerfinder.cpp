/*
 * Resolves each triangle's three corner numbers to point-table entries through an index built once
 * in the constructor, writing -1 for any corner the index does not hold.
 */
#include "calc/fast/indexedcornerfinder.h"

#include <array>
#include <optional>

namespace kubato {

IndexedCornerFinder::IndexedCornerFinder(const TPointTable &points)
    : mIndex(points.size(), PointNumberOf{&points})
{}

void IndexedCornerFinder::find(std::span<const TTriangle> triangles,
                               std::span<CornerEntries> entries) const
{
    NumberWalk walk(mIndex);
    for (std::size_t v = 0; v < triangles.size(); ++v) {
        // When lookups miss often, the numbers of the triangle Lookahead places ahead are
        // prefetched, so they are already loaded when that triangle is reached.
        if (walk.missesOften() && v + Walk::Lookahead < triangles.size()) {
            const TTriangle &ahead = triangles[v + Walk::Lookahead];
            for (const PointNumber *number : {&ahead.p1, &ahead.p2, &ahead.p3}) {
                walk.prefetch(*number);
            }
        }
        const TTriangle &t = triangles[v];
        const std::array<const PointNumber *, 3> numbers{&t.p1, &t.p2, &t.p3};
        for (std::size_t c = 0; c < 3; ++c) {
            const std::optional<std::size_t> e = walk.find(*numbers[c]);
            entries[v][c] = e ? static_cast<long>(*e) : -1;
        }
    }
}

} // namespace kubato
