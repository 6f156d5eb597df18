#include "common/shortestnumber.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kubato {

namespace {

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                          "34353637383940414243444546474849505152535455565758596061626364656667"
                          "6869707172737475767778798081828384858687888990919293949596979899";

constexpr std::uint64_t kPowersOfTen[20] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};

int digitCount(std::uint64_t value)
{
    // log10(2) is about 1233 / 4096.
    const int guess = (64 - __builtin_clzll(value | 1)) * 1233 >> 12;
    return guess + (value >= kPowersOfTen[guess] ? 1 : 0);
}

// Writes the two digits of value below 100.
void putPair(char *at, std::uint32_t value)
{
    std::memcpy(at, kPairs + 2 * value, 2);
}

// Writes the four digits of value below 10 000, leading zeros included.
void putFour(char *at, std::uint32_t value)
{
    putPair(at, value / 100);
    putPair(at + 2, value % 100);
}

// Writes the count digits of value below 10^9, which has no more, and returns the end. Where
// value has fewer, the places before its digits are left as they are.
char *putSmall(char *at, std::uint32_t value, int count)
{
    char *const end = at + count;
    char *p = end;
    while (value >= 100) {
        p -= 2;
        putPair(p, value % 100);
        value /= 100;
    }
    if (value >= 10) {
        putPair(p - 2, value);
    } else {
        p[-1] = static_cast<char>('0' + value);
    }
    return end;
}

// Writes the count digits of value, which has no more, and returns the end; where it has fewer,
// the places before its digits are left as they are. The last eight digits are written in two
// independent halves, which the processor works on side by side.
char *putDigits(char *at, std::uint64_t value, int count)
{
    if (count <= 9) {
        return putSmall(at, static_cast<std::uint32_t>(value), count);
    }
    const auto low = static_cast<std::uint32_t>(value % 100000000);
    const auto high = value / 100000000;
    char *const lowAt = count <= 17 ? putSmall(at, static_cast<std::uint32_t>(high), count - 8)
                                    : putDigits(at, high, count - 8);
    putFour(lowAt, low / 10000);
    putFour(lowAt + 4, low % 10000);
    return lowAt + 8;
}

} // namespace

char *putShortest(char *at, double value)
{
    // Zero, infinities, NaN and numbers from 2^53 on, whose fixed form would show their exact
    // digits beyond the shortest ones, take the library's way.
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= 9007199254740992.0) {
        return std::to_chars(at, at + ShortestNumberMaxChars, value).ptr;
    }
    // The shortest digits that read back as value, the nearest of them to it: value is
    // digits * 10^exponent.
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    const std::uint64_t digits = decimal.significand;
    const int exponent = decimal.exponent;
    const int count = digitCount(digits);
    const int scientific = count - 1 + exponent; // of d.ddd e+x
    const int magnitude = scientific < 0 ? -scientific : scientific;
    // The fixed form is taken when it is not longer than the scientific one.
    const int fixedChars = exponent >= 0     ? count + exponent
                           : scientific >= 0 ? count + 1
                                             : count + 1 - scientific;
    const int scientificChars = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    if (value < 0) {
        *at++ = '-';
    }
    // Below 2^53 a fixed form has at most 16 places before the point and, with at most 17
    // digits, at most 16 after it, and a number below 1 at most three zeros after the point
    // before its digits (else its scientific form is shorter). So the zeros are put in pieces
    // of a fixed length, which the compiler turns into a few register moves, and the digits
    // written over them; places beyond the text are left to be written over.
    if (fixedChars <= scientificChars) {
        if (exponent >= 0) {
            std::memset(at, '0', 16);
            putDigits(at, digits, count);
            return at + count + exponent;
        }
        if (scientific >= 0) {
            // The places before the point and those after it as two numbers, so that no
            // digit is read back from where it was just written. The places before the point
            // are those of the value itself: no whole number lies between a value and its
            // shortest digits, as it would be shorter still.
            const auto whole = static_cast<std::uint64_t>(std::fabs(value));
            char *const point = putDigits(at, whole, scientific + 1);
            *point = '.';
            std::memset(point + 1, '0', 16);
            return putDigits(point + 1, digits - whole * kPowersOfTen[-exponent], -exponent);
        }
        std::memcpy(at, "0.000", 5);
        return putDigits(at + 1 - scientific, digits, count);
    }
    char *end = putDigits(at + 1, digits, count);
    at[0] = at[1];
    if (count > 1) {
        at[1] = '.';
    } else {
        end = at + 1;
    }
    *end++ = 'e';
    *end++ = scientific < 0 ? '-' : '+';
    if (magnitude >= 100) {
        *end++ = static_cast<char>('0' + magnitude / 100);
    }
    *end++ = static_cast<char>('0' + magnitude / 10 % 10);
    *end++ = static_cast<char>('0' + magnitude % 10);
    return end;
}

} // namespace kubato
