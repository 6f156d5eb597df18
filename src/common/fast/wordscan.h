#pragma once

// Scans that look at several bytes of a text in one step. The texts of a large job are a
// hundred megabytes and more and are split, checked and read several times, so their line
// breaks are looked for sixteen bytes a step, and a field of up to eight columns is looked at
// as one word. Each helper says what it computes; its twin, a plain loop over the bytes, is in
// the tests (wordscan_test.cpp).
//
// A word holds eight bytes of a text, the first in the lowest byte. A mask "marks" a byte by
// its high bit (0x80) and leaves every other bit clear.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kubato {

static_assert(std::endian::native == std::endian::little,
              "a word loaded from a text holds its first byte lowest");

// The high bit of every byte: the mask that marks all eight.
inline constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
// Eight blanks as a word.
inline constexpr std::uint64_t Blanks = 0x2020202020202020ULL;

// The eight bytes from data on as one word; data need not be aligned.
inline std::uint64_t loadWord(const char *data)
{
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// Every bit of the lowest n bytes set, n from 0 to 8.
constexpr std::uint64_t lowBytes(std::size_t n)
{
    // A shift by 64 is undefined, so all eight bytes are a case of their own.
    return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
}

// True when no byte of the word is above 0x7f, that is when all eight are ASCII.
constexpr bool asciiOnly(std::uint64_t word)
{
    return (word & HighBits) == 0;
}

// True when the lowest width bytes of the word (width from 0 to 8) are all blanks.
constexpr bool onlyBlanks(std::uint64_t word, std::size_t width)
{
    // A blank XOR a blank is zero, and any other byte XOR a blank is not.
    return ((word ^ Blanks) & lowBytes(width)) == 0;
}

// The mask that marks each byte of the word other than c.
constexpr std::uint64_t bytesOtherThan(std::uint64_t word, char c)
{
    // XOR with c in every byte leaves a byte zero exactly where the word holds c. Adding 0x7f
    // to a byte's low seven bits carries into its high bit unless those seven are all zero,
    // and 0x7f + 0x7f still fits in the byte, so no carry reaches the next one; ORing in the
    // byte itself adds its own high bit. The high bit then tells a byte that is not zero.
    constexpr std::uint64_t Low7 = ~HighBits;
    const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return (((x & Low7) + Low7) | x) & HighBits;
}

// The mask that marks each of the lowest width bytes of the word (width from 0 to 8) that is
// not a blank.
constexpr std::uint64_t nonBlankBytes(std::uint64_t word, std::size_t width)
{
    return bytesOtherThan(word, ' ') & lowBytes(width);
}

// A run of bytes of a word: the first one's place (0 is the lowest byte) and how many.
struct ByteSpan {
    std::size_t first = 0;
    std::size_t size = 0;
};

// The bytes from the lowest to the highest one a mask marks, and all between them. The mask
// must mark at least one byte.
constexpr ByteSpan markedSpan(std::uint64_t marks)
{
    // The lowest set bit lies in the first marked byte, the highest in the last.
    const auto first = static_cast<std::size_t>(std::countr_zero(marks) / 8);
    const auto last = static_cast<std::size_t>((63 - std::countl_zero(marks)) / 8);
    return {first, last - first + 1};
}

// The mask that marks every byte of a span.
constexpr std::uint64_t spanMarks(ByteSpan span)
{
    return (lowBytes(span.size) << (8 * span.first)) & HighBits;
}

// The bytes of a span moved down to the lowest bytes of a word, the bytes above them zero.
constexpr std::uint64_t spanBytes(std::uint64_t word, ByteSpan span)
{
    return (word >> (8 * span.first)) & lowBytes(span.size);
}

// Where the first CR or LF at or after from stands in data, or size when there is none.
inline std::size_t firstBreak(const char *data, std::size_t from, std::size_t size)
{
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes a step: each compare sets a byte to 0xff where the chunk holds that break,
    // and movemask gathers the high bits of the sixteen bytes into bits 0 to 15 of an int, so
    // its lowest set bit is the first break of the chunk.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
        if (found != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            return i;
        }
    }
    return size;
}

} // namespace kubato
