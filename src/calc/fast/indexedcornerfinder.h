#pragma once

// Finds corners through an index of the first entry of each point number, in constant time per
// corner instead of a scan of the point table; a corner is first guessed among the corners found
// lately, which is cheaper still. Its plain twin is ScanningCornerFinder (calc/cornerfinder.h);
// both give the same entries.

#include "calc/cornerfinder.h"
#include "common/fast/numberwalk.h"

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
    using Walk = NumberWalk<PointNumberOf>;

    FirstNumberIndex<PointNumberOf> mIndex;
};

} // namespace kubato
