#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/fast/textindex.h"

namespace kubato {
namespace {

// The plain twin of the index: the first entry with the text, found from the start.
template <class Key>
std::optional<std::size_t> firstLinear(const std::vector<Key> &table, const Key &text)
{
    for (std::size_t e = 0; e < table.size(); ++e) {
        if (table[e] == text) {
            return e;
        }
    }
    return std::nullopt;
}

// Texts from a small pool, so that many are given several times, with the empty text, NUL and
// blanks inside and texts that differ in their last byte only.
std::string randomText(std::mt19937 &random, int pool)
{
    const int n = std::uniform_int_distribution<int>(0, pool)(random);
    std::string text = std::to_string(n);
    if (n % 7 == 0) {
        text += '\0';
    }
    if (n % 11 == 0) {
        text = " " + text;
    }
    return n == 0 ? std::string() : text;
}

// The index answers as the scan does, in one step and in two (candidate, then find), and flags
// the entries the scan would give, on tables of sizes around the slot counts and beyond the
// prefetching distance, for texts and for point numbers.
template <class Key> void expectIndexLikeTheScan(const char *kind)
{
    SCOPED_TRACE(kind);
    std::mt19937 random(41);
    for (const int size : {0, 1, 7, 8, 9, 16, 17, 33, 1000, 5000}) {
        SCOPED_TRACE(size);
        // The texts stay in place for the views a table of std::string_view holds.
        std::vector<std::string> texts;
        for (int i = 0; i < size; ++i) {
            texts.push_back(randomText(random, size / 2 + 1));
        }
        const std::vector<Key> table(texts.begin(), texts.end());
        const auto keyOf = [&table](std::size_t e) -> const Key & { return table[e]; };
        std::vector<bool> firsts;
        const FirstTextIndex<decltype(keyOf)> index(table.size(), keyOf, &firsts);
        ASSERT_EQ(firsts.size(), table.size());
        for (std::size_t e = 0; e < table.size(); ++e) {
            ASSERT_EQ(firsts[e], firstLinear(table, table[e]) == e) << e;
        }
        for (int q = 0; q < 2 * size + 20; ++q) {
            const std::string text = randomText(random, size + 5);
            const Key wanted(text);
            const std::optional<std::size_t> expected = firstLinear(table, wanted);
            ASSERT_EQ(index.find(wanted), expected);
            const std::uint64_t hash = index.hashOf(wanted);
            const std::size_t slot = index.candidate(hash);
            ASSERT_EQ(index.find(wanted, hash, slot), expected);
            if (expected) {
                ASSERT_TRUE(index.candidateEntry(slot).has_value());
            }
        }
    }
}

TEST(TextIndex, FirstEntryAsTheScanFindsIt)
{
    expectIndexLikeTheScan<std::string_view>("texts");
    expectIndexLikeTheScan<PointNumber>("point numbers");
}

} // namespace
} // namespace kubato
