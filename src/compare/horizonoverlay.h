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
    // The sums of part i: the triangles of its run, their pieces with the other horizon, and
    // their overlaps with later triangles of their own horizon. Reads only what the
    // constructor made, so parts may run side by side.
    OverlaySums part(std::size_t i) const;

private:
    struct Corner {
        PlanPoint plan;
        double z = 0;
    };
    using Triangle = std::array<std::uint32_t, 3>; // indices into mCorners
    struct Box {
        double minY = 0;
        double maxY = 0;
        double minX = 0;
        double maxX = 0;
    };
    struct CellRange {
        std::uint32_t y0 = 0;
        std::uint32_t y1 = 0;
        std::uint32_t x0 = 0;
        std::uint32_t x1 = 0;
    };
    struct Mesh {
        OverlaySide side;
        long found = 0;
        long missing = 0;
        // Counter-clockwise, the corner first in the order of y, then x, leading; triangles
        // without area in plan are left out (they cover nothing).
        std::vector<Triangle> triangles;
        // The triangles of each grid cell, in ascending order: cell c holds the entries from
        // cellStart[c] to cellStart[c + 1].
        std::vector<std::uint32_t> cellStart;
        std::vector<std::uint32_t> cellEntries;
    };
    struct Part {
        bool upper = true;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    void collect(const TPointTable &points, const TTriangleTable &triangles,
                 std::vector<Triangle> &upperFound, std::vector<Triangle> &lowerFound);
    void keepTriangles(std::vector<Triangle> &found, Mesh &mesh) const;
    void makeGrid();
    void fillCells(Mesh &mesh) const;

    PlanTriangle planOf(const Triangle &t) const;
    HeightPlane planeOf(const Triangle &t, double dz) const;
    Box boxOf(const Triangle &t) const;
    CellRange cellsOf(const Box &box) const;
    std::uint32_t cellY(double y) const;
    std::uint32_t cellX(double x) const;

    // The candidates of a triangle in a mesh's grid, each pair once: fn(index) is called for
    // every triangle of the mesh whose box overlaps the triangle's box in more than a line, in
    // the first cell the two boxes share.
    template <class Fn> void visitCandidates(const Mesh &mesh, const Box &box, Fn fn) const;

    void addTriangle(const Mesh &mesh, const Mesh &other, std::uint32_t index,
                     OverlaySums &sums) const;

    double mKOBHVol = 0;
    PlanPoint mOrigin;
    std::vector<Corner> mCorners;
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
