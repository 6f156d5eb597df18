#pragma once

// Every prism of a run as a ';'-separated file for spreadsheets and billing checks: a head line,
// then one line per prism in the order of the run with the horizon KZ, the running number, the
// three corner numbers, plan area, sloped area, mean height and volume. UTF-8, decimal point,
// each value in the shortest form that reads back as the same number, so that the sums of a
// column per horizon are the sums of the result list.

#include <cstddef>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/prismsink.h"

namespace kubato {

// The head line, without its line break.
std::string_view prismCsvHead();

// The prisms are kept in blocks; a full block is turned into text on a thread of its own while
// the run goes on, several blocks at a time, so that the run's thread does not wait for the
// formatting of millions of numbers. The texts go to the stream one after the other, in the
// order of the run.
class PrismCsvWriter final : public PrismSink {
public:
    explicit PrismCsvWriter(std::ostream &out);
    ~PrismCsvWriter() override;
    PrismCsvWriter(const PrismCsvWriter &) = delete;
    PrismCsvWriter &operator=(const PrismCsvWriter &) = delete;

    void prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values) override;
    // Writes the head line if nothing has been written yet and everything held back, and waits
    // until it is written; false when the stream has failed.
    bool finish();

    struct Line {
        int sectionKZ = 0;
        int number = 0;
        PointNumber corners[3];
        double values[4] = {}; // plan area, sloped area, mean height, volume
    };

private:
    void writeBlock();

    std::ostream &mOut;
    std::vector<Line> mBlock;
    // The last blocks under way, used in turn: each keeps its lines and its text, whose room
    // serves again when its turn comes round, and is written only once the one before it has.
    // With several blocks under way the run does not wait for their formatting, which takes
    // the other core.
    struct Slot {
        std::vector<Line> lines;
        std::unique_ptr<char[]> text;
        std::shared_future<void> written;
    };
    static constexpr std::size_t SlotCount = 8;
    Slot mSlots[SlotCount];
    std::size_t mNextSlot = 0;
    bool mHeadWritten = false;
};

} // namespace kubato
