#pragma once

// A running sum of many terms whose rounding errors are carried along (Neumaier's variant of
// compensated summation). A comparison adds millions of piece areas and volumes of a few
// square metres each into totals of millions; plain addition would lose digits that the
// identities between the totals need.

namespace kubato {

class CompensatedSum {
public:
    void add(double term)
    {
        const double sum = mSum + term;
        // The smaller of the two addends lost its low digits in the sum; they are kept apart.
        if ((mSum >= 0 ? mSum : -mSum) >= (term >= 0 ? term : -term)) {
            mCompensation += (mSum - sum) + term;
        } else {
            mCompensation += (term - sum) + mSum;
        }
        mSum = sum;
    }
    void add(const CompensatedSum &other)
    {
        add(other.mSum);
        add(other.mCompensation);
    }
    double value() const { return mSum + mCompensation; }

private:
    double mSum = 0;
    double mCompensation = 0;
};

} // namespace kubato
