#include "compare/plangrid.h"

#include <algorithm>
#include <cmath>

#include "common/fast/concurrency.h"
#include "common/fast/largememory.h"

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

// The grid turns sparse where the cells of an even grid over the bounds would be this many
// times wider than the triangles need (a stray point far off, parts far apart, a long narrow
// strip across the plan): the triangles would crowd a few cells and be compared pair by pair.
constexpr double SparseCellRatio = 4.0;
// On a sparse grid, a triangle whose box reaches into more cells than this is large; with more
// large triangles than the most, their pairs would cost more than an even grid.
constexpr std::uint64_t LargeCells = 64;
constexpr std::size_t MostLargeTriangles = 4096;
// How many triangles the typical box size is taken from, at most.
constexpr std::size_t SizeSamples = 65536;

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

PlanGrid::PlanGrid(const HorizonMeshes &meshes) : mMeshes(meshes)
{
    makeGrid();
    sideBySide([&] { fillCells(mMeshes.lower(), mLowerGrid); },
               [&] { fillCells(mMeshes.upper(), mUpperGrid); });
    makeParts();
}

void PlanGrid::makeGrid()
{
    bool any = false;
    for (const Mesh *mesh : {&mMeshes.upper(), &mMeshes.lower()}) {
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
    const double most =
        std::max(1.0, static_cast<double>(std::max(mMeshes.upper().triangles.size(),
                                                   mMeshes.lower().triangles.size())) /
                          TrianglesPerCell);
    const double cellSize = std::sqrt(height * width / most);
    // The cell an even mesh of the triangles' typical size would get: its box, over the
    // triangles it holds, is the area of about two triangles.
    std::vector<double> boxAreas;
    for (const Mesh *mesh : {&mMeshes.upper(), &mMeshes.lower()}) {
        const std::size_t step = std::max<std::size_t>(1, mesh->triangles.size() / SizeSamples);
        for (std::size_t i = 0; i < mesh->triangles.size(); i += step) {
            const Box b = HorizonMeshes::boxOf(mMeshes.planOf(mesh->triangles[i]));
            boxAreas.push_back((b.maxY - b.minY) * (b.maxX - b.minX));
        }
    }
    const auto middle = boxAreas.begin() + static_cast<std::ptrdiff_t>(boxAreas.size() / 2);
    std::nth_element(boxAreas.begin(), middle, boxAreas.end());
    const double typicalCell = std::sqrt(TrianglesPerCell * *middle / 2);
    if (cellSize > SparseCellRatio * typicalCell && makeSparseGrid(typicalCell)) {
        return;
    }
    const auto cellsAlong = [&](double extent) {
        return static_cast<std::uint32_t>(std::clamp(std::ceil(extent / cellSize), 1.0, most));
    };
    mCellsY = cellsAlong(height);
    mCellsX = cellsAlong(width);
    mCellsPerY = mCellsY / height;
    mCellsPerX = mCellsX / width;
}

// Cells of the typical size, only where triangles are: every cell of a triangle that is not
// large, and the first cell of each large one. False, and no grid made, when there are too
// many large triangles.
bool PlanGrid::makeSparseGrid(double cellSize)
{
    // Row and column numbers stay below 2^31 however far the bounds reach.
    const double height = mBounds.maxY - mBounds.minY;
    const double width = mBounds.maxX - mBounds.minX;
    const double size = std::max({cellSize, height * 0x1p-31, width * 0x1p-31});
    mCellsY = static_cast<std::uint32_t>(std::max(1.0, std::ceil(height / size)));
    mCellsX = static_cast<std::uint32_t>(std::max(1.0, std::ceil(width / size)));
    mCellsPerY = 1 / size;
    mCellsPerX = 1 / size;
    std::size_t large = 0;
    mKeys.clear();
    for (const Mesh *mesh : {&mMeshes.upper(), &mMeshes.lower()}) {
        for (const Triangle &t : mesh->triangles) {
            const CellRange r = cellsOf(t);
            if (isLarge(r)) {
                if (++large > MostLargeTriangles) {
                    mKeys = {};
                    return false;
                }
                mKeys.push_back(std::uint64_t{r.y0} << 32 | r.x0);
                continue;
            }
            for (std::uint32_t y = r.y0; y <= r.y1; ++y) {
                for (std::uint32_t x = r.x0; x <= r.x1; ++x) {
                    mKeys.push_back(std::uint64_t{y} << 32 | x);
                }
            }
        }
    }
    std::sort(mKeys.begin(), mKeys.end());
    mKeys.erase(std::unique(mKeys.begin(), mKeys.end()), mKeys.end());
    mSparse = true;
    return true;
}

PlanGrid::CellRange PlanGrid::cellsOf(const Triangle &t) const
{
    const Box box = HorizonMeshes::boxOf(mMeshes.planOf(t));
    return {cellY(box.minY), cellY(box.maxY), cellX(box.minX), cellX(box.maxX)};
}

bool PlanGrid::isLarge(const CellRange &r)
{
    return std::uint64_t{r.y1 - r.y0 + 1} * (r.x1 - r.x0 + 1) > LargeCells;
}

std::size_t PlanGrid::cellCount() const
{
    return mSparse ? mKeys.size() : std::size_t{mCellsY} * mCellsX;
}

std::size_t PlanGrid::cellIndex(std::uint32_t y, std::uint32_t x) const
{
    if (!mSparse) {
        return std::size_t{y} * mCellsX + x;
    }
    return static_cast<std::size_t>(
        std::lower_bound(mKeys.begin(), mKeys.end(), std::uint64_t{y} << 32 | x) - mKeys.begin());
}

void PlanGrid::fillCells(const Mesh &mesh, Grid &grid) const
{
    const std::size_t cells = cellCount();
    grid.cellStart.assign(cells + 1, 0);
    if (mesh.triangles.empty()) {
        return;
    }
    if (mSparse) {
        grid.large.assign(mesh.triangles.size(), 0);
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            if (isLarge(cellsOf(mesh.triangles[i]))) {
                grid.large[i] = 1;
                grid.largeTriangles.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    const auto visitCells = [&](auto visit) {
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            const CellRange r = cellsOf(mesh.triangles[i]);
            const auto enter = [&](std::size_t cell, std::uint32_t y, std::uint32_t x) {
                const std::uint32_t first =
                    (y == r.y0 ? FirstRow : 0) | (x == r.x0 ? FirstColumn : 0);
                visit(cell, static_cast<std::uint32_t>(i) << 2 | first);
            };
            if (!grid.large.empty() && grid.large[i] != 0) {
                // The cells that exist within the box, row by row: its first cell among them.
                auto key =
                    std::lower_bound(mKeys.begin(), mKeys.end(), std::uint64_t{r.y0} << 32 | r.x0);
                const std::uint64_t last = std::uint64_t{r.y1} << 32 | r.x1;
                for (; key != mKeys.end() && *key <= last; ++key) {
                    const auto x = static_cast<std::uint32_t>(*key);
                    if (x >= r.x0 && x <= r.x1) {
                        enter(static_cast<std::size_t>(key - mKeys.begin()),
                              static_cast<std::uint32_t>(*key >> 32), x);
                    }
                }
                continue;
            }
            for (std::uint32_t y = r.y0; y <= r.y1; ++y) {
                for (std::uint32_t x = r.x0; x <= r.x1; ++x) {
                    enter(cellIndex(y, x), y, x);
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

void PlanGrid::makeParts()
{
    const std::size_t cells = cellCount();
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
    if (!mUpperGrid.largeTriangles.empty() || !mLowerGrid.largeTriangles.empty()) {
        mParts.push_back({0, 0, true});
    }
}

std::uint32_t PlanGrid::cellY(double y) const
{
    const double cell = (y - mBounds.minY) * mCellsPerY;
    return cell < mCellsY ? static_cast<std::uint32_t>(cell) : mCellsY - 1;
}

std::uint32_t PlanGrid::cellX(double x) const
{
    const double cell = (x - mBounds.minX) * mCellsPerX;
    return cell < mCellsX ? static_cast<std::uint32_t>(cell) : mCellsX - 1;
}

bool PlanGrid::CellTriangles::firstOf(std::size_t a) const
{
    return (entries[a] & FirstCell) == FirstCell;
}

bool PlanGrid::CellTriangles::meets(std::size_t a, const CellTriangles &other, std::size_t b) const
{
    // Boxes that only touch hold triangles whose insides cannot meet. Two large triangles
    // meet in the part of their own.
    return firstSharedCell(entries[a], other.entries[b]) && (large[a] & other.large[b]) == 0 &&
           minY[a] < other.maxY[b] && other.minY[b] < maxY[a] && minX[a] < other.maxX[b] &&
           other.minX[b] < maxX[a];
}

void PlanGrid::loadCell(const Mesh &mesh, std::size_t cell, CellTriangles &out) const
{
    const Grid &grid = gridOf(mesh);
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
    out.large.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!grid.large.empty()) {
            out.large[i] = grid.large[out.entries[i] >> 2];
        }
        const Box box = HorizonMeshes::boxOf(mMeshes.planOf(mesh.triangles[out.entries[i] >> 2]));
        out.minY[i] = box.minY;
        out.maxY[i] = box.maxY;
        out.minX[i] = box.minX;
        out.maxX[i] = box.maxX;
    }
}

} // namespace kubato
