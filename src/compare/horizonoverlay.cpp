#include "compare/horizonoverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/textindex.h"

namespace kubato {

namespace {

// Triangles per part of the work: small enough that two threads share a million triangles
// evenly, large enough that handing out a part costs nothing against its work.
constexpr std::uint32_t PartSize = 4096;

// How many triangles a grid cell holds on average. A cell about the size of a triangle keeps
// the candidates of each triangle few while the grid costs little more memory than the
// triangles themselves.
constexpr double TrianglesPerCell = 1.0;

// Triangles looked up this many ahead have their index slots fetched before they are needed:
// the index of a million points lives outside the caches.
constexpr std::size_t LookAhead = 8;

bool before(PlanPoint a, PlanPoint b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

} // namespace

HorizonOverlay::HorizonOverlay(const TPointTable &points, const TTriangleTable &triangles,
                               const TCalcParams &params, CalcCase calcCase, double kobhVol)
    : mKOBHVol(kobhVol)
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
    std::vector<Triangle> upperFound;
    std::vector<Triangle> lowerFound;
    collect(points, triangles, upperFound, lowerFound);
    keepTriangles(upperFound, mUpper);
    keepTriangles(lowerFound, mLower);
    makeGrid();
    fillCells(mUpper);
    fillCells(mLower);
    for (Mesh *mesh : {&mUpper, &mLower}) {
        const auto count = static_cast<std::uint32_t>(mesh->triangles.size());
        for (std::uint32_t begin = 0; begin < count; begin += PartSize) {
            mParts.push_back({mesh == &mUpper, begin, std::min(count, begin + PartSize)});
        }
    }
}

void HorizonOverlay::collect(const TPointTable &points, const TTriangleTable &triangles,
                             std::vector<Triangle> &upperFound, std::vector<Triangle> &lowerFound)
{
    const auto numberOf = [&points](std::size_t e) -> const PointNumber & {
        return points[e].number;
    };
    using Index = FirstTextIndex<decltype(numberOf)>;
    const Index index(points.size(), numberOf);
    const auto wantsUpper = [&](const TTriangle &t) {
        return !mUpper.side.level && t.kz == mUpper.side.kz;
    };
    const auto wantsLower = [&](const TTriangle &t) {
        return !mLower.side.level && t.kz == mLower.side.kz;
    };

    double minY = 0;
    double minX = 0;
    bool anyFound = false;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (i + LookAhead < triangles.size()) {
            const TTriangle &ahead = triangles[i + LookAhead];
            if (wantsUpper(ahead) || wantsLower(ahead)) {
                for (const PointNumber *p : {&ahead.p1, &ahead.p2, &ahead.p3}) {
                    index.prefetch(Index::hashOf(*p));
                }
            }
        }
        const TTriangle &t = triangles[i];
        const bool upper = wantsUpper(t);
        const bool lower = wantsLower(t);
        if (!upper && !lower) {
            continue;
        }
        Triangle corners{};
        bool complete = true;
        std::size_t k = 0;
        for (const PointNumber *p : {&t.p1, &t.p2, &t.p3}) {
            const std::optional<std::size_t> entry = index.find(*p);
            complete = complete && entry.has_value();
            corners[k++] = entry ? static_cast<std::uint32_t>(*entry) : 0;
        }
        if (!complete) {
            mUpper.missing += upper ? 1 : 0;
            mLower.missing += lower ? 1 : 0;
            continue;
        }
        for (const std::uint32_t c : corners) {
            const TPoint &p = points[c];
            minY = anyFound ? std::min(minY, p.y) : p.y;
            minX = anyFound ? std::min(minX, p.x) : p.x;
            anyFound = true;
        }
        if (upper) {
            upperFound.push_back(corners);
        }
        if (lower) {
            lowerFound.push_back(corners);
        }
    }
    mUpper.found = static_cast<long>(upperFound.size());
    mLower.found = static_cast<long>(lowerFound.size());

    // Survey coordinates lie near millions of metres, where a double resolves a few
    // nanometres; relative to a corner of the data the differences are exact for points within
    // a factor of two of it, and every product of two of them keeps its digits.
    mOrigin = {minY, minX};
    mCorners.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        mCorners[i] = {{points[i].y - mOrigin.y, points[i].x - mOrigin.x}, points[i].z};
    }
}

void HorizonOverlay::keepTriangles(std::vector<Triangle> &found, Mesh &mesh) const
{
    mesh.triangles.reserve(found.size());
    for (Triangle t : found) {
        const double turn =
            planOrientation(mCorners[t[0]].plan, mCorners[t[1]].plan, mCorners[t[2]].plan);
        if (turn == 0) {
            continue;
        }
        if (turn < 0) {
            std::swap(t[1], t[2]);
        }
        // The same corners written in another order or turn give the same triangle.
        std::size_t first = 0;
        for (std::size_t k = 1; k < 3; ++k) {
            if (before(mCorners[t[k]].plan, mCorners[t[first]].plan)) {
                first = k;
            }
        }
        std::rotate(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(first), t.end());
        mesh.triangles.push_back(t);
    }
    found = {};
}

void HorizonOverlay::makeGrid()
{
    bool any = false;
    for (const Mesh *mesh : {&mUpper, &mLower}) {
        for (const Triangle &t : mesh->triangles) {
            const Box b = boxOf(t);
            if (!any) {
                mBounds = b;
                any = true;
            }
            mBounds.minY = std::min(mBounds.minY, b.minY);
            mBounds.maxY = std::max(mBounds.maxY, b.maxY);
            mBounds.minX = std::min(mBounds.minX, b.minX);
            mBounds.maxX = std::max(mBounds.maxX, b.maxX);
        }
    }
    if (!any) {
        return;
    }
    // Every kept triangle has an area, so the bounds have extent in both directions.
    const double height = mBounds.maxY - mBounds.minY;
    const double width = mBounds.maxX - mBounds.minX;
    const double most = std::max(
        1.0, static_cast<double>(std::max(mUpper.triangles.size(), mLower.triangles.size())) /
                 TrianglesPerCell);
    const double cellSize = std::sqrt(height * width / most);
    const auto cellsAlong = [&](double extent) {
        return static_cast<std::uint32_t>(std::clamp(std::ceil(extent / cellSize), 1.0, most));
    };
    mCellsY = cellsAlong(height);
    mCellsX = cellsAlong(width);
    mCellsPerY = mCellsY / height;
    mCellsPerX = mCellsX / width;
}

void HorizonOverlay::fillCells(Mesh &mesh) const
{
    if (mesh.triangles.empty()) {
        return;
    }
    const std::size_t cells = std::size_t{mCellsY} * mCellsX;
    mesh.cellStart.assign(cells + 1, 0);
    std::vector<CellRange> ranges(mesh.triangles.size());
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        ranges[i] = cellsOf(boxOf(mesh.triangles[i]));
        for (std::uint32_t y = ranges[i].y0; y <= ranges[i].y1; ++y) {
            for (std::uint32_t x = ranges[i].x0; x <= ranges[i].x1; ++x) {
                ++mesh.cellStart[std::size_t{y} * mCellsX + x + 1];
            }
        }
    }
    for (std::size_t c = 0; c < cells; ++c) {
        mesh.cellStart[c + 1] += mesh.cellStart[c];
    }
    mesh.cellEntries.resize(mesh.cellStart[cells]);
    std::vector<std::uint32_t> next(mesh.cellStart.begin(), mesh.cellStart.end() - 1);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        for (std::uint32_t y = ranges[i].y0; y <= ranges[i].y1; ++y) {
            for (std::uint32_t x = ranges[i].x0; x <= ranges[i].x1; ++x) {
                mesh.cellEntries[next[std::size_t{y} * mCellsX + x]++] =
                    static_cast<std::uint32_t>(i);
            }
        }
    }
}

PlanTriangle HorizonOverlay::planOf(const Triangle &t) const
{
    return {mCorners[t[0]].plan, mCorners[t[1]].plan, mCorners[t[2]].plan};
}

HeightPlane HorizonOverlay::planeOf(const Triangle &t, double dz) const
{
    return heightPlane(planOf(t),
                       {mCorners[t[0]].z + dz, mCorners[t[1]].z + dz, mCorners[t[2]].z + dz});
}

HorizonOverlay::Box HorizonOverlay::boxOf(const Triangle &t) const
{
    const PlanPoint a = mCorners[t[0]].plan;
    const PlanPoint b = mCorners[t[1]].plan;
    const PlanPoint c = mCorners[t[2]].plan;
    return {std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), std::min({a.x, b.x, c.x}),
            std::max({a.x, b.x, c.x})};
}

std::uint32_t HorizonOverlay::cellY(double y) const
{
    const double cell = (y - mBounds.minY) * mCellsPerY;
    return cell < mCellsY ? static_cast<std::uint32_t>(cell) : mCellsY - 1;
}

std::uint32_t HorizonOverlay::cellX(double x) const
{
    const double cell = (x - mBounds.minX) * mCellsPerX;
    return cell < mCellsX ? static_cast<std::uint32_t>(cell) : mCellsX - 1;
}

HorizonOverlay::CellRange HorizonOverlay::cellsOf(const Box &box) const
{
    return {cellY(box.minY), cellY(box.maxY), cellX(box.minX), cellX(box.maxX)};
}

template <class Fn>
void HorizonOverlay::visitCandidates(const Mesh &mesh, const Box &box, Fn fn) const
{
    if (mesh.triangles.empty()) {
        return;
    }
    const CellRange range = cellsOf(box);
    for (std::uint32_t y = range.y0; y <= range.y1; ++y) {
        for (std::uint32_t x = range.x0; x <= range.x1; ++x) {
            const std::size_t cell = std::size_t{y} * mCellsX + x;
            for (std::uint32_t e = mesh.cellStart[cell]; e < mesh.cellStart[cell + 1]; ++e) {
                const std::uint32_t j = mesh.cellEntries[e];
                const Box other = boxOf(mesh.triangles[j]);
                // Boxes that only touch hold triangles whose insides cannot meet.
                if (!(other.minY < box.maxY && box.minY < other.maxY && other.minX < box.maxX &&
                      box.minX < other.maxX)) {
                    continue;
                }
                if (std::max(range.y0, cellY(other.minY)) != y ||
                    std::max(range.x0, cellX(other.minX)) != x) {
                    continue;
                }
                fn(j);
            }
        }
    }
}

void HorizonOverlay::addTriangle(const Mesh &mesh, const Mesh &other, std::uint32_t index,
                                 OverlaySums &sums) const
{
    const bool upper = &mesh == &mUpper;
    const Triangle &t = mesh.triangles[index];
    const PlanTriangle plan = planOf(t);
    const double dz = mesh.side.height;
    const double area = planArea(plan);
    const double meanHeight = (mCorners[t[0]].z + mCorners[t[1]].z + mCorners[t[2]].z) / 3.0;
    (upper ? sums.upperArea : sums.lowerArea).add(area);
    (upper ? sums.upperVolume : sums.lowerVolume).add(area * (meanHeight + dz - mKOBHVol));

    const Box box = boxOf(t);
    CompensatedSum &twice = upper ? sums.upperTwice : sums.lowerTwice;
    PlanPolygon part;
    visitCandidates(mesh, box, [&](std::uint32_t j) {
        if (j > index && commonPart(plan, planOf(mesh.triangles[j]), part)) {
            twice.add(planArea(part));
        }
    });

    const HeightPlane plane = planeOf(t, dz);
    if (other.side.level) {
        part.count = 0;
        for (const PlanPoint &p : plan) {
            part.push(p);
        }
        const HeightPlane level = levelPlane(other.side.height);
        sums.addPiece(part, upper ? plane : level, upper ? level : plane, mKOBHVol);
    } else if (upper) {
        visitCandidates(other, box, [&](std::uint32_t j) {
            if (commonPart(plan, planOf(other.triangles[j]), part)) {
                sums.addPiece(part, plane, planeOf(other.triangles[j], other.side.height),
                              mKOBHVol);
            }
        });
    }
}

OverlaySums HorizonOverlay::part(std::size_t i) const
{
    const Part &p = mParts[i];
    const Mesh &mesh = p.upper ? mUpper : mLower;
    const Mesh &other = p.upper ? mLower : mUpper;
    OverlaySums sums;
    for (std::uint32_t t = p.begin; t < p.end; ++t) {
        addTriangle(mesh, other, t, sums);
    }
    return sums;
}

} // namespace kubato
