#pragma once

// Every prism of a run as a ';'-separated file for spreadsheets and billing checks: a head line,
// then one line per prism in the order of the run with the horizon KZ, the running number, the
// three corner numbers, plan area, sloped area, mean height and volume. UTF-8, decimal point,
// each value in the shortest form that reads back as the same number, so that the sums of a
// column per horizon are the sums of the result list.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calc/prismsink.h"

namespace kubato {

// The head line, without its line break.
std::string_view prismCsvHead();

// The prisms are kept in blocks; a full block is turned into text by one of two workers while
// the run goes on, several blocks at a time, so that the run's thread does not wait for the
// formatting of millions of numbers. The texts go to the stream one after the other, in the
// order of the run. The workers last as long as the writer: a thread made and ended for each
// block would cost more than its formatting saves on a machine of two cores.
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
    // A block under way: its lines and the room for their text, which serves again when the
    // slot's turn comes round.
    struct Slot {
        std::vector<Line> lines;
        std::unique_ptr<char[]> text;
        const char *end = nullptr; // of the text, once formatted
        bool formatted = false;    // and not yet written
    };

    void handOver();
    void work();
    // Formats the block of the slot, then writes every formatted block whose turn it is,
    // unless another worker is writing them.
    void formatAndWrite(Slot &slot);

    std::ostream &mOut;
    std::vector<Line> mBlock;
    bool mHeadWritten = false;

    static constexpr std::size_t SlotCount = 8;
    Slot mSlots[SlotCount];
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Slot *> mWaiting; // handed over, not yet taken by a worker
    std::size_t mHandedOver = 0; // blocks handed over so far
    std::size_t mWritten = 0;    // blocks written so far, all before the first one not written
    bool mWriting = false;       // a worker is writing blocks
    bool mStopping = false;
    std::vector<std::thread> mWorkers;
};

} // namespace kubato
