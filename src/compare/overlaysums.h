#pragma once

// What the pieces of an overlay add up to. Each part of the work (a run of triangles of one
// horizon) fills one of these; the parts are then added in a fixed order, so the totals do
// not depend on how many threads did the work.

#include "compare/compensatedsum.h"
#include "compare/heightplane.h"
#include "compare/planpolygon.h"

namespace kubato {

struct OverlaySums {
    // Each horizon alone: the plan area and the volume of its triangles down to KOBHVol.
    CompensatedSum upperArea;
    CompensatedSum upperVolume;
    CompensatedSum lowerArea;
    CompensatedSum lowerVolume;
    // Area covered by two triangles of the same horizon, pair by pair.
    CompensatedSum upperTwice;
    CompensatedSum lowerTwice;
    // The pieces both horizons cover: their area and each horizon's volume down to KOBHVol
    // over them.
    CompensatedSum overlapArea;
    CompensatedSum upperOverlapVolume;
    CompensatedSum lowerOverlapVolume;
    // The pieces split where the height difference changes its sign.
    CompensatedSum aboveArea;
    CompensatedSum aboveVolume;
    CompensatedSum belowArea;
    CompensatedSum belowVolume; // counted positive
    CompensatedSum equalArea;

    void add(const OverlaySums &other);

    // Adds a piece both horizons cover, with the height of the upper and of the lower horizon
    // over it. The difference is linear on the piece, so the volume between the two horizons
    // is the piece's area times the difference at its centroid, taken separately on each side
    // of the line where the difference is 0.
    void addPiece(const PlanPolygon &piece, const HeightPlane &upper, const HeightPlane &lower,
                  double kobhVol);
};

} // namespace kubato
