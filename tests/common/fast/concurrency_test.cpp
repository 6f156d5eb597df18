/*
 * Checks the helpers that run work on a second core or on the calling thread. sideBySide runs two
 * functions, forEachPart calls a function once per index, and Ahead starts work early and gives
 * its result on get. OrderedBlocks prepares blocks and passes them on in the order they were
 * handed over. Serial must keep everything on the caller and in order, and work nested under
 * TwoCores must start no thread of its own. Every exception, from any of them, must reach the
 * caller.
 */
#include "common/fast/concurrency.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kubato {
namespace {

const Threads settings[] = {Threads::Serial, Threads::TwoCores};

std::string nameOf(Threads threads)
{
    return threads == Threads::Serial ? "serial" : "two cores";
}

TEST(Concurrency, SideBySideRunsBothAndSeriallyInOrder)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(nameOf(threads));
        std::vector<int> order;
        int first = 0;
        int second = 0;
        // Under TwoCores the two may run in either order, so only the sum is checked here; the
        // next call is Serial whatever the loop's setting, so its order is fixed.
        sideBySide([&] { first = 1; }, [&] { second = 2; }, threads);
        EXPECT_EQ(first + second, 3);
        sideBySide([&] { order.push_back(1); }, [&] { order.push_back(2); }, Threads::Serial);
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
    }
}

TEST(Concurrency, SeriallyEverythingRunsOnTheCallingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> seen(5);
    sideBySide([&] { seen[0] = std::this_thread::get_id(); },
               [&] { seen[1] = std::this_thread::get_id(); }, Threads::Serial);
    forEachPart(
        2, [&](std::size_t i) { seen[2 + i] = std::this_thread::get_id(); }, Threads::Serial);
    Ahead<std::thread::id> ahead;
    ahead.begin([] { return std::this_thread::get_id(); }, Threads::Serial);
    // Serial Ahead work runs at get on the caller; the dropped block below shows that begin alone
    // does not run it.
    seen[4] = ahead.get();
    for (const std::thread::id &id : seen) {
        EXPECT_EQ(id, caller);
    }
}

TEST(Concurrency, WorkBesideOtherWorkStartsNoThreadOfItsOwn)
{
    std::thread::id outer;
    std::thread::id inner[2];
    sideBySide(
        [&] {
            outer = std::this_thread::get_id();
            sideBySide([&] { inner[0] = std::this_thread::get_id(); },
                       [&] { inner[1] = std::this_thread::get_id(); }, Threads::TwoCores);
        },
        [] {}, Threads::TwoCores);
    // Both inner functions run on the thread that runs the outer first function, whichever thread
    // that is.
    EXPECT_EQ(inner[0], outer);
    EXPECT_EQ(inner[1], outer);
}

TEST(Concurrency, EveryPartOnceWhateverTheSetting)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(nameOf(threads));
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{1000}}) {
            std::vector<int> visits(count, 0);
            forEachPart(
                count, [&](std::size_t i) { ++visits[i]; }, threads);
            // The counts are 0, 1 and 1000; the sum and the check that each index is visited once
            // together rule out skipped and repeated parts.
            EXPECT_EQ(std::accumulate(visits.begin(), visits.end(), std::size_t{0}), count);
            for (const int v : visits) {
                EXPECT_EQ(v, 1);
            }
        }
    }
}

TEST(Concurrency, ExceptionsReachTheCaller)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(nameOf(threads));
        EXPECT_THROW(sideBySide([] { throw std::runtime_error("first"); }, [] {}, threads),
                     std::runtime_error);
        EXPECT_THROW(sideBySide([] {}, [] { throw std::runtime_error("second"); }, threads),
                     std::runtime_error);
        EXPECT_THROW(forEachPart(
                         8,
                         [](std::size_t i) {
                             if (i == 5) {
                                 throw std::runtime_error("part");
                             }
                         },
                         threads),
                     std::runtime_error);
        Ahead<int> ahead;
        // begin stands outside EXPECT_THROW, so the failure must wait for get rather than escape
        // from begin.
        ahead.begin([]() -> int { throw std::runtime_error("ahead"); }, threads);
        EXPECT_THROW(ahead.get(), std::runtime_error);
    }
}

TEST(Concurrency, AheadGivesItsResultAndDroppedWorkNeverRunsSerially)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(nameOf(threads));
        Ahead<int> ahead;
        EXPECT_FALSE(ahead.valid());
        ahead.begin([] { return 42; }, threads);
        EXPECT_TRUE(ahead.valid());
        EXPECT_EQ(ahead.get(), 42);
        // get consumes the result, so valid is false again; a second begin before get replaces the
        // pending work, and get then gives 2.
        EXPECT_FALSE(ahead.valid());
        ahead.begin([] { return 1; }, threads);
        ahead.begin([] { return 2; }, threads); // the first is dropped
        EXPECT_EQ(ahead.get(), 2);
    }
    bool ran = false;
    {
        Ahead<void> dropped;
        dropped.begin([&] { ran = true; }, Threads::Serial);
    }
    EXPECT_FALSE(ran);
    Ahead<void> atOnce;
    // Unlike begin, beginOrRun under Serial runs the work at once, with no get.
    atOnce.beginOrRun([&] { ran = true; }, Threads::Serial);
    EXPECT_TRUE(ran);
}

// Blocks of numbers "prepared" into their squares and "passed on" into one list: the list holds
// them in the order of handing over, whatever the setting and however few the slots.
TEST(Concurrency, OrderedBlocksPassOnInTheOrderHandedOver)
{
    struct Block {
        std::vector<long> values;
    };
    for (const Threads threads : settings) {
        for (const std::size_t slots : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
            SCOPED_TRACE(nameOf(threads) + ", " + std::to_string(slots) + " slots");
            std::vector<long> passed;
            const auto prepare = [](Block &b) {
                for (long &v : b.values) {
                    v *= v;
                }
            };
            const auto pass = [&](Block &b) {
                passed.insert(passed.end(), b.values.begin(), b.values.end());
            };
            OrderedBlocks<Block, decltype(prepare), decltype(pass)> blocks(slots, prepare, pass,
                                                                           threads);
            std::vector<long> expected;
            for (long b = 0; b < 200; ++b) {
                // The block is cleared before it is filled, so whatever next hands back, it holds
                // only this round's 50 values.
                Block &block = blocks.next();
                block.values.clear();
                for (long i = 0; i < 50; ++i) {
                    block.values.push_back(b * 50 + i);
                    // Block b holds b*50 to b*50+49, so block 2 starts with 100 and passes on
                    // 10000.
                    expected.push_back((b * 50 + i) * (b * 50 + i));
                }
                blocks.handOver();
            }
            blocks.finish();
            // finish comes before the check, which needs all 200 blocks, 10000 values, passed on
            // and in order.
            EXPECT_EQ(passed, expected);
        }
    }
}

TEST(Concurrency, OrderedBlocksPassOnAFailure)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(nameOf(threads));
        int passedCount = 0;
        const auto prepare = [](int &) {};
        const auto pass = [&](int &value) {
            if (value == 3) {
                throw std::runtime_error("disk full");
            }
            ++passedCount;
        };
        OrderedBlocks<int, decltype(prepare), decltype(pass)> blocks(2, prepare, pass, threads);
        // pass throws on 3 after counting 0, 1 and 2. The loop and finish both stand inside
        // EXPECT_THROW, so the failure may come from handOver or from finish, and no later value
        // may be passed.
        EXPECT_THROW(
            {
                for (int i = 0; i < 10; ++i) {
                    blocks.next() = i;
                    blocks.handOver();
                }
                blocks.finish();
            },
            std::runtime_error);
        EXPECT_EQ(passedCount, 3);
    }
}

} // namespace
} // namespace kubato
