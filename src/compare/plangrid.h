#pragma once

// The grid over the plan of both horizons that hands every triangle the few triangles it can
// meet: each cell lists the triangles whose boxes reach into it. The work of the overlay is cut
// into parts, runs of cells with about the same number of entries, which can go to any thread
// in any order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compare/horizonmeshes.h"

namespace kubato {

class PlanGrid {
public:
    using Triangle = HorizonMeshes::Triangle;
    using Box = HorizonMeshes::Box;
    using Mesh = HorizonMeshes::Mesh;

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
        // The index of triangle a of this cell in its mesh.
        std::size_t triangle(std::size_t a) const { return entries[a] >> 2; }
        // Whether the cell in hand is the first of triangle a's cells (where its own sums go).
        bool firstOf(std::size_t a) const;
        // Whether the boxes of triangle a of this cell and triangle b of another overlap in
        // more than a line, and the cell in hand is the first one they share.
        bool meets(std::size_t a, const CellTriangles &other, std::size_t b) const;
    };
    struct Part {
        std::size_t begin = 0; // cells
        std::size_t end = 0;
        bool largePairs = false; // the pairs of large triangles instead of cells
    };

    // The grid over the triangles of both meshes, which must outlive it.
    explicit PlanGrid(const HorizonMeshes &meshes);

    // Whether the grid holds only the cells that triangles reach into (bounds far larger than
    // what the triangles cover).
    bool sparse() const { return mSparse; }
    const std::vector<Part> &parts() const { return mParts; }
    // Fills out with the triangles of the mesh (upper or lower) in a cell.
    void loadCell(const Mesh &mesh, std::size_t cell, CellTriangles &out) const;
    // On a sparse grid, the triangles of a mesh whose boxes reach into many cells: they are
    // entered only in their first cell and where they meet a triangle that is not large, and
    // two of them meet in the part of the large pairs.
    const std::vector<std::uint32_t> &largeTriangles(const Mesh &mesh) const
    {
        return gridOf(mesh).largeTriangles;
    }

private:
    // The triangles whose boxes reach into each grid cell, in ascending order: cell c holds
    // the entries from cellStart[c] to cellStart[c + 1], each the triangle's index times 4,
    // plus 2 when the cell is in the first row of the box's cells and 1 when in its first
    // column. (A billion triangles would need a table of 40 GB first.)
    struct Grid {
        std::vector<std::uint32_t> cellStart;
        std::vector<std::uint32_t> cellEntries;
        std::vector<std::uint8_t> large; // a sparse grid's mark of each triangle, else empty
        std::vector<std::uint32_t> largeTriangles;
    };
    struct CellRange {
        std::uint32_t y0, y1, x0, x1;
    };

    const Grid &gridOf(const Mesh &mesh) const
    {
        return &mesh == &mMeshes.upper() ? mUpperGrid : mLowerGrid;
    }
    void makeGrid();
    bool makeSparseGrid(double cellSize);
    void fillCells(const Mesh &mesh, Grid &grid) const;
    void makeParts();
    CellRange cellsOf(const Triangle &t) const;
    static bool isLarge(const CellRange &r);
    std::uint32_t cellY(double y) const;
    std::uint32_t cellX(double x) const;
    std::size_t cellCount() const;
    // The number of the cell in row y and column x; on a sparse grid the cell must exist.
    std::size_t cellIndex(std::uint32_t y, std::uint32_t x) const;

    const HorizonMeshes &mMeshes;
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
