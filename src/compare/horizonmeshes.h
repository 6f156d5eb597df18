#pragma once

// The two horizons of a comparison as meshes in plan: the triangles of each side with their
// three corners found in the point table, turned counter-clockwise, moved to a local origin,
// and the triangles without area left out. The overlay cuts them against each other; the
// difference map samples them pixel by pixel.

#include <array>
#include <cstdint>
#include <vector>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "compare/heightplane.h"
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

class HorizonMeshes {
public:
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
    };

    // The triangles whose KZ is KZO form the upper horizon, those whose KZ is KZU the lower
    // one (case 1); in case 2 the lower side is the level plane at ZDZU, in case 3 the upper
    // side the level plane at ZDZO. A corner is the first point of the table with its number,
    // as in the run; a triangle with a corner not found is left out. Case 0 compares nothing
    // and leaves both meshes empty. The meshes read the point table in place, which must
    // outlive them.
    HorizonMeshes(const TPointTable &points, const TTriangleTable &triangles,
                  const TCalcParams &params, CalcCase calcCase);

    const Mesh &upper() const { return mUpper; }
    const Mesh &lower() const { return mLower; }

    // Plan positions relative to the origin of the meshes (the lowest y and x of any corner).
    PlanPoint planOf(std::uint32_t point) const;
    PlanTriangle planOf(const Triangle &t) const;
    // The height of a triangle with dz added, over the plan positions planOf gives.
    HeightPlane planeOf(const Triangle &t, double dz) const;
    PlanPoint origin() const { return mOrigin; }
    static Box boxOf(const PlanTriangle &t);

private:
    void collect(const TPointTable &points, const TTriangleTable &triangles);
    void keepTriangles(Mesh &mesh) const;

    PlanPoint mOrigin{};
    const TPointTable &mPoints;
    Mesh mUpper;
    Mesh mLower;
};

} // namespace kubato
