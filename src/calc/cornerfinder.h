#pragma once

// The corner look-up of stage 6: for each corner of a triangle, the first entry of the point
// table with its number.

#include <array>
#include <span>

#include "calc/pointtable.h"
#include "calc/triangletable.h"

namespace kubato {

// Index of the first point-table entry with the number of each corner (p1, p2, p3), or -1.
using CornerEntries = std::array<long, 3>;

// Looks up corners in one point table, which must outlive the finder.
class CornerFinder {
public:
    virtual ~CornerFinder() = default;
    // entries[v] for triangles[v]; both spans have the same size. Answering changes nothing,
    // so calls for different triangles may go on side by side on different threads.
    virtual void find(std::span<const TTriangle> triangles,
                      std::span<CornerEntries> entries) const = 0;
};

// The literal look-up: a scan from the table's start for every triangle.
class ScanningCornerFinder final : public CornerFinder {
public:
    explicit ScanningCornerFinder(const TPointTable &points) : mPoints(points) {}
    void find(std::span<const TTriangle> triangles,
              std::span<CornerEntries> entries) const override;

private:
    const TPointTable &mPoints;
};

} // namespace kubato
