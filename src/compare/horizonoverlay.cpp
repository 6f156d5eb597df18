/*
 * Computes the sums of a comparison one part at a time. mUpper, mLower and mGrid all refer to
 * mMeshes, which reads the tables once. A part either adds every pair of large triangles, or walks
 * a range of cells, loading each side's triangles for each cell. For each cell it adds each side's
 * own area and volume and the area covered twice within a side. It then adds the pieces where the
 * two sides meet, cut against a level plane or between crossing triangles. part only reads this
 * state and fills its own OverlaySums, so parts can run side by side.
 */
#include "compare/horizonoverlay.h"

#include <utility>

namespace kubato {

HorizonOverlay::HorizonOverlay(const TPointTable &points, const TTriangleTable &triangles,
                               const TCalcParams &params, CalcCase calcCase, double kobhVol)
    : mKOBHVol(kobhVol), mMeshes(points, triangles, params, calcCase), mPoints(points),
      mUpper(mMeshes.upper()), mLower(mMeshes.lower()), mGrid(mMeshes)
{}

void HorizonOverlay::addOwn(const Mesh &mesh, const CellTriangles &cell, OverlaySums &sums) const
{
    const bool upper = &mesh == &mUpper;
    for (std::size_t a = 0; a < cell.size(); ++a) {
        // Entries whose firstOf fails are skipped; addLevel applies the same test, so the own sums
        // and the level pieces count the same triangles.
        if (!cell.firstOf(a)) {
            continue;
        }
        const Triangle &t = mesh.triangles[cell.triangle(a)];
        const double area = planArea(mMeshes.planOf(t));
        // A prism over a plane triangle holds its area times its mean corner height. Example: area
        // 10 m2, corners at 100, 101 and 102 m give a mean of 101; with side height 0.5 and
        // KOBHVol 95 the volume is 10 × 6.5 = 65 m3.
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
        // Starting b after a takes each unordered pair once.
        for (std::size_t b = a + 1; b < cell.size(); ++b) {
            // commonPart is tried only for the pairs that meets accepts.
            if (cell.meets(a, cell, b) &&
                commonPart(mMeshes.planOf(mesh.triangles[cell.triangle(a)]),
                           mMeshes.planOf(mesh.triangles[cell.triangle(b)]), part)) {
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
    for (std::size_t a = 0; a < cell.size(); ++a) {
        if (!cell.firstOf(a)) {
            continue;
        }
        const Triangle &t = mesh.triangles[cell.triangle(a)];
        // The piece is reset before each triangle, because the level plane lies under all of it
        // and the whole triangle is the piece.
        piece.count = 0;
        for (const PlanPoint &p : mMeshes.planOf(t)) {
            piece.push(p);
        }
        const HeightPlane own = mMeshes.planeOf(t, mesh.side.height);
        // addPiece takes the upper plane before the lower one, so the triangle's own plane and the
        // level plane swap places with the side.
        sums.addPiece(piece, upper ? own : plane, upper ? plane : own, mKOBHVol);
    }
}

void HorizonOverlay::addCrossing(const CellTriangles &upper, const CellTriangles &lower,
                                 OverlaySums &sums) const
{
    PlanPolygon piece;
    for (std::size_t u = 0; u < upper.size(); ++u) {
        const Triangle &ut = mUpper.triangles[upper.triangle(u)];
        for (std::size_t l = 0; l < lower.size(); ++l) {
            if (!upper.meets(u, lower, l)) {
                continue;
            }
            const Triangle &lt = mLower.triangles[lower.triangle(l)];
            if (commonPart(mMeshes.planOf(ut), mMeshes.planOf(lt), piece)) {
                sums.addPiece(piece, mMeshes.planeOf(ut, mUpper.side.height),
                              mMeshes.planeOf(lt, mLower.side.height), mKOBHVol);
            }
        }
    }
}

// Every pair of large triangles whose boxes overlap, in the order of their numbers.
void HorizonOverlay::addLargePairs(OverlaySums &sums) const
{
    const auto overlapping = [&](const Mesh &a, std::uint32_t i, const Mesh &b, std::uint32_t j) {
        const HorizonMeshes::Box p = HorizonMeshes::boxOf(mMeshes.planOf(a.triangles[i]));
        const HorizonMeshes::Box q = HorizonMeshes::boxOf(mMeshes.planOf(b.triangles[j]));
        // The comparisons are strict, so boxes that only touch do not count; such a pair shares no
        // area.
        return p.minY < q.maxY && q.minY < p.maxY && p.minX < q.maxX && q.minX < p.maxX;
    };
    PlanPolygon piece;
    for (const auto &[mesh, twice] :
         {std::pair{&mUpper, &sums.upperTwice}, std::pair{&mLower, &sums.lowerTwice}}) {
        const std::vector<std::uint32_t> &large = mGrid.largeTriangles(*mesh);
        for (std::size_t a = 0; a < large.size(); ++a) {
            for (std::size_t b = a + 1; b < large.size(); ++b) {
                if (overlapping(*mesh, large[a], *mesh, large[b]) &&
                    commonPart(mMeshes.planOf(mesh->triangles[large[a]]),
                               mMeshes.planOf(mesh->triangles[large[b]]), piece)) {
                    twice->add(planArea(piece));
                }
            }
        }
    }
    // With a level side, only the double covering of each side is summed from the large triangles
    // here; no pairs across the two sides are cut.
    if (mUpper.side.level || mLower.side.level) {
        return;
    }
    for (const std::uint32_t u : mGrid.largeTriangles(mUpper)) {
        const Triangle &ut = mUpper.triangles[u];
        for (const std::uint32_t l : mGrid.largeTriangles(mLower)) {
            const Triangle &lt = mLower.triangles[l];
            if (overlapping(mUpper, u, mLower, l) &&
                commonPart(mMeshes.planOf(ut), mMeshes.planOf(lt), piece)) {
                sums.addPiece(piece, mMeshes.planeOf(ut, mUpper.side.height),
                              mMeshes.planeOf(lt, mLower.side.height), mKOBHVol);
            }
        }
    }
}

OverlaySums HorizonOverlay::part(std::size_t i) const
{
    OverlaySums sums;
    const PlanGrid::Part &p = mGrid.parts()[i];
    // This part adds only the large pairs and no cells.
    if (p.largePairs) {
        addLargePairs(sums);
        return sums;
    }
    CellTriangles upper;
    CellTriangles lower;
    for (std::size_t cell = p.begin; cell < p.end; ++cell) {
        mGrid.loadCell(mUpper, cell, upper);
        mGrid.loadCell(mLower, cell, lower);
        addOwn(mUpper, upper, sums);
        addOwn(mLower, lower, sums);
        addTwice(mUpper, upper, sums.upperTwice);
        addTwice(mLower, lower, sums.lowerTwice);
        // The constructor of the meshes makes at most one side level: the lower in case 2, the
        // upper in case 3.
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
