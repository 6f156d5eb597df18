#pragma once

// The prism file (calc/prismcsvline.h) written while the run goes on. The prisms are kept in
// blocks; a full block is turned into text by one of two workers, several blocks at a time, so
// that the run's thread does not wait for the formatting of millions of numbers, and the texts
// go to the stream in the order of the run. Its plain twin, a writer that puts each line as the
// run gives it, is the reference in the tests (tests/calc/prismcsvwriter_test.cpp).

#include <cstddef>
#include <memory>
#include <ostream>
#include <vector>

#include "calc/prismcsvline.h"
#include "calc/prismsink.h"
#include "common/fast/concurrency.h"

namespace kubato {

class PrismCsvWriter final : public PrismSink {
public:
    explicit PrismCsvWriter(std::ostream &out, Threads threads = defaultThreads());
    // Writes what finish() writes.
    ~PrismCsvWriter() override;
    PrismCsvWriter(const PrismCsvWriter &) = delete;
    PrismCsvWriter &operator=(const PrismCsvWriter &) = delete;

    void prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values) override;
    // Writes the head line if nothing has been written yet and everything held back, and waits
    // until it is written; false when the stream has failed.
    bool finish();

private:
    // A block's lines and their text. The room for the text serves again when the block's
    // slot comes round.
    struct Block {
        std::vector<PrismCsvLine> lines;
        std::unique_ptr<char[]> text;
        std::size_t room = 0; // lines the text has room for, PrismCsvLineMax characters each
        std::size_t size = 0; // of the text, once formatted
    };
    struct Format {
        void operator()(Block &block) const;
    };
    struct Write {
        std::ostream *out;
        void operator()(const Block &block) const;
    };

    void handOver();

    std::ostream &mOut;
    std::vector<PrismCsvLine> mLines; // of the block being filled
    bool mHeadWritten = false;
    OrderedBlocks<Block, Format, Write> mBlocks;
};

} // namespace kubato
