#include "calc/prismcsvline.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kubato {
namespace {

std::string textOf(const PrismCsvLine &line)
{
    // Exactly the room a line may use, so that the sanitizer catches a write beyond it.
    std::array<char, PrismCsvLineMax> room;
    room.fill('#');
    return std::string(room.data(), putPrismCsvLine(room, line));
}

TEST(PrismCsvLine, FieldsInTheOrderOfTheHead)
{
    TTriangle triangle;
    triangle.kz = 9;
    triangle.number = 17;
    triangle.p1 = "1";
    triangle.p2 = "2";
    triangle.p3 = "709";
    const TPrismValues values{20.05066666666666, 3.125, 3.2312345260751347, 62.65833333333332};
    EXPECT_EQ(prismCsvHead(), "KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche [m2];Deckfläche [m2];"
                              "mittlere Höhe [m];Volumen [m3]");
    EXPECT_EQ(textOf(prismCsvLine(2, triangle, values)),
              "2;17;1;2;709;3.125;3.2312345260751347;20.05066666666666;62.65833333333332\n");
}

// Corner numbers stand as they are unless they hold a separator, a quote, a line break or a
// character beyond ASCII (Windows-1252 in the tables, UTF-8 in the file).
TEST(PrismCsvLine, CornerNumbersPlainQuotedOrConverted)
{
    const struct {
        const char *corner;
        const char *field;
    } cases[] = {
        {"1", "1"},
        {"12345678", "12345678"},
        {"A-7", "A-7"},
        {"a;b", "\"a;b\""},
        {"q\"1", "\"q\"\"1\""},
        {"r\r1", "\"r\r1\""},
        {"n\n1", "\"n\n1\""},
        {"M\xfc"
         "1",
         "M\xc3\xbc"
         "1"},
        {"\x80;", "\"\xe2\x82\xac;\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.corner);
        const PrismCsvLine line{2, 17, {c.corner, "2", c.corner}, {3.125, 0.1, 20.5, -62.5}};
        EXPECT_EQ(textOf(line),
                  std::string("2;17;") + c.field + ";2;" + c.field + ";3.125;0.1;20.5;-62.5\n");
    }
}

// The longest fields there are: the smallest integers, corner numbers whose characters all
// grow in UTF-8 or by quoting, values with every digit and a three-place exponent, a
// denormal among them.
TEST(PrismCsvLine, LongestFieldsWrittenWhole)
{
    constexpr int smallest = std::numeric_limits<int>::min();
    const PrismCsvLine line{smallest,
                            smallest,
                            {"\x80\x80\x80\x80\x80\x80\x80\"", "\"\"\"\"\"\"\"\"", "\x9c;\r\n\x84"},
                            {-1.7976931348623157e308, -2.2250738585072014e-308,
                             -2.225073858507201e-308, -1.2345678901234568e-300}};
    const std::string euro = "\xe2\x82\xac";
    const std::string expected = "-2147483648;-2147483648;\"" + euro + euro + euro + euro + euro +
                                 euro + euro + "\"\"\";\"" + std::string(16, '"') +
                                 "\";\"\xc5\x93;\r\n\xe2\x80\x9e\";-1.7976931348623157e+308;"
                                 "-2.2250738585072014e-308;-2.225073858507201e-308;"
                                 "-1.2345678901234568e-300\n";
    EXPECT_EQ(textOf(line), expected);
}

// The values of lines, four to a line behind fixed fields, against the library's shortest
// text of each: the room of a value must hold the longest of them.
class ValueComparison {
public:
    void add(double value) { mValues.push_back(value); }
    void addBoth(double value)
    {
        add(value);
        add(-value);
    }

    // The lines whose text differs from the expected one; the first few are shown.
    long differing() const
    {
        long differing = 0;
        for (std::size_t i = 0; i < mValues.size(); i += 4) {
            PrismCsvLine line{1, 2, {"3", "4", "5"}, {}};
            std::string expected = "1;2;3;4;5";
            for (std::size_t k = 0; k < 4; ++k) {
                const double value = i + k < mValues.size() ? mValues[i + k] : 0.0;
                line.values[k] = value;
                expected += ';' + library(value);
            }
            expected += '\n';
            const std::string written = textOf(line);
            if (written != expected && ++differing <= 5) {
                ADD_FAILURE() << "expected " << expected << "written  " << written;
            }
        }
        return differing;
    }
    std::size_t count() const { return mValues.size(); }

private:
    static std::string library(double value)
    {
        char text[64];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    }

    std::vector<double> mValues;
};

TEST(PrismCsvLine, EdgeValuesAsTheLibraryWritesThem)
{
    using limits = std::numeric_limits<double>;
    ValueComparison comparison;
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
        comparison.addBoth(value);
    }
    comparison.add(limits::quiet_NaN());
    EXPECT_EQ(comparison.differing(), 0);
}

// Every power of two and ten, their neighbours, and the round numbers and halves of each
// decade, where the choice between the fixed and the scientific form and the rounding of the
// last digit turn.
TEST(PrismCsvLine, DecadesPowersAndNeighboursAsTheLibraryWritesThem)
{
    ValueComparison comparison;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        comparison.addBoth(power);
        comparison.addBoth(std::nextafter(power, 0.0));
        comparison.addBoth(std::nextafter(power, 2 * power));
    }
    for (int exponent = -30; exponent <= 30; ++exponent) {
        const double scale = std::pow(10.0, exponent);
        comparison.addBoth(scale);
        comparison.addBoth(std::nextafter(scale, 0.0));
        comparison.addBoth(std::nextafter(scale, 2 * scale));
        for (int m = 1; m < 2000; m += 7) {
            comparison.addBoth(m * scale);
            comparison.addBoth((m + 0.5) * scale);
            // just below and above a round number, where the places before the point turn
            comparison.addBoth(std::nextafter(m * scale, 0.0));
            comparison.addBoth(std::nextafter(m * scale, 1e300));
        }
    }
    EXPECT_EQ(comparison.differing(), 0) << "of " << comparison.count() << " values";
}

// Random bit patterns cover every exponent; random values in the range of surveys (areas,
// heights, volumes of prisms) cover the digits that files hold most.
TEST(PrismCsvLine, RandomValuesAsTheLibraryWritesThem)
{
    std::mt19937_64 random(20240101);
    ValueComparison comparison;
    for (int k = 0; k < 300000; ++k) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        comparison.add(value);
        const double mantissa = static_cast<double>(random() >> 11);
        comparison.addBoth(std::ldexp(mantissa, static_cast<int>(random() % 120) - 100));
        comparison.addBoth(static_cast<double>(random() % 100000000) / 1000.0 / 3.0);
    }
    EXPECT_EQ(comparison.differing(), 0) << "of " << comparison.count() << " values";
}

} // namespace
} // namespace kubato
