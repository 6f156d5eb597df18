#include "calc/prismcsv.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "common/cp1252.h"
#include "common/csv.h"

namespace kubato {

namespace {

constexpr std::size_t FlushSize = std::size_t{1} << 20;

void appendNumber(std::string &out, double value)
{
    char text[32];
    const auto [end, ec] = std::to_chars(std::begin(text), std::end(text), value);
    out.append(text, end);
}

void appendInteger(std::string &out, long value)
{
    char text[24];
    const auto [end, ec] = std::to_chars(std::begin(text), std::end(text), value);
    out.append(text, end);
}

void appendNumberField(std::string &out, const PointNumber &number)
{
    const std::string_view text = number.view();
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    appendCsvField(out, ascii ? std::string(text) : cp1252ToUtf8(text));
}

} // namespace

std::string_view prismCsvHead()
{
    return "KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche [m2];Deckfläche [m2];mittlere Höhe [m];"
           "Volumen [m3]";
}

PrismCsvWriter::PrismCsvWriter(std::ostream &out) : mOut(out)
{
    mBuffer.reserve(FlushSize + 256);
    mBuffer += prismCsvHead();
    mBuffer += '\n';
}

PrismCsvWriter::~PrismCsvWriter()
{
    finish();
}

void PrismCsvWriter::prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values)
{
    std::string &b = mBuffer;
    appendInteger(b, sectionKZ);
    b += ';';
    appendInteger(b, triangle.number);
    for (const PointNumber *corner : {&triangle.p1, &triangle.p2, &triangle.p3}) {
        b += ';';
        appendNumberField(b, *corner);
    }
    for (const double value : {values.aGrund, values.aDeck, values.zMittl, values.volumen}) {
        b += ';';
        appendNumber(b, value);
    }
    b += '\n';
    if (b.size() >= FlushSize) {
        mOut.write(b.data(), static_cast<std::streamsize>(b.size()));
        b.clear();
    }
}

bool PrismCsvWriter::finish()
{
    if (!mBuffer.empty()) {
        mOut.write(mBuffer.data(), static_cast<std::streamsize>(mBuffer.size()));
        mBuffer.clear();
    }
    mOut.flush();
    return static_cast<bool>(mOut);
}

} // namespace kubato
