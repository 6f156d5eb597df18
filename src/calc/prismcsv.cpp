#include "calc/prismcsv.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include "common/cp1252.h"
#include "common/csv.h"
#include "common/fast/wordscan.h"
#include "common/shortestnumber.h"

namespace kubato {

namespace {

// Prisms a block holds before it is written beside the run: few enough that its lines are
// still in the caches when they are formatted.
constexpr std::size_t BlockLines = std::size_t{1} << 13;

// The longest line: two integers, three numbers of eight characters quoted with every
// character doubled, four numbers (the last one with the room its writing takes), the
// separators.
constexpr std::size_t MaxLine =
    2 * 12 + 3 * (2 * 4 * 8 + 2) + 3 * ShortestNumberMaxChars + ShortestNumberRoom + 9;

char *putInteger(char *at, long value)
{
    return std::to_chars(at, at + 24, value).ptr;
}

// A corner number as a field: UTF-8, quoted only when it holds a separator, a quote or a line
// break (see common/csv.h). The places behind its characters are zero, so the word of a plain
// number is put whole and the end moved by its size.
char *putPointNumber(char *at, const PointNumber &number)
{
    const std::uint64_t word = number.word();
    const std::uint64_t special =
        (word & HighBits) | (~(bytesOtherThan(word, ';') & bytesOtherThan(word, '"') &
                               bytesOtherThan(word, '\r') & bytesOtherThan(word, '\n')) &
                             HighBits);
    if (special == 0) {
        std::memcpy(at, &word, sizeof word);
        return at + number.size();
    }
    std::string field;
    appendCsvField(field, cp1252ToUtf8(number.view()));
    std::memcpy(at, field.data(), field.size());
    return at + field.size();
}

} // namespace

std::string_view prismCsvHead()
{
    return "KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche [m2];Deckfläche [m2];mittlere Höhe [m];"
           "Volumen [m3]";
}

namespace {

// Puts the text of the lines of a block at 'at', which has room for MaxLine characters a line,
// and returns its end.
char *putLines(const std::vector<PrismCsvWriter::Line> &lines, char *at)
{
    for (const PrismCsvWriter::Line &l : lines) {
        at = putInteger(at, l.sectionKZ);
        *at++ = ';';
        at = putInteger(at, l.number);
        for (const PointNumber &corner : l.corners) {
            *at++ = ';';
            at = putPointNumber(at, corner);
        }
        for (const double value : l.values) {
            *at++ = ';';
            at = putShortest(at, value);
        }
        *at++ = '\n';
    }
    return at;
}

} // namespace

PrismCsvWriter::PrismCsvWriter(std::ostream &out) : mOut(out)
{
    mBlock.reserve(BlockLines);
    try {
        for (int i = 0; i < 2; ++i) {
            mWorkers.emplace_back([this] { work(); });
        }
    } catch (const std::system_error &) {
        // Without a thread to be had, the blocks are formatted as they fill, or by the one
        // worker there is.
    }
}

PrismCsvWriter::~PrismCsvWriter()
{
    finish();
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    for (std::thread &worker : mWorkers) {
        worker.join();
    }
}

void PrismCsvWriter::prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values)
{
    Line &line = mBlock.emplace_back();
    line.sectionKZ = sectionKZ;
    line.number = triangle.number;
    line.corners[0] = triangle.p1;
    line.corners[1] = triangle.p2;
    line.corners[2] = triangle.p3;
    line.values[0] = values.aGrund;
    line.values[1] = values.aDeck;
    line.values[2] = values.zMittl;
    line.values[3] = values.volumen;
    if (mBlock.size() == BlockLines) {
        handOver();
    }
}

void PrismCsvWriter::handOver()
{
    if (!mHeadWritten) {
        mOut << prismCsvHead() << '\n';
        mHeadWritten = true;
    }
    const std::size_t block = mHandedOver;
    Slot &slot = mSlots[block % SlotCount];
    {
        // The slot's block of the last round must be written before its room is used again.
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mWritten + SlotCount > block; });
    }
    std::swap(slot.lines, mBlock);
    mBlock.clear();
    mBlock.reserve(BlockLines);
    if (!slot.text) {
        // Room for a block of the longest lines; only the pages written are ever mapped.
        slot.text = std::make_unique_for_overwrite<char[]>(BlockLines * MaxLine);
    }
    // The workers look at the count only under the lock.
    std::unique_lock lock(mMutex);
    ++mHandedOver;
    if (mWorkers.empty()) {
        lock.unlock();
        formatAndWrite(slot);
        return;
    }
    mWaiting.push_back(&slot);
    lock.unlock();
    mChanged.notify_all();
}

void PrismCsvWriter::work()
{
    for (;;) {
        Slot *slot = nullptr;
        {
            std::unique_lock lock(mMutex);
            mChanged.wait(lock, [&] { return !mWaiting.empty() || mStopping; });
            if (mWaiting.empty()) {
                return;
            }
            slot = mWaiting.front();
            mWaiting.pop_front();
        }
        formatAndWrite(*slot);
    }
}

void PrismCsvWriter::formatAndWrite(Slot &slot)
{
    slot.end = putLines(slot.lines, slot.text.get());
    std::unique_lock lock(mMutex);
    slot.formatted = true;
    // A worker never waits for a block before its own: the one writing takes this block along
    // when its turn comes, so both workers keep formatting.
    if (mWriting) {
        return;
    }
    mWriting = true;
    for (;;) {
        // The slot of the next block holds no later one: a slot is only used again once the
        // block it held is written.
        Slot &next = mSlots[mWritten % SlotCount];
        if (mWritten == mHandedOver || !next.formatted) {
            break;
        }
        lock.unlock();
        mOut.write(next.text.get(), next.end - next.text.get());
        lock.lock();
        next.formatted = false;
        ++mWritten;
        mChanged.notify_all();
    }
    mWriting = false;
}

bool PrismCsvWriter::finish()
{
    if (!mBlock.empty() || !mHeadWritten) {
        handOver();
    }
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mWritten == mHandedOver; });
    }
    mOut.flush();
    return static_cast<bool>(mOut);
}

} // namespace kubato
