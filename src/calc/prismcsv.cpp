#include "calc/prismcsv.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "common/cp1252.h"
#include "common/csv.h"
#include "common/shortestnumber.h"

namespace kubato {

namespace {

// Prisms a block holds before it is written beside the run: few enough that its lines are
// still in the caches when they are formatted.
constexpr std::size_t BlockLines = std::size_t{1} << 13;

// The longest line: two integers, three numbers of eight characters quoted with every
// character doubled, four numbers of at most 24 characters, the separators.
constexpr std::size_t MaxLine = 2 * 12 + 3 * (2 * 4 * 8 + 2) + 4 * ShortestNumberMaxChars + 9;

char *putInteger(char *at, long value)
{
    return std::to_chars(at, at + 24, value).ptr;
}

// A corner number as a field: UTF-8, quoted only when it holds a separator, a quote or a line
// break (see common/csv.h).
char *putPointNumber(char *at, const PointNumber &number)
{
    const std::string_view text = number.view();
    bool plain = true;
    for (const char c : text) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n' ||
            static_cast<unsigned char>(c) >= 0x80) {
            plain = false;
        }
    }
    if (plain) {
        std::memcpy(at, text.data(), text.size());
        return at + text.size();
    }
    std::string field;
    appendCsvField(field, cp1252ToUtf8(text));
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
}

PrismCsvWriter::~PrismCsvWriter()
{
    finish();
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
        writeBlock();
    }
}

void PrismCsvWriter::writeBlock()
{
    if (!mHeadWritten) {
        mOut << prismCsvHead() << '\n';
        mHeadWritten = true;
    }
    Slot &slot = mSlots[mNextSlot];
    const std::shared_future<void> before = mSlots[(mNextSlot + SlotCount - 1) % SlotCount].written;
    mNextSlot = (mNextSlot + 1) % SlotCount;
    // The slot's block of the last round must be written before its room is used again.
    if (slot.written.valid()) {
        slot.written.get();
    }
    std::swap(slot.lines, mBlock);
    mBlock.clear();
    mBlock.reserve(BlockLines);
    if (!slot.text) {
        // Room for a block of the longest lines; only the pages written are ever mapped.
        slot.text = std::make_unique_for_overwrite<char[]>(BlockLines * MaxLine);
    }
    slot.written = std::async(std::launch::async, [this, &slot, before] {
                       const char *const end = putLines(slot.lines, slot.text.get());
                       if (before.valid()) {
                           before.get();
                       }
                       mOut.write(slot.text.get(), end - slot.text.get());
                   }).share();
}

bool PrismCsvWriter::finish()
{
    if (!mBlock.empty() || !mHeadWritten) {
        writeBlock();
    }
    for (Slot &slot : mSlots) {
        if (slot.written.valid()) {
            slot.written.get();
        }
        slot.written = {};
    }
    mOut.flush();
    return static_cast<bool>(mOut);
}

} // namespace kubato
