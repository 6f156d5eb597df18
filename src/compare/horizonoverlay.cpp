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
    : mKOBHVol(kobhVol), mMeshes(points, triangles, params, calcCase), mPoints(points),
      mUpper(mMeshes.upper()), mLower(mMeshes.lower())
{
    if (calcCase < 1 || calcCase > 3) {
        return;
    }
    makeGrid();
    sideBySide([&] { fillCells(mLower, mLowerGrid); }, [&] { fillCells(mUpper, mUpperGrid); });
    makeParts();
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

void HorizonOverlay::fillCells(const Mesh &mesh, Grid &grid) const
{
    const std::size_t cells = std::size_t{mCellsY} * mCellsX;
    grid.cellStart.assign(cells + 1, 0);
    if (mesh.triangles.empty()) {
        return;
    }
    const auto visitCells = [&](auto visit) {
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            const Box box = HorizonMeshes::boxOf(mMeshes.planOf(mesh.triangles[i]));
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
    visitCells([&](std::size_t cell, std::uint32_t) { ++grid.cellStart[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) {
        grid.cellStart[c + 1] += grid.cellStart[c];
    }
    reserveLarge(grid.cellEntries, grid.cellStart[cells], grid.cellStart[cells]);
    grid.cellEntries.resize(grid.cellStart[cells]);
    std::vector<std::uint32_t> next(grid.cellStart.begin(), grid.cellStart.end() - 1);
    visitCells(
        [&](std::size_t cell, std::uint32_t entry) { grid.cellEntries[next[cell]++] = entry; });
}

void HorizonOverlay::makeParts()
{
    const std::size_t cells = std::size_t{mCellsY} * mCellsX;
    std::size_t begin = 0;
    std::size_t entries = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        for (const Grid *grid : {&mUpperGrid, &mLowerGrid}) {
            entries += grid->cellStart[c + 1] - grid->cellStart[c];
        }
        if (entries >= PartEntries || c + 1 == cells) {
            mParts.push_back({begin, c + 1});
            begin = c + 1;
            entries = 0;
        }
    }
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
    const Grid &grid = &mesh == &mUpper ? mUpperGrid : mLowerGrid;
    out.entries.clear();
    if (mesh.triangles.empty()) {
        return;
    }
    const auto begin = grid.cellEntries.begin() + grid.cellStart[cell];
    const auto end = grid.cellEntries.begin() + grid.cellStart[cell + 1];
    out.entries.assign(begin, end);
    const std::size_t n = out.entries.size();
    out.minY.resize(n);
    out.maxY.resize(n);
    out.minX.resize(n);
    out.maxX.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Box box = HorizonMeshes::boxOf(mMeshes.planOf(mesh.triangles[out.entries[i] >> 2]));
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
        const double area = planArea(mMeshes.planOf(t));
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
                commonPart(mMeshes.planOf(mesh.triangles[cell.entries[a] >> 2]),
                           mMeshes.planOf(mesh.triangles[cell.entries[b] >> 2]), part)) {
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
        for (const PlanPoint &p : mMeshes.planOf(t)) {
            piece.push(p);
        }
        const HeightPlane own = mMeshes.planeOf(t, mesh.side.height);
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
            if (commonPart(mMeshes.planOf(ut), mMeshes.planOf(lt), piece)) {
                sums.addPiece(piece, mMeshes.planeOf(ut, mUpper.side.height),
                              mMeshes.planeOf(lt, mLower.side.height), mKOBHVol);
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
