#include "compare/horizonoverlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/largememory.h"
#include "common/textindex.h"
#include "compare/sidebyside.h"

namespace kubato {

namespace {

// Entries of the grid per part of the work: small enough that two threads share a million
// triangles evenly, large enough that handing out a part costs nothing against its work.
constexpr std::size_t PartEntries = 16384;

// How many triangles of the larger horizon a grid cell holds on average. Every pair of
// triangles that reach into a cell has its boxes compared there, and every triangle is
// loaded once in each cell it reaches into: smaller cells hold fewer pairs but load each
// triangle more often. About four triangles a cell balance the two on an even mesh.
constexpr double TrianglesPerCell = 4.0;

// A grid entry is a triangle's index shifted past the two bits that tell a cell in the first
// row and first column of the triangle's cells.
constexpr std::uint32_t FirstRow = 2;
constexpr std::uint32_t FirstColumn = 1;
constexpr std::uint32_t FirstCell = FirstRow | FirstColumn;

bool before(PlanPoint a, PlanPoint b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// Whether the cell in hand is the first one that the boxes of two triangles share: the cell
// in the later of their first rows and the later of their first columns. The cell in hand
// lies in both boxes' cells, so it is that cell when it is in the first row of one of them
// and in the first column of one of them. Each pair is thus taken in one cell only.
bool firstSharedCell(std::uint32_t a, std::uint32_t b)
{
    return ((a | b) & FirstCell) == FirstCell;
}

} // namespace

HorizonOverlay::HorizonOverlay(const TPointTable &points, const TTriangleTable &triangles,
                               const TCalcParams &params, CalcCase calcCase, double kobhVol)
    : mKOBHVol(kobhVol), mPoints(points)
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
    makeGrid();
    sideBySide([&] { fillCells(mLower); }, [&] { fillCells(mUpper); });
    makeParts();
}

void HorizonOverlay::collect(const TPointTable &points, const TTriangleTable &triangles)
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

void HorizonOverlay::keepTriangles(Mesh &mesh) const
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

void HorizonOverlay::makeGrid()
{
    bool any = false;
    for (const Mesh *mesh : {&mUpper, &mLower}) {
        if (mesh->triangles.empty()) {
            continue;
        }
        const Box &b = mesh->bounds;
        mBounds = any ? Box{std::min(mBounds.minY, b.minY), std::max(mBounds.maxY, b.maxY),
                            std::min(mBounds.minX, b.minX), std::max(mBounds.maxX, b.maxX)}
                      : b;
        any = true;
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
    const std::size_t cells = std::size_t{mCellsY} * mCellsX;
    mesh.cellStart.assign(cells + 1, 0);
    if (mesh.triangles.empty()) {
        return;
    }
    const auto visitCells = [&](auto visit) {
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            const Box box = boxOf(planOf(mesh.triangles[i]));
            const std::uint32_t y0 = cellY(box.minY);
            const std::uint32_t y1 = cellY(box.maxY);
            const std::uint32_t x0 = cellX(box.minX);
            const std::uint32_t x1 = cellX(box.maxX);
            for (std::uint32_t y = y0; y <= y1; ++y) {
                for (std::uint32_t x = x0; x <= x1; ++x) {
                    const std::uint32_t first =
                        (y == y0 ? FirstRow : 0) | (x == x0 ? FirstColumn : 0);
                    visit(std::size_t{y} * mCellsX + x, static_cast<std::uint32_t>(i) << 2 | first);
                }
            }
        }
    };
    visitCells([&](std::size_t cell, std::uint32_t) { ++mesh.cellStart[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) {
        mesh.cellStart[c + 1] += mesh.cellStart[c];
    }
    reserveLarge(mesh.cellEntries, mesh.cellStart[cells], mesh.cellStart[cells]);
    mesh.cellEntries.resize(mesh.cellStart[cells]);
    std::vector<std::uint32_t> next(mesh.cellStart.begin(), mesh.cellStart.end() - 1);
    visitCells(
        [&](std::size_t cell, std::uint32_t entry) { mesh.cellEntries[next[cell]++] = entry; });
}

void HorizonOverlay::makeParts()
{
    const std::size_t cells = std::size_t{mCellsY} * mCellsX;
    std::size_t begin = 0;
    std::size_t entries = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        for (const Mesh *mesh : {&mUpper, &mLower}) {
            entries += mesh->cellStart[c + 1] - mesh->cellStart[c];
        }
        if (entries >= PartEntries || c + 1 == cells) {
            mParts.push_back({begin, c + 1});
            begin = c + 1;
            entries = 0;
        }
    }
}

PlanPoint HorizonOverlay::planOf(std::uint32_t point) const
{
    // Survey coordinates lie near millions of metres, where a double resolves a few
    // nanometres; relative to the lowest corner of the data the differences are exact for
    // points within a factor of two of it, and products of two of them keep their digits.
    return {mPoints[point].y - mOrigin.y, mPoints[point].x - mOrigin.x};
}

PlanTriangle HorizonOverlay::planOf(const Triangle &t) const
{
    return {planOf(t[0]), planOf(t[1]), planOf(t[2])};
}

HeightPlane HorizonOverlay::planeOf(const Triangle &t, double dz) const
{
    return heightPlane(planOf(t),
                       {mPoints[t[0]].z + dz, mPoints[t[1]].z + dz, mPoints[t[2]].z + dz});
}

HorizonOverlay::Box HorizonOverlay::boxOf(const PlanTriangle &t)
{
    return {std::min({t[0].y, t[1].y, t[2].y}), std::max({t[0].y, t[1].y, t[2].y}),
            std::min({t[0].x, t[1].x, t[2].x}), std::max({t[0].x, t[1].x, t[2].x})};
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

bool HorizonOverlay::CellTriangles::meets(std::size_t a, const CellTriangles &other,
                                          std::size_t b) const
{
    // Boxes that only touch hold triangles whose insides cannot meet.
    return firstSharedCell(entries[a], other.entries[b]) && minY[a] < other.maxY[b] &&
           other.minY[b] < maxY[a] && minX[a] < other.maxX[b] && other.minX[b] < maxX[a];
}

void HorizonOverlay::loadCell(const Mesh &mesh, std::size_t cell, CellTriangles &out) const
{
    out.entries.clear();
    if (mesh.triangles.empty()) {
        return;
    }
    const auto begin = mesh.cellEntries.begin() + mesh.cellStart[cell];
    const auto end = mesh.cellEntries.begin() + mesh.cellStart[cell + 1];
    out.entries.assign(begin, end);
    const std::size_t n = out.entries.size();
    out.minY.resize(n);
    out.maxY.resize(n);
    out.minX.resize(n);
    out.maxX.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Box box = boxOf(planOf(mesh.triangles[out.entries[i] >> 2]));
        out.minY[i] = box.minY;
        out.maxY[i] = box.maxY;
        out.minX[i] = box.minX;
        out.maxX[i] = box.maxX;
    }
}

void HorizonOverlay::addOwn(const Mesh &mesh, const CellTriangles &cell, OverlaySums &sums) const
{
    const bool upper = &mesh == &mUpper;
    for (const std::uint32_t entry : cell.entries) {
        if ((entry & FirstCell) != FirstCell) {
            continue;
        }
        const Triangle &t = mesh.triangles[entry >> 2];
        const double area = planArea(planOf(t));
        const double meanHeight = (mPoints[t[0]].z + mPoints[t[1]].z + mPoints[t[2]].z) / 3.0;
        (upper ? sums.upperArea : sums.lowerArea).add(area);
        (upper ? sums.upperVolume : sums.lowerVolume)
            .add(area * (meanHeight + mesh.side.height - mKOBHVol));
    }
}

void HorizonOverlay::addTwice(const Mesh &mesh, const CellTriangles &cell,
                              CompensatedSum &twice) const
{
    PlanPolygon part;
    for (std::size_t a = 0; a < cell.size(); ++a) {
        for (std::size_t b = a + 1; b < cell.size(); ++b) {
            if (cell.meets(a, cell, b) &&
                commonPart(planOf(mesh.triangles[cell.entries[a] >> 2]),
                           planOf(mesh.triangles[cell.entries[b] >> 2]), part)) {
                twice.add(planArea(part));
            }
        }
    }
}

void HorizonOverlay::addLevel(const Mesh &mesh, const CellTriangles &cell, const OverlaySide &level,
                              OverlaySums &sums) const
{
    const bool upper = &mesh == &mUpper;
    const HeightPlane plane = levelPlane(level.height);
    PlanPolygon piece;
    for (const std::uint32_t entry : cell.entries) {
        if ((entry & FirstCell) != FirstCell) {
            continue;
        }
        const Triangle &t = mesh.triangles[entry >> 2];
        piece.count = 0;
        for (const PlanPoint &p : planOf(t)) {
            piece.push(p);
        }
        const HeightPlane own = planeOf(t, mesh.side.height);
        sums.addPiece(piece, upper ? own : plane, upper ? plane : own, mKOBHVol);
    }
}

void HorizonOverlay::addCrossing(const CellTriangles &upper, const CellTriangles &lower,
                                 OverlaySums &sums) const
{
    PlanPolygon piece;
    for (std::size_t u = 0; u < upper.size(); ++u) {
        const Triangle &ut = mUpper.triangles[upper.entries[u] >> 2];
        for (std::size_t l = 0; l < lower.size(); ++l) {
            if (!upper.meets(u, lower, l)) {
                continue;
            }
            const Triangle &lt = mLower.triangles[lower.entries[l] >> 2];
            if (commonPart(planOf(ut), planOf(lt), piece)) {
                sums.addPiece(piece, planeOf(ut, mUpper.side.height),
                              planeOf(lt, mLower.side.height), mKOBHVol);
            }
        }
    }
}

OverlaySums HorizonOverlay::part(std::size_t i) const
{
    OverlaySums sums;
    CellTriangles upper;
    CellTriangles lower;
    for (std::size_t cell = mParts[i].begin; cell < mParts[i].end; ++cell) {
        loadCell(mUpper, cell, upper);
        loadCell(mLower, cell, lower);
        addOwn(mUpper, upper, sums);
        addOwn(mLower, lower, sums);
        addTwice(mUpper, upper, sums.upperTwice);
        addTwice(mLower, lower, sums.lowerTwice);
        if (mLower.side.level) {
            addLevel(mUpper, upper, mLower.side, sums);
        } else if (mUpper.side.level) {
            addLevel(mLower, lower, mUpper.side, sums);
        } else {
            addCrossing(upper, lower, sums);
        }
    }
    return sums;
}

} // namespace kubato
