/*
 * Turns the pieces of an overlay into sums. Each piece's corners get both horizons' heights, and a
 * fan integral turns those corner values into an area and a volume. A piece where the height
 * difference changes sign is first split along the line where it is 0. add merges another part's
 * sums field by field, so the totals depend only on the order of the adds.
 */
#include "compare/overlaysums.h"

#include <array>

namespace kubato {

namespace {

// The area of a convex polygon and the integral over it of a value that is linear on it,
// given at its corners: a fan of triangles from the first corner, each its area times the
// mean of its corners' values.
struct Integral {
    double area = 0;
    double integral = 0;
};

// values is indexed like polygon.points. With fewer than three corners the loop does not run, and
// area and integral are 0. Example: a fan triangle with twice = 2 and corner values 1, 2, 3 gives
// sixfold 12 and integral 2, which is area 1 times mean 2.
Integral integrate(const PlanPolygon &polygon, const double *values)
{
    const PlanPoint o = polygon.points[0];
    double twiceArea = 0;
    double sixfold = 0;
    for (std::size_t k = 1; k + 1 < polygon.count; ++k) {
        const PlanPoint p = polygon.points[k];
        const PlanPoint q = polygon.points[k + 1];
        // Twice the signed area of o, p, q; its sign follows the order of the corners, and
        // convexity keeps every fan triangle's sign the same.
        const double twice = (p.y - o.y) * (q.x - o.x) - (p.x - o.x) * (q.y - o.y);
        twiceArea += twice;
        sixfold += twice * (values[0] + values[k] + values[k + 1]);
    }
    return {0.5 * twiceArea, sixfold / 6.0};
}

} // namespace

void OverlaySums::add(const OverlaySums &other)
{
    upperArea.add(other.upperArea);
    upperVolume.add(other.upperVolume);
    lowerArea.add(other.lowerArea);
    lowerVolume.add(other.lowerVolume);
    upperTwice.add(other.upperTwice);
    lowerTwice.add(other.lowerTwice);
    overlapArea.add(other.overlapArea);
    upperOverlapVolume.add(other.upperOverlapVolume);
    lowerOverlapVolume.add(other.lowerOverlapVolume);
    aboveArea.add(other.aboveArea);
    aboveVolume.add(other.aboveVolume);
    belowArea.add(other.belowArea);
    belowVolume.add(other.belowVolume);
    equalArea.add(other.equalArea);
}

void OverlaySums::addPiece(const PlanPolygon &piece, const HeightPlane &upper,
                           const HeightPlane &lower, double kobhVol)
{
    const std::size_t n = piece.count;
    std::array<double, PlanPolygon::Capacity> upperHeight;
    std::array<double, PlanPolygon::Capacity> lowerHeight;
    std::array<double, PlanPolygon::Capacity> difference;
    bool anyAbove = false;
    bool anyBelow = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double zu = upper.at(piece.points[i]);
        const double zl = lower.at(piece.points[i]);
        // Heights are taken from kobhVol so the volumes reach down to it; kobhVol cancels in the
        // difference, so the raw heights are used there.
        upperHeight[i] = zu - kobhVol;
        lowerHeight[i] = zl - kobhVol;
        difference[i] = zu - zl;
        anyAbove = anyAbove || difference[i] > 0;
        anyBelow = anyBelow || difference[i] < 0;
    }
    const Integral upperPart = integrate(piece, upperHeight.data());
    overlapArea.add(upperPart.area);
    upperOverlapVolume.add(upperPart.integral);
    lowerOverlapVolume.add(integrate(piece, lowerHeight.data()).integral);

    // Every corner has difference exactly 0, so the piece counts only as equal area and adds no
    // volume between the horizons.
    if (!anyAbove && !anyBelow) {
        equalArea.add(upperPart.area);
        return;
    }
    // No corner is negative (some may be 0), so the whole piece lies above.
    if (!anyBelow) {
        const Integral between = integrate(piece, difference.data());
        aboveArea.add(between.area);
        aboveVolume.add(between.integral);
        return;
    }
    if (!anyAbove) {
        const Integral between = integrate(piece, difference.data());
        belowArea.add(between.area);
        // The integral of a difference that is nowhere positive is at most 0; negating it keeps
        // belowVolume positive.
        belowVolume.add(-between.integral);
        return;
    }
    // Both signs: the line where the difference is 0 cuts the piece in two convex parts; a
    // corner on the line belongs to both.
    PlanPolygon abovePart;
    PlanPolygon belowPart;
    std::array<double, PlanPolygon::Capacity> aboveValues;
    std::array<double, PlanPolygon::Capacity> belowValues;
    // Walks each edge i to j. A corner goes to the side of its sign, and to both when it is 0. A
    // strict sign change adds the zero point to both parts: di = 2, dj = -1 gives t = 2/3, two
    // thirds of the way from p to q.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double di = difference[i];
        const double dj = difference[j];
        if (di >= 0) {
            aboveValues[abovePart.count] = di;
            abovePart.push(piece.points[i]);
        }
        if (di <= 0) {
            belowValues[belowPart.count] = di;
            belowPart.push(piece.points[i]);
        }
        if ((di > 0 && dj < 0) || (di < 0 && dj > 0)) {
            const double t = di / (di - dj);
            const PlanPoint p = piece.points[i];
            const PlanPoint q = piece.points[j];
            // Built y first, then x, in the order PlanPoint's fields are read elsewhere.
            const PlanPoint zero{p.y + t * (q.y - p.y), p.x + t * (q.x - p.x)};
            aboveValues[abovePart.count] = 0;
            abovePart.push(zero);
            belowValues[belowPart.count] = 0;
            belowPart.push(zero);
        }
    }
    const Integral above = integrate(abovePart, aboveValues.data());
    const Integral below = integrate(belowPart, belowValues.data());
    aboveArea.add(above.area);
    aboveVolume.add(above.integral);
    belowArea.add(below.area);
    belowVolume.add(-below.integral);
}

} // namespace kubato
