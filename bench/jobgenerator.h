#pragma once

// Synthetic survey jobs of any size for benchmarks and comparison tests: the ground before the
// job and the excavated surface after it. Deterministic: the same spec always gives the same
// files.

#include <cstdint>
#include <string>

#include "input/coordinatelist.h"

namespace kubato {

struct GeneratedJob {
    std::string coordinates; // DA30 or DA45 text, lines ended by CR LF
    std::string triangles;   // DA58 text
    long pointCount = 0;
    long triangleCount = 0;
};

enum class JobKind {
    // Two surveys as users bring them: each horizon measured at its own jittered points with
    // its own density, so that their triangles cross everywhere. The upper horizon has a hole
    // the lower one covers, a strip along one side only the upper one covers, and in one place
    // the lower horizon lies above the upper one; quadrilateral and triangle lines are mixed,
    // and a few points far off belong to no triangle.
    Realistic,
    // Both horizons on one regular grid sharing its boundary points: every upper triangle lies
    // on exactly one lower triangle of the same shape. One quadrilateral line per grid cell.
    Aligned,
};

struct JobSpec {
    // Grid points per side; either kind then has about 2 x side^2 points and
    // 4 x (side-1)^2 triangles.
    int side = 100;
    CoordinateType type = CoordinateType::DA45;
    std::uint32_t seed = 1;
    JobKind kind = JobKind::Realistic;
};

GeneratedJob generateJob(const JobSpec &spec);

// The grid side that gives about the wanted number of points, for either kind.
int sideForPoints(long points);

} // namespace kubato
