#include "calc/fast/fastsearches.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/fast/equalchains.h"
#include "calc/fast/indexedcornerfinder.h"
#include "common/fast/textindex.h"

namespace kubato {

namespace {

// The bits of a coordinate as a hash key; 0.0 and -0.0 compare equal, so they hash alike.
std::uint64_t coordinateKey(double v)
{
    return std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v);
}

std::uint64_t planHash(const TPoint &p)
{
    return combineHash(mixBits(coordinateKey(p.y)), coordinateKey(p.x));
}

std::uint64_t triangleHash(const TTriangle &t)
{
    return mixBits((foldNumber(t.p1) * 0x9e3779b97f4a7c15ULL + foldNumber(t.p2)) *
                       0xc2b2ae3d27d4eb4fULL +
                   foldNumber(t.p3));
}

// Points equal in space are equal in plan as well, so the space search goes through the plan
// chains: the few points of a short chain are compared with each other, and only the points
// of long chains are hashed again.
EqualChains spaceChains(const TPointTable &points, const EqualChains &plan)
{
    constexpr std::size_t ShortChain = 8;
    EqualChains space(points.size());
    const auto sameSpace = [&](std::uint32_t a, std::uint32_t b) {
        return points[a].z == points[b].z; // false when z is NaN
    };
    std::vector<std::uint32_t> longChains;
    std::vector<std::uint32_t> chain;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (plan.earlier(i) != 0 || plan.next(i) == NoPartner) {
            continue; // not the first of a chain of two or more
        }
        chain.clear();
        for (std::uint32_t e = static_cast<std::uint32_t>(i); e != NoPartner; e = plan.next(e)) {
            chain.push_back(e);
        }
        if (chain.size() > ShortChain) {
            longChains.insert(longChains.end(), chain.begin(), chain.end());
            continue;
        }
        for (std::size_t a = 0; a < chain.size(); ++a) {
            for (std::size_t b = a + 1; b < chain.size(); ++b) {
                if (sameSpace(chain[a], chain[b])) {
                    space.addPairs(1);
                    if (space.next(chain[a]) == NoPartner) {
                        space.setNext(chain[a], chain[b]);
                    }
                }
            }
        }
    }
    std::sort(longChains.begin(), longChains.end());
    const auto point = [&](std::size_t k) -> const TPoint & { return points[longChains[k]]; };
    const EqualChains among = chainEqualEntries<EqualChains>(
        longChains.size(),
        [&](std::size_t k) { return combineHash(planHash(point(k)), coordinateKey(point(k).z)); },
        [&](std::size_t a, std::size_t b) {
            return point(a).y == point(b).y && point(a).x == point(b).x && point(a).z == point(b).z;
        },
        [&](std::size_t k) { return !std::isnan(point(k).z); });
    space.addPairs(among.pairs());
    for (std::size_t k = 0; k < longChains.size(); ++k) {
        if (among.next(k) != NoPartner) {
            space.setNext(longChains[k], longChains[among.next(k)]);
        }
    }
    return space;
}

// The pairs of equal points that the listings need, in the order of the pairwise visit: while
// the plan listing still lists, every plan pair of a row; after that only the space pairs,
// until the space listing is full too. A row costs one step beyond the pairs it gives.
std::vector<PointPair> listedPointPairs(const TPointTable &points, const EqualChains &plan,
                                        const EqualChains &space, long listLimit)
{
    std::vector<PointPair> listed;
    long planSeen = 0;
    long spaceSeen = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n && (planSeen < listLimit || spaceSeen < listLimit); ++i) {
        // Partners up to this one have been visited as plan pairs in this row.
        std::size_t visitedUpTo = i;
        if (planSeen < listLimit) {
            for (std::uint32_t j = plan.next(i); j != NoPartner; j = plan.next(j)) {
                const bool sameHeight = points[i].z == points[j].z;
                ++planSeen;
                if (sameHeight) {
                    ++spaceSeen;
                }
                listed.push_back({static_cast<long>(i), static_cast<long>(j), sameHeight});
                visitedUpTo = j;
                if (planSeen >= listLimit) {
                    break;
                }
            }
            if (planSeen < listLimit) {
                continue;
            }
        }
        // A space partner is a plan partner as well, so the space chain of a row is part of
        // its plan chain; those visited above are skipped.
        for (std::uint32_t j = space.next(i); j != NoPartner && spaceSeen < listLimit;
             j = space.next(j)) {
            if (j <= visitedUpTo) {
                continue;
            }
            ++spaceSeen;
            listed.push_back({static_cast<long>(i), static_cast<long>(j), true});
        }
    }
    return listed;
}

// Tables too large for the 32-bit entries of the hash slots keep to the plain searches.
bool tooLargeForIndex(std::size_t entries)
{
    return entries > HashSlots::MaxEntries;
}

} // namespace

DuplicatePointFindings FastSearches::findDuplicatePoints(const TPointTable &points, long listLimit,
                                                         SearchProgress &progress) const
{
    if (tooLargeForIndex(points.size())) {
        return ReferenceSearches().findDuplicatePoints(points, listLimit, progress);
    }
    // A NaN equals nothing, so a point with one in the compared coordinates pairs with none.
    const EqualChains plan = chainEqualEntries<EqualChains>(
        points.size(), [&](std::size_t e) { return planHash(points[e]); },
        [&](std::size_t a, std::size_t b) {
            return points[a].y == points[b].y && points[a].x == points[b].x;
        },
        [&](std::size_t e) { return !std::isnan(points[e].y) && !std::isnan(points[e].x); });
    const EqualChains space = spaceChains(points, plan);
    DuplicatePointFindings findings;
    findings.planCount = plan.pairs();
    findings.spaceCount = space.pairs();
    findings.listed = listedPointPairs(points, plan, space, listLimit);
    progress.allRowsDone(static_cast<long>(points.size()));
    return findings;
}

DuplicateTriangleFindings FastSearches::findDuplicateTriangles(const TTriangleTable &triangles,
                                                               long listLimit,
                                                               SearchProgress &progress) const
{
    if (tooLargeForIndex(triangles.size())) {
        return ReferenceSearches().findDuplicateTriangles(triangles, listLimit, progress);
    }
    const EqualLinks equal = chainEqualEntries<EqualLinks>(
        triangles.size(), [&](std::size_t e) { return triangleHash(triangles[e]); },
        [&](std::size_t a, std::size_t b) {
            const TTriangle &s = triangles[a];
            const TTriangle &t = triangles[b];
            return s.p1 == t.p1 && s.p2 == t.p2 && s.p3 == t.p3;
        },
        [](std::size_t) { return true; });

    DuplicateTriangleFindings findings;
    findings.count = equal.pairs();
    long seen = 0;
    for (const EqualLinks::Link &row : equal.links()) {
        if (seen >= listLimit) {
            break;
        }
        for (std::uint32_t j = row.to; j != NoPartner && seen < listLimit; j = equal.next(j)) {
            ++seen;
            findings.listed.push_back({static_cast<long>(row.from), static_cast<long>(j)});
        }
    }
    progress.allRowsDone(static_cast<long>(triangles.size()));
    return findings;
}

std::unique_ptr<CornerFinder> FastSearches::cornerFinder(const TPointTable &points) const
{
    if (tooLargeForIndex(points.size())) {
        return ReferenceSearches().cornerFinder(points);
    }
    return std::make_unique<IndexedCornerFinder>(points);
}

} // namespace kubato
