#pragma once

// The overlay in plan of the two horizons of a job: their meshes (horizonmeshes.h) cut against
// each other where the plan grid (plangrid.h) says they can meet, and the areas and volumes of
// the pieces summed. The work comes in the grid's parts; each part gives its sums on its own, so
// the parts can go to any thread in any order, and adding them in the order of their numbers
// gives the same totals bit for bit.

#include <cstddef>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/heightplane.h"
#include "compare/horizonmeshes.h"
#include "compare/overlaysums.h"
#include "compare/plangrid.h"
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
    bool sparseGrid() const { return mGrid.sparse(); }

    std::size_t partCount() const { return mGrid.parts().size(); }
    // The sums of part i, a run of grid cells: the triangles whose boxes begin in them, and
    // every pair of triangles whose boxes overlap and first share one of them. Reads only what
    // the constructor made, so parts may run side by side.
    OverlaySums part(std::size_t i) const;

private:
    using Triangle = HorizonMeshes::Triangle;
    using Mesh = HorizonMeshes::Mesh;
    using CellTriangles = PlanGrid::CellTriangles;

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
    PlanGrid mGrid;
};

} // namespace kubato
