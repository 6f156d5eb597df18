/*
 * Drives StatusThrottle with a fake clock and a recording sink. A stage's first text must reach
 * the sink at once. A progress text must wait until the interval has passed since the last text
 * shown. finish() must show the one progress text still held and report whether any text arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "job/statusthrottle.h"

namespace kubato {
namespace {

using namespace std::chrono_literals;

// Keeps every text shown, in order, so that a case can compare the whole sequence.
class RecordingSink final : public StatusSink {
public:
    void show(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A status text arriving after the clock has moved on by a number of milliseconds.
struct Arrival {
    // This is added to the clock before the text arrives, so the steps 0, 10 and 29 put texts at
    // 0, 10 and 39 ms.
    int afterMs;
    std::string text;
};

const std::string Stage1("1/6  DA59 Überprüfen und Fallunterscheidung"_cp);
const std::string Stage2 = "2/6  Koordinaten mit gleichen x,y,z - Werten";
std::string stage2At(int row)
{
    return Stage2 + " : " + std::to_string(row) + " von 5000 " + std::string("geprüft"_cp);
}
const std::string Stage6("6/6  Flächen und Massenberechnung beginnen"_cp);
std::string stage6At(int v)
{
    return std::string("6/6  Flächen- und Massenberechnung : "_cp) + std::to_string(v) +
           " von 250 Dreiecken berechnet ";
}
const std::string Closing = " 250 Dreieck(e) berechnet ";

TEST(StatusThrottle, ShowsStagesAtOnceAndProgressAtMostOncePerInterval)
{
    struct Case {
        const char *name;
        std::chrono::milliseconds interval;
        std::vector<Arrival> arrivals;
        std::vector<std::string> shown;         // before finish()
        std::vector<std::string> shownAtFinish; // by finish()
    };
    // In the second case, progress at 10 and 39 ms after Stage2 is held, the text at 40 ms is
    // shown, and the one at 79 ms waits for finish(). In the terminal case texts are shown at 0,
    // 210 and 410 ms. A new stage drops held progress, as stage2At(1000) and stage6At(200) show.
    const Case cases[] = {
        {"every stage's beginning at once, however quick",
         WindowStatusInterval,
         {{0, Stage1}, {0, Stage2}, {1, Stage6}},
         {Stage1, Stage2, Stage6},
         {}},
        {"progress held back until the interval has passed since the last text shown",
         WindowStatusInterval,
         {{0, Stage2},
          {10, stage2At(1000)},
          {29, stage2At(2000)},
          {1, stage2At(3000)},
          {39, stage2At(4000)}},
         {Stage2, stage2At(3000)},
         {stage2At(4000)}},
        {"a new stage is shown although the interval has not passed",
         WindowStatusInterval,
         {{0, Stage2}, {1, stage2At(1000)}, {1, Stage6}, {1, stage6At(100)}},
         {Stage2, Stage6},
         {stage6At(100)}},
        {"the closing text counts as a stage of its own",
         WindowStatusInterval,
         {{0, Stage6}, {50, stage6At(100)}, {1, stage6At(200)}, {1, Closing}},
         {Stage6, stage6At(100), Closing},
         {}},
        {"a terminal's interval",
         TerminalStatusInterval,
         {{0, Stage2},
          {150, stage2At(1000)},
          {60, stage2At(2000)},
          {199, stage2At(3000)},
          {1, stage2At(4000)}},
         {Stage2, stage2At(2000), stage2At(4000)},
         {}},
        {"nothing to show", TerminalStatusInterval, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts at the clock's epoch. The throttle's clock lambda reads now by
        // reference, so each step moves the throttle's clock.
        std::chrono::steady_clock::time_point now{};
        RecordingSink sink;
        StatusThrottle throttle(sink, c.interval, [&] { return now; });
        for (const Arrival &a : c.arrivals) {
            now += std::chrono::milliseconds(a.afterMs);
            throttle.status(a.text);
        }
        EXPECT_EQ(sink.shown, c.shown);
        EXPECT_EQ(throttle.finish(), !c.arrivals.empty());
        // finish() must append exactly shownAtFinish after what was shown before it.
        std::vector<std::string> all = c.shown;
        all.insert(all.end(), c.shownAtFinish.begin(), c.shownAtFinish.end());
        EXPECT_EQ(sink.shown, all);
    }
}

} // namespace
} // namespace kubato
