#pragma once

// The comparison of the two horizons of a job, beside the run's total volume: how each
// horizon covers the plan, where the upper one lies above and where below the lower one, and
// the exact volumes between them. The total volume of the run is the difference of two prism
// sums down to one reference height; it is right only where both horizons cover the same plan
// and the upper never dips below the lower. These figures show both.

#include <cstdint>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "input/controlvalues.h"

namespace kubato {

struct HorizonFigures {
    std::int32_t kz = 0; // 0 for a level plane
    bool levelPlane = false;
    double height = 0;       // the level plane's height (NN), m; for triangles their z,dz
    long triangles = 0;      // of this KZ with all three corners found
    long missingCorners = 0; // of this KZ left out, a corner not found
    double planArea = 0;     // m2
    double volume = 0;       // down to KOBHVol, with z,dz, m3
    // The area covered by two triangles of this horizon, summed over every pair of triangles:
    // a place covered three times counts three times (once for each pair), n times
    // n(n-1)/2 times.
    double doubleCoveredArea = 0;
    // The part of the plan area the other horizon does not cover, and the volume over it down
    // to KOBHVol: the plan area and the volume less what the overlap takes of them.
    double ownOnlyArea = 0;
    double ownOnlyVolume = 0;
};

struct HorizonComparison {
    CalcCase calcCase = 0;
    double KOBHVol = 0;
    HorizonFigures upper;
    HorizonFigures lower;
    double overlapArea = 0; // where both horizons lie, m2
    double aboveArea = 0;   // where the upper horizon lies above the lower
    double aboveVolume = 0; // between them there, m3
    double belowArea = 0;   // where the upper horizon lies below the lower
    double belowVolume = 0; // between them there, counted positive
    double equalArea = 0;   // where they coincide

    // The two sides of the identity of the volumes: above - below + upper only - lower only,
    // and the difference of the two horizons' volumes down to KOBHVol (the total volume of
    // case 1 when the triangle text holds the upper horizon, then the lower).
    double volumeBalance() const
    {
        return aboveVolume - belowVolume + upper.ownOnlyVolume - lower.ownOnlyVolume;
    }
    double volumeDifference() const { return upper.volume - lower.volume; }
    // Where the identities of the areas fail: the plan is covered twice in a horizon.
    bool coveredTwice() const { return upper.doubleCoveredArea > 0 || lower.doubleCoveredArea > 0; }
};

// Compares the horizons of a job as the run computes it: the point and triangle tables as the
// checks filled them, the DA57/DA59 values, the case and KOBHVol of the run. Case 0 compares
// nothing. Uses the second processor core; the figures are the same bit for bit on one.
HorizonComparison compareHorizons(const TPointTable &points, const TTriangleTable &triangles,
                                  const TCalcParams &params, CalcCase calcCase, double kobhVol);

} // namespace kubato
