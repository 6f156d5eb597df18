#pragma once

// The three searches of a run that, in their literal form, compare all pairs of points, all
// pairs of triangles, or scan the point table once per triangle. They sit behind this seam so
// that a faster implementation (calc/fast/) can run the same stages and be compared, finding
// for finding, with the literal one, which stays the reference.

#include <memory>
#include <vector>

#include "calc/cornerfinder.h"
#include "calc/pointtable.h"
#include "calc/searchprogress.h"
#include "calc/triangletable.h"

namespace kubato {

// Two points at one place in plan (equal y and x), first < second; sameHeight when z is
// equal as well. Equality is exact equality of the stored values.
struct PointPair {
    long first = 0;
    long second = 0;
    bool sameHeight = false;
    bool operator==(const PointPair &) const = default;
};

struct DuplicatePointFindings {
    long planCount = 0;  // pairs with equal y and x
    long spaceCount = 0; // pairs with equal y, x and z
    // The pairs in the order of the pairwise visit (first ascending, then second ascending)
    // as far as a listing with the given limit writes or cuts off for them: every plan pair
    // up to the limit-th, and beyond it the pairs whose space count is still at most the limit.
    std::vector<PointPair> listed;
    bool operator==(const DuplicatePointFindings &) const = default;
};

// Two triangles with the same three point texts position by position, first < second.
struct TrianglePair {
    long first = 0;
    long second = 0;
    bool operator==(const TrianglePair &) const = default;
};

struct DuplicateTriangleFindings {
    long count = 0;
    // The first pairs in the order of the pairwise visit, at most as many as the limit.
    std::vector<TrianglePair> listed;
    bool operator==(const DuplicateTriangleFindings &) const = default;
};

class RunSearches {
public:
    virtual ~RunSearches() = default;
    virtual DuplicatePointFindings findDuplicatePoints(const TPointTable &points, long listLimit,
                                                       SearchProgress &progress) const = 0;
    // The triangles' corners must be in text order already: they are compared position by
    // position.
    virtual DuplicateTriangleFindings findDuplicateTriangles(const TTriangleTable &triangles,
                                                             long listLimit,
                                                             SearchProgress &progress) const = 0;
    // The finder refers to points, which must outlive it.
    virtual std::unique_ptr<CornerFinder> cornerFinder(const TPointTable &points) const = 0;
};

// The literal searches: every pair visited, every look-up a scan from the table's start.
class ReferenceSearches final : public RunSearches {
public:
    DuplicatePointFindings findDuplicatePoints(const TPointTable &points, long listLimit,
                                               SearchProgress &progress) const override;
    DuplicateTriangleFindings findDuplicateTriangles(const TTriangleTable &triangles,
                                                     long listLimit,
                                                     SearchProgress &progress) const override;
    std::unique_ptr<CornerFinder> cornerFinder(const TPointTable &points) const override;
};

} // namespace kubato
