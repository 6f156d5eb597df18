#pragma once

// The colour scale of the difference map: classes of the height difference upper − lower,
// symmetric about 0, one class width from the series 1, 2, 5 × 10^n metres chosen so that the
// data's largest difference falls within a few classes on either side. The class around 0 is
// neutral; the differences above 0 go from light orange to dark brown, those below from light
// to dark blue, which people with any common colour-vision deficiency still tell apart (no red
// against green).

#include <string>
#include <vector>

#include "graphic/drawingsurface.h"

namespace kubato {

class MapScale {
public:
    // The most classes on either side of the neutral one.
    static constexpr int MostClasses = 5;

    // The scale for differences between least and most (either may be 0; NaN or infinite
    // bounds, as for a job without any area covered twice, give the neutral class alone).
    static MapScale forRange(double least, double most);

    double step() const { return mStep; }
    // The classes used on either side of the neutral one (0 to MostClasses).
    int classesPerSide() const { return mClasses; }
    // -classesPerSide() to classesPerSide(): class k holds the differences from (k − ½) step up
    // to, not including, (k + ½) step; the outermost ones are open to their side. NaN is
    // neutral.
    int classOf(double difference) const;
    Rgb colourOf(int cls) const;
    // The legend text of a class, such as "+0.05 bis +0.15" or "ab +0.45" (metres).
    std::string label(int cls) const;

private:
    double mStep = 0.01;
    int mClasses = 0;
    int mDecimals = 3;
};

} // namespace kubato
