#pragma once

// The overlay in plan of the two horizons of a job: the triangles of each horizon with their
// three corners found, moved to a local origin, and a grid over both that hands every
// triangle the few triangles it can meet. The work is cut into parts of a fixed number of
// triangles; each part gives its sums on its own, so the parts can go to any thread in any
// order, and adding them in the order of their numbers gives the same totals bit for bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/heightplane.h"
#include "compare/overlaysums.h"
#include "compare/planpolygon.h"
#include "input/controlvalues.h"

namespace kubato {

// One side of a comparison: the triangles of one KZ with their heights raised by z,dz, or a
// level plane at an absolute height (cases 2 and 3).
struct OverlaySide {
    std::int32_t kz = 0;
    bool level = false;
    double height = 0; // the level plane's height, or z,dz added to the triangles' heights
};

class HorizonOverlay {
public:
    // The triangles whose KZ is KZO form the upper horizon, those whose KZ is KZU the lower
    // one (case 1); in case 2 the lower side is the level plane at ZDZU, in case 3 the upper
    // side the level plane at ZDZO. A corner is the first point of the table with its number,
    // as in the run; a triangle with a corner not found is left out. Case 0 compares nothing.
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

    std::size_t partCount() const { return mParts.size(); }
    // The sums of part i, a run of grid cells: the triangles whose boxes begin in them, and
    // every pair of triangles whose boxes overlap and first share one of them. Reads only what
    // the constructor made, so parts may run side by side.
    OverlaySums part(std::size_t i) const;

private:
    using Triangle = std::array<std::uint32_t, 3>; // indices into the point table
    struct Box {
        double minY = 0;
        double maxY = 0;
        double minX = 0;
        double maxX = 0;
    };
    struct Mesh {
        OverlaySide side;
        long found = 0;
        long missing = 0;
        // Counter-clockwise, the corner first in the order of y, then x, leading; triangles
        // without area in plan are left out (they cover nothing).
        std::vector<Triangle> triangles;
        Box bounds; // of the triangles' boxes

        // The triangles whose boxes reach into each grid cell, in ascending order: cell c
        // holds the entries from cellStart[c] to cellStart[c + 1], each the triangle's index
        // times 4, plus 2 when the cell is in the first row of the box's cells and 1 when in
        // its first column. (A billion triangles would need a table of 40 GB first.)
        std::vector<std::uint32_t> cellStart;
        std::vector<std::uint32_t> cellEntries;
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
        std::size_t size() const { return entries.size(); }
        // Whether the boxes of triangle a of this cell and triangle b of another overlap in
        // more than a line, and the cell in hand is the first one they share.
        bool meets(std::size_t a, const CellTriangles &other, std::size_t b) const;
    };
    struct Part {
        std::size_t begin = 0; // cells
        std::size_t end = 0;
    };

    void collect(const TPointTable &points, const TTriangleTable &triangles);
    void keepTriangles(Mesh &mesh) const;
    void makeGrid();
    void fillCells(Mesh &mesh) const;
    void makeParts();

    PlanPoint planOf(std::uint32_t point) const;
    PlanTriangle planOf(const Triangle &t) const;
    HeightPlane planeOf(const Triangle &t, double dz) const;
    static Box boxOf(const PlanTriangle &t);
    std::uint32_t cellY(double y) const;
    std::uint32_t cellX(double x) const;

    void loadCell(const Mesh &mesh, std::size_t cell, CellTriangles &out) const;
    void addOwn(const Mesh &mesh, const CellTriangles &cell, OverlaySums &sums) const;
    void addTwice(const Mesh &mesh, const CellTriangles &cell, CompensatedSum &twice) const;
    void addLevel(const Mesh &mesh, const CellTriangles &cell, const OverlaySide &level,
                  OverlaySums &sums) const;
    void addCrossing(const CellTriangles &upper, const CellTriangles &lower,
                     OverlaySums &sums) const;

    double mKOBHVol = 0;
    PlanPoint mOrigin{};
    const TPointTable &mPoints;
    Mesh mUpper;
    Mesh mLower;
    // The grid over the boxes of both horizons.
    Box mBounds;
    std::uint32_t mCellsY = 0;
    std::uint32_t mCellsX = 0;
    double mCellsPerY = 0; // cells per metre
    double mCellsPerX = 0;
    std::vector<Part> mParts;
};

} // namespace kubato
