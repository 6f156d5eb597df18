#pragma once

// The overlay in plan of the two horizons of a job: their meshes (horizonmeshes.h) and a grid
// over both that hands every triangle the few triangles it can meet. The work is cut into parts of
// a fixed number of triangles; each part gives its sums on its own, so the parts can go to any
// thread in any order, and adding them in the order of their numbers gives the same totals bit for
// bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/heightplane.h"
#include "compare/horizonmeshes.h"
#include "compare/overlaysums.h"
#include "compare/planpolygon.h"
#include "input/controlvalues.h"

namespace kubato {

class HorizonOverlay {
public:
    // The sides and their triangles as HorizonMeshes takes them. Case 0 compares nothing.
    // The overlay reads the point table in place, which must outlive it.
    HorizonOverlay(const TPointTable &points, const TTriangleTable &triangles,
                   const TCalcParams &params, CalcCase calcCase, double kobhVol);

    const OverlaySide &upperSide() const { return mUpper.side; }
    const OverlaySide &lowerSide() const { return mLower.side; }
    // Triangles of each side's KZ with all three corners found, and those left out.
    long upperTriangles() const { return mUpper.found; }
    long lowerTriangles() const { return mLower.found; }
    long upperMissing() const { return mUpper.missing; }
    long lowerMissing() const { return mLower.missing; }

    // Whether the grid holds only the cells that triangles reach into (bounds far larger than
    // what the triangles cover).
    bool sparseGrid() const { return mSparse; }

    std::size_t partCount() const { return mParts.size(); }
    // The sums of part i, a run of grid cells: the triangles whose boxes begin in them, and
    // every pair of triangles whose boxes overlap and first share one of them. Reads only what
    // the constructor made, so parts may run side by side.
    OverlaySums part(std::size_t i) const;

private:
    using Triangle = HorizonMeshes::Triangle;
    using Box = HorizonMeshes::Box;
    using Mesh = HorizonMeshes::Mesh;
    // The triangles whose boxes reach into each grid cell, in ascending order: cell c holds
    // the entries from cellStart[c] to cellStart[c + 1], each the triangle's index times 4,
    // plus 2 when the cell is in the first row of the box's cells and 1 when in its first
    // column. (A billion triangles would need a table of 40 GB first.)
    // On a sparse grid a large triangle (one whose box reaches into many cells) is entered
    // only in its first cell and in the cells that hold a triangle that is not large; two
    // large triangles meet in a part of their own.
    struct Grid {
        std::vector<std::uint32_t> cellStart;
        std::vector<std::uint32_t> cellEntries;
        std::vector<std::uint8_t> large; // a sparse grid's mark of each triangle, else empty
        std::vector<std::uint32_t> largeTriangles;
    };
    // The triangles of one mesh in a cell as the work in the cell needs them: the grid
    // entries and the boxes, side by side so that a triangle is compared with the others of
    // its cell in a few instructions.
    struct CellTriangles {
        std::vector<std::uint32_t> entries;
        std::vector<double> minY;
        std::vector<double> maxY;
        std::vector<double> minX;
        std::vector<double> maxX;
        std::vector<std::uint8_t> large;
        std::size_t size() const { return entries.size(); }
        // Whether the boxes of triangle a of this cell and triangle b of another overlap in
        // more than a line, and the cell in hand is the first one they share.
        bool meets(std::size_t a, const CellTriangles &other, std::size_t b) const;
    };
    struct Part {
        std::size_t begin = 0; // cells
        std::size_t end = 0;
        bool largePairs = false; // the pairs of large triangles instead of cells
    };

    void makeGrid();
    bool makeSparseGrid(double cellSize);
    void fillCells(const Mesh &mesh, Grid &grid) const;
    void makeParts();

    struct CellRange {
        std::uint32_t y0, y1, x0, x1;
    };
    CellRange cellsOf(const Triangle &t) const;
    static bool isLarge(const CellRange &r);
    std::uint32_t cellY(double y) const;
    std::uint32_t cellX(double x) const;
    std::size_t cellCount() const;
    // The number of the cell in row y and column x; on a sparse grid the cell must exist.
    std::size_t cellIndex(std::uint32_t y, std::uint32_t x) const;

    void loadCell(const Mesh &mesh, std::size_t cell, CellTriangles &out) const;
    void addOwn(const Mesh &mesh, const CellTriangles &cell, OverlaySums &sums) const;
    void addTwice(const Mesh &mesh, const CellTriangles &cell, CompensatedSum &twice) const;
    void addLevel(const Mesh &mesh, const CellTriangles &cell, const OverlaySide &level,
                  OverlaySums &sums) const;
    void addCrossing(const CellTriangles &upper, const CellTriangles &lower,
                     OverlaySums &sums) const;
    void addLargePairs(OverlaySums &sums) const;

    double mKOBHVol = 0;
    HorizonMeshes mMeshes;
    const TPointTable &mPoints;
    const Mesh &mUpper;
    const Mesh &mLower;
    Grid mUpperGrid;
    Grid mLowerGrid;
    // The grid over the boxes of both horizons.
    Box mBounds;
    std::uint32_t mCellsY = 0;
    std::uint32_t mCellsX = 0;
    double mCellsPerY = 0; // cells per metre
    double mCellsPerX = 0;
    // A sparse grid holds only the cells that triangles reach into, for horizons whose bounds
    // are far larger than what their triangles cover (a stray point far off, parts far
    // apart): row << 32 | column of each, ascending. A dense grid holds every cell.
    bool mSparse = false;
    std::vector<std::uint64_t> mKeys;
    std::vector<Part> mParts;
};

} // namespace kubato
