#pragma once

// What stage 6 of a run finds for each triangle before it writes a line: the point entries of
// its corners, the axes whose differences exceed their control values, and the prism between
// the triangle and the level reference plane at KOBHVol. The findings come block by block
// from a source; the stage (ComputePrisms, calc/prisms.h) reports them as lines.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "calc/cornerfinder.h"
#include "calc/pointtable.h"
#include "calc/triangletable.h"

namespace kubato {

// One corner of a triangle; a corner that is not found keeps y = x = z = -2.0.
struct TCorner {
    double y = -2.0;
    double x = -2.0;
    double z = -2.0;
    bool found = false;
};

using TCorners = std::array<TCorner, 3>;

// The corners at the entries a corner finder gave, -1 for one not found.
TCorners cornersOf(const CornerEntries &entries, const TPointTable &points);

struct TPrismValues {
    double zMittl = 0;  // mean height of the corners above the reference plane, m
    double aGrund = 0;  // plan area, m2
    double aDeck = 0;   // sloped area, m2
    double volumen = 0; // m3
};

// The four values of the prism over a triangle with these corners.
TPrismValues prismValues(const TCorners &corners, double kobhVol);

// The differences |1-2|, |1-3|, |2-3| of one axis with every difference below the control
// value set to 0; the axis is exceeded when any of them stays above 0.
std::array<double, 3> controlDifferences(double a1, double a2, double a3, double controlValue);

// The axes of the control differences, in the order of their listings.
enum class ControlAxis : std::size_t { Y, X, Z };
inline constexpr std::array<ControlAxis, 3> ControlAxes = {ControlAxis::Y, ControlAxis::X,
                                                           ControlAxis::Z};

// What stage 6 works on.
struct PrismStageInput {
    const TTriangleTable &triangles;
    const TPointTable &points;
    double KWYX = 0;    // control value of the differences in y and in x
    double KWZ = 0;     // control value of the differences in z
    double KOBHVol = 0; // height of the reference plane of the volumes
};

// The control differences of one axis of these corners.
std::array<double, 3> axisDifferences(const PrismStageInput &input, ControlAxis axis,
                                      const TCorners &corners);

struct PrismFinding {
    CornerEntries entries{-1, -1, -1};
    std::array<bool, 3> axisExceeded{}; // by ControlAxis
    TPrismValues values;                // zero when no corner was found

    bool allCornersFound() const { return entries[0] >= 0 && entries[1] >= 0 && entries[2] >= 0; }
    bool anyCornerFound() const { return entries[0] >= 0 || entries[1] >= 0 || entries[2] >= 0; }
    bool exceeds(ControlAxis axis) const { return axisExceeded[static_cast<std::size_t>(axis)]; }
    bool exceedsAnyAxis() const { return axisExceeded[0] || axisExceeded[1] || axisExceeded[2]; }
};

// The findings of the triangles from first on: into[k] for triangle first + k. Writes nothing
// but into, so that different ranges can be worked out side by side.
void findPrisms(const PrismStageInput &input, const CornerFinder &finder, std::size_t first,
                std::span<PrismFinding> into);

// The findings are worked out and handed on in blocks of this many triangles, so that the
// stage needs room for a block or two, whatever the size of the job.
inline constexpr std::size_t PrismBlockSize = std::size_t{1} << 15;

// Where stage 6 takes the findings of its triangles from: block after block, in table order.
class PrismFindingSource {
public:
    virtual ~PrismFindingSource() = default;
    // The findings of the next block of triangles, empty after the last. A block stays as it is
    // until the next call.
    virtual std::span<const PrismFinding> nextBlock() = 0;
};

// Works out each block when it is asked for, on the caller's thread. Its fast twin works the
// next block out ahead (calc/fast/prismfindingsahead.h).
class PlainPrismFindings final : public PrismFindingSource {
public:
    PlainPrismFindings(const PrismStageInput &input, const CornerFinder &finder)
        : mInput(input), mFinder(finder)
    {}
    std::span<const PrismFinding> nextBlock() override;

private:
    PrismStageInput mInput;
    const CornerFinder &mFinder;
    std::vector<PrismFinding> mBlock;
    std::size_t mFirst = 0;
};

} // namespace kubato
