#include "map/mapscale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/format.h"

namespace kubato {

namespace {

// Light to dark on each side (ColorBrewer's PuOr oranges and RdBu blues).
constexpr std::array<Rgb, MapScale::MostClasses> AboveColours{
    {{254, 224, 182}, {253, 184, 99}, {224, 130, 20}, {179, 88, 6}, {127, 59, 8}}};
constexpr std::array<Rgb, MapScale::MostClasses> BelowColours{
    {{209, 229, 240}, {146, 197, 222}, {67, 147, 195}, {33, 102, 172}, {5, 48, 97}}};
constexpr Rgb NeutralColour{247, 247, 247};

// The smallest value of the series 1, 2, 5 × 10^n not below the given one.
double seriesStepAtLeast(double wanted)
{
    double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (factor * decade >= wanted * (1.0 - 1e-12)) {
                return factor * decade;
            }
        }
        decade *= 10.0;
    }
}

// Decimals that write half a step exactly: the class limits are odd multiples of it.
int decimalsFor(double step)
{
    const double half = step * 0.5;
    for (int d = 0; d < 8; ++d) {
        const double scaled = half * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) {
            return d;
        }
    }
    return 8;
}

} // namespace

MapScale MapScale::forRange(double least, double most)
{
    MapScale scale;
    const double largest = std::max(std::abs(least), std::abs(most));
    if (std::isfinite(largest) && largest > 0) {
        // The largest difference lies at most in the middle of the outermost class.
        scale.mStep = seriesStepAtLeast(largest / (MostClasses + 0.5));
        scale.mClasses =
            std::clamp(static_cast<int>(std::floor(largest / scale.mStep + 0.5)), 0, MostClasses);
    }
    scale.mDecimals = decimalsFor(scale.mStep);
    return scale;
}

int MapScale::classOf(double difference) const
{
    if (std::isnan(difference)) {
        return 0;
    }
    const double classes = std::floor(std::abs(difference) / mStep + 0.5);
    const int k = classes >= mClasses ? mClasses : static_cast<int>(classes);
    return difference < 0 ? -k : k;
}

Rgb MapScale::colourOf(int cls) const
{
    if (cls == 0 || mClasses == 0) {
        return NeutralColour;
    }
    // Fewer classes spread over the whole palette, so the outermost is always the darkest.
    const int k = std::min(std::abs(cls), mClasses);
    const int index = (k * MostClasses + mClasses - 1) / mClasses - 1;
    return cls > 0 ? AboveColours[static_cast<std::size_t>(index)]
                   : BelowColours[static_cast<std::size_t>(index)];
}

std::string MapScale::label(int cls) const
{
    const auto limit = [&](double k) { return format("%+.*f", mDecimals, k * mStep); };
    const int k = std::abs(cls);
    const double sign = cls < 0 ? -1.0 : 1.0;
    if (k == 0) {
        return limit(-0.5) + " bis " + limit(0.5);
    }
    const std::string inner = limit(sign * (k - 0.5));
    if (k >= mClasses) {
        return (cls > 0 ? "ab " : "unter ") + inner;
    }
    const std::string outer = limit(sign * (k + 0.5));
    return cls > 0 ? inner + " bis " + outer : outer + " bis " + inner;
}

} // namespace kubato
