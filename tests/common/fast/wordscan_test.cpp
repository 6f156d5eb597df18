// Each word-at-a-time helper against its plain twin, a loop over the bytes, on words and texts
// made of the bytes that are easy to mistake for one another: NUL, tab, the breaks, the blank
// and the bytes one bit away from it, DEL, the lowest and highest bytes beyond ASCII and the
// no-break space.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/fast/wordscan.h"

namespace kubato {
namespace {

constexpr unsigned char EdgeBytes[] = {0x00, 0x09, 0x0a, 0x0d, 0x1f, 0x20, 0x21, 0x30,
                                       0x60, 0x7f, 0x80, 0xa0, 0xdf, 0xff, 0x01, 0xfe};

unsigned char byteOf(std::uint64_t word, std::size_t k)
{
    return static_cast<unsigned char>(word >> (8 * k));
}

std::uint64_t plainNonBlankBytes(std::uint64_t word, std::size_t width)
{
    std::uint64_t marks = 0;
    for (std::size_t k = 0; k < width; ++k) {
        if (byteOf(word, k) != ' ') {
            marks |= std::uint64_t{0x80} << (8 * k);
        }
    }
    return marks;
}

bool plainAsciiOnly(std::uint64_t word)
{
    for (std::size_t k = 0; k < 8; ++k) {
        if (byteOf(word, k) > 0x7f) {
            return false;
        }
    }
    return true;
}

// Words of blanks with two edge bytes at every pair of places, and random words of edge bytes.
std::vector<std::uint64_t> edgeWords()
{
    std::vector<std::uint64_t> words;
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 8; ++j) {
            for (const unsigned char a : EdgeBytes) {
                for (const unsigned char b : EdgeBytes) {
                    std::uint64_t word = Blanks;
                    word &= ~(std::uint64_t{0xff} << (8 * i));
                    word |= std::uint64_t{a} << (8 * i);
                    word &= ~(std::uint64_t{0xff} << (8 * j));
                    word |= std::uint64_t{b} << (8 * j);
                    words.push_back(word);
                }
            }
        }
    }
    std::mt19937 random(17);
    for (int round = 0; round < 50000; ++round) {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            // blanks half of the time, so that words with runs and gaps are common
            const unsigned char byte =
                random() % 2 == 0 ? ' ' : EdgeBytes[random() % std::size(EdgeBytes)];
            word |= std::uint64_t{byte} << (8 * k);
        }
        words.push_back(word);
    }
    return words;
}

TEST(WordScan, BlankAndAsciiMasksAsTheBytesSay)
{
    for (const std::uint64_t word : edgeWords()) {
        SCOPED_TRACE(testing::Message() << std::hex << word);
        ASSERT_EQ(asciiOnly(word), plainAsciiOnly(word));
        ASSERT_EQ(loadWord(reinterpret_cast<const char *>(&word)), word);
        for (std::size_t width = 0; width <= 8; ++width) {
            SCOPED_TRACE(width);
            const std::uint64_t plain = plainNonBlankBytes(word, width);
            ASSERT_EQ(nonBlankBytes(word, width), plain);
            ASSERT_EQ(onlyBlanks(word, width), plain == 0);
        }
        for (const char c : {';', '"', '\r', '\n', '\0', '\x80', '\xff'}) {
            SCOPED_TRACE(static_cast<int>(c));
            std::uint64_t plain = 0;
            for (std::size_t k = 0; k < 8; ++k) {
                if (static_cast<char>(word >> (8 * k)) != c) {
                    plain |= std::uint64_t{0x80} << (8 * k);
                }
            }
            ASSERT_EQ(bytesOtherThan(word, c), plain);
        }
    }
}

// The span from the first to the last marked byte, its marks and its bytes moved down, on the
// masks nonBlankBytes gives: a number in one piece is exactly a mask equal to its span's marks.
TEST(WordScan, SpanOfTheMarkedBytesAsTheBytesSay)
{
    for (const std::uint64_t word : edgeWords()) {
        const std::uint64_t marks = plainNonBlankBytes(word, 8);
        if (marks == 0) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << std::hex << word);
        std::size_t first = 8;
        std::size_t last = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            if (byteOf(word, k) != ' ') {
                first = std::min(first, k);
                last = k;
            }
        }
        const ByteSpan span = markedSpan(marks);
        ASSERT_EQ(span.first, first);
        ASSERT_EQ(span.size, last - first + 1);

        std::uint64_t spanMarked = 0;
        std::uint64_t moved = 0;
        bool onePiece = true;
        for (std::size_t k = first; k <= last; ++k) {
            spanMarked |= std::uint64_t{0x80} << (8 * k);
            moved |= std::uint64_t{byteOf(word, k)} << (8 * (k - first));
            onePiece = onePiece && byteOf(word, k) != ' ';
        }
        ASSERT_EQ(spanMarks(span), spanMarked);
        ASSERT_EQ(spanBytes(word, span), moved);
        ASSERT_EQ(marks == spanMarks(span), onePiece);
    }
}

TEST(WordScan, LowBytesOfEveryCount)
{
    EXPECT_EQ(lowBytes(0), 0u);
    EXPECT_EQ(lowBytes(1), 0xffu);
    EXPECT_EQ(lowBytes(7), 0x00ffffffffffffffULL);
    EXPECT_EQ(lowBytes(8), ~std::uint64_t{0});
}

std::size_t plainFirstBreak(const char *data, std::size_t from, std::size_t size)
{
    for (std::size_t i = from; i < size; ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            return i;
        }
    }
    return size;
}

// Texts of every length up to several steps of sixteen bytes, with breaks at every place and
// from every start. Each text stands once in a block of exactly its size, where a read beyond
// its end shows under the address sanitizer, and once followed by a byte that is no break and
// then breaks, which a scan that looks beyond the end would report.
TEST(WordScan, FirstBreakAsAPlainWalk)
{
    std::mt19937 random(23);
    for (std::size_t size = 0; size <= 70; ++size) {
        for (int round = 0; round < 20; ++round) {
            std::string text(size, ' ');
            for (char &c : text) {
                const unsigned char byte = EdgeBytes[random() % std::size(EdgeBytes)];
                // breaks rarely, so that long stretches without one are common
                const bool isBreak = byte == '\r' || byte == '\n';
                c = static_cast<char>(isBreak && random() % 8 != 0 ? 'x' : byte);
            }
            const auto exact = std::make_unique<char[]>(size);
            std::copy(text.begin(), text.end(), exact.get());
            const std::string padded = text + "x" + std::string(16, '\n');
            for (std::size_t from = 0; from <= size; ++from) {
                SCOPED_TRACE(testing::Message()
                             << "from " << from << " in " << testing::PrintToString(text));
                const std::size_t plain = plainFirstBreak(text.data(), from, size);
                ASSERT_EQ(firstBreak(exact.get(), from, size), plain);
                ASSERT_EQ(firstBreak(padded.data(), from, size), plain);
            }
        }
    }
}

} // namespace
} // namespace kubato
