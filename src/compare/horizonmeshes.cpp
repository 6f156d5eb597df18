#include "compare/horizonmeshes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/fast/concurrency.h"
#include "common/fast/largememory.h"
#include "common/fast/textindex.h"

namespace kubato {

namespace {

bool before(PlanPoint a, PlanPoint b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

} // namespace

HorizonMeshes::HorizonMeshes(const TPointTable &points, const TTriangleTable &triangles,
                             const TCalcParams &params, CalcCase calcCase)
    : mPoints(points)
{
    switch (calcCase) {
    case 1:
        mUpper.side = {params.KZO, false, params.ZDZO};
        mLower.side = {params.KZU, false, params.ZDZU};
        break;
    case 2:
        mUpper.side = {params.KZO, false, params.ZDZO};
        mLower.side = {0, true, params.ZDZU};
        break;
    case 3:
        mUpper.side = {0, true, params.ZDZO};
        mLower.side = {params.KZU, false, params.ZDZU};
        break;
    default:
        return;
    }
    collect(points, triangles);
    sideBySide([&] { keepTriangles(mLower); }, [&] { keepTriangles(mUpper); });
}

void HorizonMeshes::collect(const TPointTable &points, const TTriangleTable &triangles)
{
    const auto wants = [](const Mesh &mesh, const TTriangle &t) {
        return !mesh.side.level && t.kz == mesh.side.kz;
    };
    // The triangle table is looked up in two halves side by side. Each half writes its
    // triangles where the count of the wanted triangles before it puts them, so the meshes
    // keep the order of the text; a triangle with a corner not found keeps the corners 0, 0,
    // 0, which enclose no area and drop out with the triangles without area.
    struct Half {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t upperAt = 0;
        std::size_t lowerAt = 0;
        long upperMissing = 0;
        long lowerMissing = 0;
        bool anyFound = false;
        PlanPoint lowest{};
    };
    std::array<Half, 2> halves;
    halves[0].end = triangles.size() / 2;
    halves[1].begin = halves[0].end;
    halves[1].end = triangles.size();
    std::size_t upperCount = 0;
    std::size_t lowerCount = 0;
    const auto count = [&] {
        for (Half &h : halves) {
            h.upperAt = upperCount;
            h.lowerAt = lowerCount;
            for (std::size_t i = h.begin; i < h.end; ++i) {
                upperCount += wants(mUpper, triangles[i]) ? 1 : 0;
                lowerCount += wants(mLower, triangles[i]) ? 1 : 0;
            }
        }
        reserveLarge(mUpper.triangles, upperCount, upperCount);
        mUpper.triangles.resize(upperCount);
        reserveLarge(mLower.triangles, lowerCount, lowerCount);
        mLower.triangles.resize(lowerCount);
    };

    // The index of the point numbers is made while the triangles are counted.
    const auto numberOf = [&points](std::size_t e) -> const PointNumber & {
        return points[e].number;
    };
    using Index = FirstTextIndex<decltype(numberOf)>;
    std::vector<bool> firsts;
    std::optional<Index> madeIndex;
    sideBySide([&] { madeIndex.emplace(points.size(), numberOf, &firsts); }, count);
    const Index &index = *madeIndex;
    const auto lookUp = [&](Half &h) {
        // A mesh names its corners again and again in triangles that stand next to each other
        // in the text, and a survey lists neighbouring points one after the other: the corners
        // of the last two triangles, and the entries after them, are asked before the index.
        // A guess counts only where it is the first entry with its number, as the index's
        // answer would be.
        std::array<std::uint32_t, 6> recent{};
        std::size_t recentCount = 0;
        const auto find = [&](const PointNumber &number) -> std::optional<std::uint32_t> {
            for (std::size_t r = 0; r < recentCount; ++r) {
                if (points[recent[r]].number == number) {
                    return recent[r];
                }
            }
            for (std::size_t r = 0; r < recentCount; ++r) {
                const std::size_t next = recent[r] + std::size_t{1};
                if (next < points.size() && firsts[next] && points[next].number == number) {
                    return static_cast<std::uint32_t>(next);
                }
            }
            const std::optional<std::size_t> entry = index.find(number);
            return entry ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*entry))
                         : std::nullopt;
        };
        for (std::size_t i = h.begin; i < h.end; ++i) {
            const TTriangle &t = triangles[i];
            const bool upper = wants(mUpper, t);
            const bool lower = wants(mLower, t);
            if (!upper && !lower) {
                continue;
            }
            Triangle corners{};
            bool complete = true;
            std::size_t k = 0;
            for (const PointNumber *p : {&t.p1, &t.p2, &t.p3}) {
                const std::optional<std::uint32_t> entry = find(*p);
                complete = complete && entry.has_value();
                corners[k++] = entry.value_or(0);
            }
            if (complete) {
                for (const std::uint32_t c : corners) {
                    const TPoint &p = points[c];
                    h.lowest.y = h.anyFound ? std::min(h.lowest.y, p.y) : p.y;
                    h.lowest.x = h.anyFound ? std::min(h.lowest.x, p.x) : p.x;
                    h.anyFound = true;
                }
                std::copy(recent.begin(), recent.begin() + 3, recent.begin() + 3);
                std::copy(corners.begin(), corners.end(), recent.begin());
                recentCount = std::min<std::size_t>(recentCount + 3, recent.size());
            } else {
                corners = {};
                h.upperMissing += upper ? 1 : 0;
                h.lowerMissing += lower ? 1 : 0;
            }
            if (upper) {
                mUpper.triangles[h.upperAt++] = corners;
            }
            if (lower) {
                mLower.triangles[h.lowerAt++] = corners;
            }
        }
    };
    sideBySide([&] { lookUp(halves[1]); }, [&] { lookUp(halves[0]); });

    bool anyFound = false;
    for (const Half &h : halves) {
        mUpper.missing += h.upperMissing;
        mLower.missing += h.lowerMissing;
        if (h.anyFound) {
            mOrigin.y = anyFound ? std::min(mOrigin.y, h.lowest.y) : h.lowest.y;
            mOrigin.x = anyFound ? std::min(mOrigin.x, h.lowest.x) : h.lowest.x;
            anyFound = true;
        }
    }
    mUpper.found = static_cast<long>(upperCount) - mUpper.missing;
    mLower.found = static_cast<long>(lowerCount) - mLower.missing;
}

void HorizonMeshes::keepTriangles(Mesh &mesh) const
{
    std::size_t kept = 0;
    for (Triangle t : mesh.triangles) {
        const double turn = planOrientation(planOf(t[0]), planOf(t[1]), planOf(t[2]));
        if (turn == 0) {
            continue;
        }
        if (turn < 0) {
            std::swap(t[1], t[2]);
        }
        // The same corners written in another order or turn give the same triangle.
        std::size_t first = 0;
        for (std::size_t k = 1; k < 3; ++k) {
            if (before(planOf(t[k]), planOf(t[first]))) {
                first = k;
            }
        }
        std::rotate(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(first), t.end());
        mesh.triangles[kept++] = t;
        const Box b = boxOf(planOf(t));
        mesh.bounds =
            kept == 1 ? b
                      : Box{std::min(mesh.bounds.minY, b.minY), std::max(mesh.bounds.maxY, b.maxY),
                            std::min(mesh.bounds.minX, b.minX), std::max(mesh.bounds.maxX, b.maxX)};
    }
    mesh.triangles.resize(kept);
}

PlanPoint HorizonMeshes::planOf(std::uint32_t point) const
{
    // Survey coordinates lie near millions of metres, where a double resolves a few
    // nanometres; relative to the lowest corner of the data the differences are exact for
    // points within a factor of two of it, and products of two of them keep their digits.
    return {mPoints[point].y - mOrigin.y, mPoints[point].x - mOrigin.x};
}

PlanTriangle HorizonMeshes::planOf(const Triangle &t) const
{
    return {planOf(t[0]), planOf(t[1]), planOf(t[2])};
}

HeightPlane HorizonMeshes::planeOf(const Triangle &t, double dz) const
{
    return heightPlane(planOf(t),
                       {mPoints[t[0]].z + dz, mPoints[t[1]].z + dz, mPoints[t[2]].z + dz});
}

HorizonMeshes::Box HorizonMeshes::boxOf(const PlanTriangle &t)
{
    return {std::min({t[0].y, t[1].y, t[2].y}), std::max({t[0].y, t[1].y, t[2].y}),
            std::min({t[0].x, t[1].x, t[2].x}), std::max({t[0].x, t[1].x, t[2].x})};
}

} // namespace kubato
