/*
 * Tests toInteger, toDecimal and valueField against tables of texts with blanks, signs, trailing
 * characters, overflow and out-of-range exponents, each traced with its text so a failure names
 * the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"

namespace kubato {
namespace {

TEST(Numbers, IntegerConversion)
{
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // Reading stops at the first character that cannot continue the number, so "1.5" gives 1 and
    // "a12" gives 0. Values beyond the int32 range clamp to its ends.
    const Case cases[] = {
        {"23", 23},
        {" 5", 5},
        {"  ", 0},
        {"", 0},
        {"-7", -7},
        {"+8", 8},
        {"1.5", 1},
        {"12a", 12},
        {"a12", 0},
        {"\t 42", 42},
        {"- 3", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"2147483647", 2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(toInteger(c.text), c.value);
    }
}

TEST(Numbers, DecimalConversion)
{
    struct Case {
        std::string text;
        double value;
    };
    // A dangling exponent marker is dropped ("1e" reads 1), a comma or second point ends the
    // number, and inf, nan or a hex prefix read as 0.
    const Case cases[] = {
        {"     46700", 46700.0},
        {"46700.0", 46700.0},
        {"  12.5  ", 12.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0.5", -0.5},
        {"+3", 3.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"2.5.1", 2.5},
        {"1,5", 1.0},
        {"", 0.0},
        {"   ", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"abc", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"0x10", 0.0},
        {"467 00", 467.0},
        {"1e308", 1e308},
        // whole millimetres as the value fields hold them, and the forms next to them
        {"  -1234567", -1234567.0},
        {"\t  12", 12.0},
        {"  12 ", 12.0},
        {"999999999999999", 999999999999999.0},
        {"9999999999999999", 9999999999999999.0},
        {"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(toDecimal(c.text), c.value);
    }
    // Past the double range the result is infinity of the matching sign, and a too small exponent
    // gives 0.
    EXPECT_EQ(toDecimal("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(toDecimal("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(toDecimal(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(toDecimal("1e-999"), 0.0);
    // EXPECT_EQ cannot tell -0.0 from 0.0, so the sign bit is checked.
    EXPECT_TRUE(std::signbit(toDecimal("    -0")));
}

// A value field reads as toDecimal reads it, and tells whether it holds a number and nothing
// else.
TEST(Numbers, ValueField)
{
    struct Case {
        std::string text;
        double value;
        bool number;
    };
    // Only a number with blanks around it, or blanks alone, counts as a number. An exponent, tab
    // or NUL does not, yet the value still reads as toDecimal reads it.
    const Case cases[] = {
        {"     46700", 46700.0, true},
        {"  -1234567", -1234567.0, true},
        {"  12.5    ", 12.5, true},
        {"+3", 3.0, true},
        {".5", 0.5, true},
        {"5.", 5.0, true},
        {"          ", 0.0, true},
        {"", 0.0, true},
        {"     2x200", 2.0, false},
        {"       12a", 12.0, false},
        {"       1e5", 100000.0, false},
        {"     1e308", 1e308, false},
        {"  467  00 ", 467.0, false},
        {"2.5.1", 2.5, false},
        {"1,5", 1.0, false},
        {"-", 0.0, false},
        {"  .  ", 0.0, false},
        {"- 3", 0.0, false},
        {"\t  12", 12.0, false},
        {"12\t", 12.0, false},
        {std::string("12\0", 3), 12.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const ValueField field = valueField(c.text);
        EXPECT_EQ(field.value, c.value);
        EXPECT_EQ(field.value, toDecimal(c.text));
        EXPECT_EQ(field.number, c.number);
    }
}

} // namespace
} // namespace kubato
