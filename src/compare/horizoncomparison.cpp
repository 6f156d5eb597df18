#include "compare/horizoncomparison.h"

#include <vector>

#include "common/fast/concurrency.h"
#include "compare/horizonoverlay.h"

namespace kubato {

namespace {

HorizonFigures sideFigures(const OverlaySide &side, long triangles, long missing)
{
    HorizonFigures f;
    f.kz = side.kz;
    f.levelPlane = side.level;
    f.height = side.height;
    f.triangles = triangles;
    f.missingCorners = missing;
    return f;
}

// The plan area and volume of a side and what of them the other side leaves on its own. A
// level plane lies exactly where the other side's triangles lie: their area is its area, and
// nothing of either is on its own.
void completeSide(HorizonFigures &f, const CompensatedSum &area, const CompensatedSum &volume,
                  double overlapArea, const CompensatedSum &overlapVolume, bool otherLevel)
{
    if (f.levelPlane) {
        f.planArea = overlapArea;
        f.volume = overlapVolume.value();
        return;
    }
    f.planArea = area.value();
    f.volume = volume.value();
    if (!otherLevel) {
        f.ownOnlyArea = f.planArea - overlapArea;
        f.ownOnlyVolume = f.volume - overlapVolume.value();
    }
}

} // namespace

HorizonComparison compareHorizons(const TPointTable &points, const TTriangleTable &triangles,
                                  const TCalcParams &params, CalcCase calcCase, double kobhVol)
{
    HorizonComparison c;
    c.calcCase = calcCase;
    c.KOBHVol = kobhVol;
    const HorizonOverlay overlay(points, triangles, params, calcCase, kobhVol);
    c.upper = sideFigures(overlay.upperSide(), overlay.upperTriangles(), overlay.upperMissing());
    c.lower = sideFigures(overlay.lowerSide(), overlay.lowerTriangles(), overlay.lowerMissing());
    if (calcCase < 1 || calcCase > 3) {
        return c;
    }

    // Parts go to whichever thread asks next, and each keeps its own sums; only the addition
    // in the order of the parts makes the totals, so they do not depend on the threads.
    std::vector<OverlaySums> parts(overlay.partCount());
    forEachPart(parts.size(), [&](std::size_t i) { parts[i] = overlay.part(i); });
    OverlaySums total;
    for (const OverlaySums &p : parts) {
        total.add(p);
    }

    c.overlapArea = total.overlapArea.value();
    c.aboveArea = total.aboveArea.value();
    c.aboveVolume = total.aboveVolume.value();
    c.belowArea = total.belowArea.value();
    c.belowVolume = total.belowVolume.value();
    c.equalArea = total.equalArea.value();
    c.upper.doubleCoveredArea = total.upperTwice.value();
    c.lower.doubleCoveredArea = total.lowerTwice.value();
    completeSide(c.upper, total.upperArea, total.upperVolume, c.overlapArea,
                 total.upperOverlapVolume, c.lower.levelPlane);
    completeSide(c.lower, total.lowerArea, total.lowerVolume, c.overlapArea,
                 total.lowerOverlapVolume, c.upper.levelPlane);
    return c;
}

} // namespace kubato
