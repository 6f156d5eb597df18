#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "common/fast/largememory.h"

namespace kubato {
namespace {

// A reserved table holds the most it was reserved for without moving, whether its pages were
// mapped at once, in part or not at all, and a mapped count beyond the most does no harm.
TEST(LargeMemory, ReservedTableFillsWithoutMoving)
{
    struct Case {
        std::size_t mapped, most;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}, Case{10, 10}, Case{100000, 400000},
                         Case{400000, 400000}, Case{1000000, 5}}) {
        SCOPED_TRACE(testing::Message() << c.mapped << " of " << c.most);
        std::vector<std::uint64_t> table;
        reserveLarge(table, c.mapped, c.most);
        ASSERT_GE(table.capacity(), c.most);
        ASSERT_TRUE(table.empty());
        const std::uint64_t *start = table.data();
        for (std::size_t i = 0; i < c.most; ++i) {
            table.push_back(i * 3);
        }
        EXPECT_EQ(table.data(), start);
        for (std::size_t i = 0; i < c.most; ++i) {
            ASSERT_EQ(table[i], i * 3);
        }
    }
}

// A text reserves its room the same way.
TEST(LargeMemory, ReservedTextFillsWithoutMoving)
{
    std::string text;
    reserveLarge(text, 1 << 20, 3 << 20);
    const char *start = text.data();
    text.append(3 << 20, 'x');
    EXPECT_EQ(text.data(), start);
}

// Mapping the pages of a block in advance, from any byte to any byte, leaves its contents and
// those of its neighbours as they were.
TEST(LargeMemory, PrefaultingKeepsWhatTheBlockHolds)
{
    std::vector<std::uint32_t> block(3 << 20);
    std::iota(block.begin(), block.end(), 7u);
    const std::vector<std::uint32_t> before = block;
    const auto *bytes = reinterpret_cast<const char *>(block.data());
    largememory_detail::prepare(bytes + 1, block.size() * sizeof(std::uint32_t) - 3,
                                block.size() * sizeof(std::uint32_t) - 3);
    largememory_detail::prepare(bytes + 4097, (1 << 20) + 5, 0);
    largememory_detail::prepare(bytes + 10, 100, 100);
    EXPECT_EQ(block, before);
}

TEST(LargeMemory, ZeroedPagesAreZeroAndMoveTheirOwnership)
{
    const std::size_t bytes = (2 << 20) + 3;
    ZeroedPages pages(bytes);
    const char *data = pages.as<char>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(std::all_of(data, data + bytes, [](char c) { return c == 0; }));

    ZeroedPages moved(std::move(pages));
    EXPECT_EQ(moved.as<char>(), data);
    EXPECT_EQ(pages.as<char>(), nullptr); // NOLINT(bugprone-use-after-move): moved from on purpose
    ZeroedPages assigned(16);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.as<char>(), data);
    EXPECT_EQ(ZeroedPages(0).as<char>(), nullptr);
}

} // namespace
} // namespace kubato
