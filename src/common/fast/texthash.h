#pragma once

// Hashing of the keys that large jobs look up: a hash of a byte text, of a point number, and a
// mix for keys made of several parts. A fold packs a key's bytes into 64 bits without mixing
// them, so a key of several texts folds each and mixes once; a hash is a fold mixed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/pointnumber.h"

namespace kubato {

// 2^64 divided by the golden ratio, an odd number whose bits look random: multiplying by it
// spreads a small difference over the high bits, and being odd it maps distinct values to
// distinct values.
inline constexpr std::uint64_t GoldenRatio64 = 0x9e3779b97f4a7c15ULL;

// Spreads the bits of a 64-bit value over all others (the finaliser of MurmurHash3).
inline std::uint64_t mixBits(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Combines a running hash with the next part of a key. The shifted copies of the running hash
// make the order of the parts count: (a, b) and (b, a) combine apart.
inline std::uint64_t combineHash(std::uint64_t h, std::uint64_t part)
{
    return mixBits(h ^ (part + GoldenRatio64 + (h << 6) + (h >> 2)));
}

// Folds the bytes of a text into 64 bits, without mixing them: equal texts fold alike, and
// texts of up to 8 bytes and equal length fold apart. Point numbers have at most 8 bytes, so
// this is two loads; hashText mixes the result, and keys of several texts fold each of them
// and mix once.
inline std::uint64_t foldText(std::string_view text)
{
    const auto load32 = [&](std::size_t at) {
        std::uint32_t word = 0;
        std::memcpy(&word, text.data() + at, 4);
        return std::uint64_t{word};
    };
    const auto byte = [&](std::size_t at) {
        return std::uint64_t{static_cast<unsigned char>(text[at])};
    };
    const std::size_t n = text.size();
    // The length goes in first, so texts of different lengths start apart; each whole word
    // of eight bytes is taken in and multiplied by an odd number, which loses nothing of it.
    std::uint64_t h = n * GoldenRatio64;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        h = (h ^ (load32(i) | load32(i + 4) << 32)) * 0xff51afd7ed558ccdULL;
    }
    // The rest of up to 7 bytes without a call to copy a variable length: two loads that
    // overlap, or three single bytes, together hold every byte of the rest.
    const std::size_t rest = n - i;
    if (rest >= 4) {
        h ^= load32(i) | load32(n - 4) << 32;
    } else if (rest > 0) {
        h ^= byte(i) | byte(i + rest / 2) << 8 | byte(n - 1) << 16;
    }
    return h;
}

// The hash of a text: its fold, mixed.
inline std::uint64_t hashText(std::string_view text)
{
    return mixBits(foldText(text));
}

// Folds a point number, its places as one word and its size, without mixing: two loads. The
// size tells "1" from "1" followed by a NUL, which have the same word.
inline std::uint64_t foldNumber(const PointNumber &number)
{
    return number.word() * GoldenRatio64 + number.size();
}

// The hash of a key of an index: a text or a point number.
inline std::uint64_t hashKey(std::string_view text)
{
    return hashText(text);
}
inline std::uint64_t hashKey(const PointNumber &number)
{
    return mixBits(foldNumber(number));
}

} // namespace kubato
