/*
 * Finds a triangle corner's point by its number, either through a hash index of first occurrences
 * or by scanning the table.
 */
#include "graphic/pointlookup.h"

namespace kubato {

std::optional<std::size_t> findPointLinear(std::span<const GraphicPoint> points,
                                           std::string_view number)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].number == number) {
            return i;
        }
    }
    return std::nullopt;
}

PointLookup::PointLookup(std::span<const GraphicPoint> points) : mPoints(points)
{
    // A table larger than HashSlots::MaxEntries gets no index, and find then scans it linearly,
    // giving the same answer more slowly.
    if (points.size() <= HashSlots::MaxEntries) {
        mIndex.emplace(points.size(), NumberOf{points});
    }
}

std::optional<std::size_t> PointLookup::find(const PointNumber &number) const
{
    if (mIndex) {
        return mIndex->find(number);
    }
    return findPointLinear(mPoints, number);
}

PointLookup::Walk::Walk(const PointLookup &lookup) : mLookup(lookup)
{
    if (lookup.mIndex) {
        mWalk.emplace(*lookup.mIndex);
    }
}

std::optional<std::size_t> PointLookup::Walk::find(const PointNumber &number)
{
    if (mWalk) {
        return mWalk->find(number);
    }
    // Without an index there is no walk, so each corner goes through the lookup's linear scan.
    return mLookup.find(number);
}

} // namespace kubato
