#include "calc/fast/prismcsvwriter.h"

#include <span>
#include <utility>

namespace kubato {

namespace {

// Prisms a block holds before it is written beside the run: few enough that its lines are
// still in the caches when they are formatted.
constexpr std::size_t BlockLines = std::size_t{1} << 13;

// Blocks under way at once: formatted, waiting to be written, or being written.
constexpr std::size_t Slots = 8;

} // namespace

PrismCsvWriter::PrismCsvWriter(std::ostream &out, Threads threads)
    : mOut(out), mBlocks(Slots, Format{}, Write{&out}, threads)
{
    mLines.reserve(BlockLines);
}

PrismCsvWriter::~PrismCsvWriter()
{
    finish();
}

void PrismCsvWriter::prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values)
{
    mLines.push_back(prismCsvLine(sectionKZ, triangle, values));
    if (mLines.size() == BlockLines) {
        handOver();
    }
}

void PrismCsvWriter::handOver()
{
    // Before the first block is handed over, no worker writes.
    if (!mHeadWritten) {
        mOut << prismCsvHead() << '\n';
        mHeadWritten = true;
    }
    Block &block = mBlocks.next();
    std::swap(block.lines, mLines);
    mLines.clear();
    mLines.reserve(BlockLines);
    mBlocks.handOver();
}

bool PrismCsvWriter::finish()
{
    if (!mLines.empty() || !mHeadWritten) {
        handOver();
    }
    mBlocks.finish();
    mOut.flush();
    return static_cast<bool>(mOut);
}

void PrismCsvWriter::Format::operator()(Block &block) const
{
    // Only the pages of the text that are written are ever mapped.
    if (block.room < block.lines.size()) {
        block.text = std::make_unique_for_overwrite<char[]>(block.lines.size() * PrismCsvLineMax);
        block.room = block.lines.size();
    }
    // No line takes more than its room, so the room of the lines before this one and of this
    // one is never passed.
    char *at = block.text.get();
    for (const PrismCsvLine &line : block.lines) {
        at += putPrismCsvLine(std::span<char, PrismCsvLineMax>(at, PrismCsvLineMax), line);
    }
    block.size = static_cast<std::size_t>(at - block.text.get());
}

void PrismCsvWriter::Write::operator()(const Block &block) const
{
    out->write(block.text.get(), static_cast<std::streamsize>(block.size));
}

} // namespace kubato
