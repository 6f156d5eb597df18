#pragma once

// The points of a TIN surface by their ids, for the references of its faces.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/fast/textindex.h"
#include "exchange/landxml.h"

namespace kubato {

// Finds a point of a surface by its id. Ids that are whole numbers not much larger than their
// count, as most files write them, are looked up in a plain array: a face's three look-ups then
// cost an access each instead of a hash probe into a table of millions. Other ids go through a
// hash index. The table keeps the surface's address and reads its ids, so the surface must
// stay where it is and keep the points indexed.
class PointIdTable {
public:
    explicit PointIdTable(const LandXmlSurface &surface);

    // How many points were indexed: those the surface had when the table was made.
    std::size_t size() const { return mSize; }

    // The first point that has the id of an earlier one, if any.
    std::optional<std::size_t> repeated() const { return mRepeated; }

    // The point with the id; with a repeated id, one of those that have it.
    std::optional<std::size_t> find(std::string_view id) const;

private:
    struct IdOf {
        const LandXmlSurface *surface;
        std::string_view operator()(std::size_t point) const { return surface->id(point); }
    };

    std::size_t mSize = 0;
    std::optional<std::size_t> mRepeated;
    std::optional<FirstTextIndex<IdOf>> mIndex;
    std::vector<std::uint32_t> mDense; // point index + 1 by whole-number id, 0 for none
};

} // namespace kubato
