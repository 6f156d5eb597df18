#include "common/shortestnumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace kubato {
namespace {

std::string library(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string ours(double value)
{
    // Exactly the room it may use, so that the sanitizer catches a write beyond it.
    char text[ShortestNumberRoom];
    std::memset(text, '#', sizeof text);
    char *const end = putShortest(text, value);
    EXPECT_LE(end - text, ShortestNumberMaxChars);
    return std::string(text, end);
}

// Counts the values whose text differs from the library's and shows the first few.
class Comparison {
public:
    void check(double value)
    {
        ++mChecked;
        const std::string expected = library(value);
        const std::string actual = ours(value);
        if (expected != actual && ++mDiffering <= 5) {
            ADD_FAILURE() << "value bits " << std::hex << bits(value) << ": expected " << expected
                          << ", written " << actual;
        }
    }
    void checkBoth(double value)
    {
        check(value);
        check(-value);
    }
    long differing() const { return mDiffering; }
    long checked() const { return mChecked; }

private:
    static std::uint64_t bits(double value)
    {
        std::uint64_t b = 0;
        std::memcpy(&b, &value, sizeof b);
        return b;
    }
    long mChecked = 0;
    long mDiffering = 0;
};

TEST(ShortestNumber, EdgeValuesAsTheLibraryWritesThem)
{
    using limits = std::numeric_limits<double>;
    Comparison comparison;
    for (const double value : {0.0,
                               1.0,
                               0.1,
                               0.5,
                               3.125,
                               1e-5,
                               1e-4,
                               1.5e-4,
                               123456.0,
                               100000.0,
                               1e15,
                               1e16,
                               1e21,
                               1e22,
                               1e23,
                               9007199254740991.0,
                               9007199254740992.0,
                               9007199254740993.0,
                               4503599627370495.5,
                               123456789012345680000.0,
                               0.30000000000000004,
                               2.0 / 3.0,
                               1.0 / 3.0,
                               62.65833333333332,
                               20.05066666666666,
                               1e100,
                               1e-100,
                               1.7976931348623157e308,
                               limits::min(),
                               limits::denorm_min(),
                               limits::epsilon(),
                               limits::max(),
                               limits::infinity(),
                               1234567.0,
                               12345678.0,
                               0.001,
                               0.0012,
                               1e-7,
                               5e-324}) {
        comparison.checkBoth(value);
    }
    comparison.check(limits::quiet_NaN());
    EXPECT_EQ(comparison.differing(), 0);
}

// Every power of two and ten, their neighbours, and the round numbers and halves of each
// decade, where the choice between the fixed and the scientific form and the rounding of the
// last digit turn.
TEST(ShortestNumber, DecadesPowersAndNeighboursAsTheLibraryWritesThem)
{
    Comparison comparison;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        comparison.checkBoth(power);
        comparison.checkBoth(std::nextafter(power, 0.0));
        comparison.checkBoth(std::nextafter(power, 2 * power));
    }
    for (int exponent = -30; exponent <= 30; ++exponent) {
        const double scale = std::pow(10.0, exponent);
        comparison.checkBoth(scale);
        comparison.checkBoth(std::nextafter(scale, 0.0));
        comparison.checkBoth(std::nextafter(scale, 2 * scale));
        for (int m = 1; m < 2000; m += 7) {
            comparison.checkBoth(m * scale);
            comparison.checkBoth((m + 0.5) * scale);
            // just below and above a round number, where the places before the point turn
            comparison.checkBoth(std::nextafter(m * scale, 0.0));
            comparison.checkBoth(std::nextafter(m * scale, 1e300));
        }
    }
    EXPECT_EQ(comparison.differing(), 0) << "of " << comparison.checked();
}

// Random bit patterns cover every exponent; random values in the range of surveys (areas,
// heights, volumes of prisms) cover the digits that files hold most.
TEST(ShortestNumber, RandomValuesAsTheLibraryWritesThem)
{
    std::mt19937_64 random(20240101);
    Comparison comparison;
    for (int k = 0; k < 300000; ++k) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        comparison.check(value);
        const double mantissa = static_cast<double>(random() >> 11);
        comparison.checkBoth(std::ldexp(mantissa, static_cast<int>(random() % 120) - 100));
        comparison.checkBoth(static_cast<double>(random() % 100000000) / 1000.0 / 3.0);
    }
    EXPECT_EQ(comparison.differing(), 0) << "of " << comparison.checked();
}

} // namespace
} // namespace kubato
