#include "compare/planorientation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace kubato {

namespace {

// The bound of the rounding error of the plain determinant relative to the sum of the
// magnitudes of its two products (the first stage of an adaptive orientation predicate after
// J. R. Shewchuk, "Adaptive Precision Floating-Point Arithmetic and Fast Robust Geometric
// Predicates", 1997): beyond it the rounded sign is the exact one.
constexpr double Epsilon = std::numeric_limits<double>::epsilon() / 2;
constexpr double ErrorBound = (3.0 + 16.0 * Epsilon) * Epsilon;

// A sum of doubles kept without rounding as components that do not overlap, smallest first.
class ExactSum {
public:
    // Adds a double exactly (grow-expansion): each component absorbs what it can and passes
    // the rest up.
    void add(double value)
    {
        double carry = value;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < mCount; ++i) {
            const double sum = carry + mParts[i];
            const double bigPart = sum - carry;
            const double smallPart = sum - bigPart;
            const double error = (carry - smallPart) + (mParts[i] - bigPart);
            carry = sum;
            if (error != 0) {
                mParts[kept++] = error;
            }
        }
        if (carry != 0) {
            mParts[kept++] = carry;
        }
        mCount = kept;
    }

    // Adds the exact product of two doubles: the rounded product and its rounding error.
    void addProduct(double a, double b)
    {
        const double product = a * b;
        add(std::fma(a, b, -product));
        add(product);
    }

    // The sum rounded: the components added from the smallest up give the sign of the largest,
    // which is the sign of the whole.
    double rounded() const
    {
        double sum = 0;
        for (std::size_t i = 0; i < mCount; ++i) {
            sum += mParts[i];
        }
        return sum;
    }

private:
    // Twelve exact products of the determinant need at most as many components.
    std::array<double, 16> mParts{};
    std::size_t mCount = 0;
};

double exactOrientation(PlanPoint a, PlanPoint b, PlanPoint c)
{
    // (a.y - c.y)(b.x - c.x) - (a.x - c.x)(b.y - c.y) multiplied out: the differences of
    // survey coordinates are not exact in doubles, the products of the coordinates are.
    ExactSum sum;
    sum.addProduct(a.y, b.x);
    sum.addProduct(-a.y, c.x);
    sum.addProduct(-c.y, b.x);
    sum.addProduct(-a.x, b.y);
    sum.addProduct(a.x, c.y);
    sum.addProduct(c.x, b.y);
    return sum.rounded();
}

} // namespace

double planOrientation(PlanPoint a, PlanPoint b, PlanPoint c)
{
    const double left = (a.y - c.y) * (b.x - c.x);
    const double right = (a.x - c.x) * (b.y - c.y);
    const double det = left - right;
    double magnitude = 0;
    if (left > 0) {
        if (right <= 0) {
            return det;
        }
        magnitude = left + right;
    } else if (left < 0) {
        if (right >= 0) {
            return det;
        }
        magnitude = -left - right;
    } else {
        return det;
    }
    const double bound = ErrorBound * magnitude;
    if (det >= bound || -det >= bound) {
        return det;
    }
    return exactOrientation(a, b, c);
}

} // namespace kubato
