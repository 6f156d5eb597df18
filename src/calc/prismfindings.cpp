#include "calc/prismfindings.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kubato {

namespace {

// The double nearest to one third: the mean height is formed by this product, not by a
// division by 3, and the last digit of a volume can depend on it.
constexpr double OneThird = 0.3333333333333333;

// The finder is asked for this many triangles at a time; whatever it remembers from one
// triangle to the next lasts for the call.
constexpr std::size_t FinderBatch = 2048;

} // namespace

TCorners cornersOf(const CornerEntries &entries, const TPointTable &points)
{
    TCorners corners;
    for (std::size_t c = 0; c < 3; ++c) {
        const long e = entries[c];
        if (e >= 0) {
            assert(static_cast<std::size_t>(e) < points.size());
            const TPoint &p = points[static_cast<std::size_t>(e)];
            corners[c] = {p.y, p.x, p.z, true};
        }
    }
    return corners;
}

TPrismValues prismValues(const TCorners &c, double kobhVol)
{
    const double y1 = c[0].y, x1 = c[0].x, z1 = c[0].z;
    const double y2 = c[1].y, x2 = c[1].x, z2 = c[1].z;
    const double y3 = c[2].y, x3 = c[2].x, z3 = c[2].z;
    TPrismValues v;
    v.aGrund = std::fabs(((y2 - y3) * x1 + (y3 - y1) * x2 + (y1 - y2) * x3) * 0.5);
    v.zMittl = ((z1 + z2 + z3) - 3.0 * kobhVol) * OneThird;
    v.volumen = v.zMittl * v.aGrund;
    // The sloped area is half the length of the cross product of two sides in (y, x, z).
    const double uy = y2 - y1, ux = x2 - x1, uz = z2 - z1;
    const double wy = y3 - y2, wx = x3 - x2, wz = z3 - z2;
    const double cy = ux * wz - uz * wx;
    const double cx = uz * wy - uy * wz;
    const double cz = uy * wx - ux * wy;
    v.aDeck = 0.5 * std::sqrt(cy * cy + cx * cx + cz * cz);
    return v;
}

std::array<double, 3> controlDifferences(double a1, double a2, double a3, double controlValue)
{
    std::array<double, 3> d = {std::fabs(a1 - a2), std::fabs(a1 - a3), std::fabs(a2 - a3)};
    for (double &diff : d) {
        if (diff < controlValue) {
            diff = 0;
        }
    }
    return d;
}

std::array<double, 3> axisDifferences(const PrismStageInput &input, ControlAxis axis,
                                      const TCorners &c)
{
    switch (axis) {
    case ControlAxis::Y:
        return controlDifferences(c[0].y, c[1].y, c[2].y, input.KWYX);
    case ControlAxis::X:
        return controlDifferences(c[0].x, c[1].x, c[2].x, input.KWYX);
    case ControlAxis::Z:
        break;
    }
    return controlDifferences(c[0].z, c[1].z, c[2].z, input.KWZ);
}

void findPrisms(const PrismStageInput &input, const CornerFinder &finder, std::size_t first,
                std::span<PrismFinding> into)
{
    std::array<CornerEntries, FinderBatch> entries;
    for (std::size_t from = 0; from < into.size(); from += FinderBatch) {
        const std::size_t count = std::min(FinderBatch, into.size() - from);
        finder.find(std::span<const TTriangle>(input.triangles).subspan(first + from, count),
                    std::span<CornerEntries>(entries).first(count));
        for (std::size_t k = 0; k < count; ++k) {
            PrismFinding &finding = into[from + k];
            finding.entries = entries[k];
            const TCorners corners = cornersOf(finding.entries, input.points);
            for (const ControlAxis axis : ControlAxes) {
                const std::array<double, 3> d = axisDifferences(input, axis, corners);
                finding.axisExceeded[static_cast<std::size_t>(axis)] =
                    d[0] > 0 || d[1] > 0 || d[2] > 0;
            }
            finding.values =
                finding.anyCornerFound() ? prismValues(corners, input.KOBHVol) : TPrismValues{};
        }
    }
}

std::span<const PrismFinding> PlainPrismFindings::nextBlock()
{
    const std::size_t count = std::min(PrismBlockSize, mInput.triangles.size() - mFirst);
    mBlock.resize(count);
    findPrisms(mInput, mFinder, mFirst, mBlock);
    mFirst += count;
    return mBlock;
}

} // namespace kubato
