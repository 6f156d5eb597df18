#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "common/fast/texthash.h"

namespace kubato {
namespace {

// A fold keeps every byte of a short text: distinct texts of the same length up to eight bytes
// never fold alike, whatever their bytes (NUL, blank, bytes beyond ASCII) and wherever they
// differ. The look-ups by point number rely on it, since their tags come from the fold.
TEST(TextHash, ShortTextsOfOneLengthFoldApart)
{
    const char bytes[] = {'\0', '\t', ' ', '0', '1', 'A', '\x7f', '\x80', '\xa0', '\xff'};
    std::mt19937 random(31);
    for (std::size_t length = 0; length <= 8; ++length) {
        SCOPED_TRACE(length);
        std::set<std::string> texts;
        // every text of the length up to three bytes, many random ones beyond
        const std::size_t wanted = length <= 3 ? 1000 : 20000;
        for (std::size_t n = 0; n < wanted * 4 && texts.size() < wanted; ++n) {
            std::string text(length, ' ');
            std::size_t code = n;
            for (char &c : text) {
                c = length <= 3 ? bytes[code % std::size(bytes)]
                                : bytes[random() % std::size(bytes)];
                code /= std::size(bytes);
            }
            texts.insert(text);
        }
        std::set<std::uint64_t> folds;
        for (const std::string &text : texts) {
            folds.insert(foldText(text));
        }
        EXPECT_EQ(folds.size(), texts.size());
    }
}

// A text folds and hashes alike wherever it stands and whatever stands around it, so the fold
// reads the text's own bytes only, and a point number hashes alike however it was made.
TEST(TextHash, EqualKeysHashAlikeWhereverTheyStand)
{
    std::mt19937 random(37);
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string a(length + 16, 'a');
        std::string b(length + 16, 'b');
        for (std::size_t i = 0; i < length; ++i) {
            a[i + 3] = b[i + 11] = static_cast<char>(random());
        }
        const std::string_view inA(a.data() + 3, length);
        const std::string_view inB(b.data() + 11, length);
        ASSERT_EQ(inA, inB);
        EXPECT_EQ(foldText(inA), foldText(inB)) << length;
        EXPECT_EQ(hashText(inA), hashText(inB)) << length;
    }
    const PointNumber fromText("2300001");
    const PointNumber fromWord = PointNumber::fromWord(fromText.word(), fromText.size());
    EXPECT_EQ(hashKey(fromText), hashKey(fromWord));
    EXPECT_NE(hashKey(PointNumber("1")), hashKey(PointNumber(std::string_view("1\0", 2))));
}

TEST(TextHash, CombinedKeysDependOnTheOrderOfTheirParts)
{
    EXPECT_NE(combineHash(combineHash(0, 1), 2), combineHash(combineHash(0, 2), 1));
    EXPECT_EQ(combineHash(combineHash(0, 1), 2), combineHash(combineHash(0, 1), 2));
}

} // namespace
} // namespace kubato
