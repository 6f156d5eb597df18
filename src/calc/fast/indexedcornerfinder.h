#pragma once

// Finds corners through an index of the first entry of each point number, in constant time per
// corner instead of a scan of the point table; a corner is first guessed among the corners found
// lately, which is cheaper still. Its plain twin is ScanningCornerFinder (calc/cornerfinder.h);
// both give the same entries.

#include <vector>

#include "calc/cornerfinder.h"
#include "common/textindex.h"

namespace kubato {

class IndexedCornerFinder final : public CornerFinder {
public:
    explicit IndexedCornerFinder(const TPointTable &points);
    void find(std::span<const TTriangle> triangles,
              std::span<CornerEntries> entries) const override;

private:
    struct PointNumberOf {
        const TPointTable *points;
        const PointNumber &operator()(std::size_t e) const { return (*points)[e].number; }
    };
    using Index = FirstTextIndex<PointNumberOf>;

    const TPointTable &mPoints;
    // Whether each entry is the first with its number; filled by the index as it is built.
    std::vector<bool> mFirst;
    Index mIndex;
};

} // namespace kubato
