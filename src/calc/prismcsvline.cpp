#include "calc/prismcsvline.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/cp1252.h"
#include "common/csv.h"
#include "common/fast/wordscan.h"

namespace kubato {

std::string_view prismCsvHead()
{
    return "KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche [m2];Deckfläche [m2];mittlere Höhe [m];"
           "Volumen [m3]";
}

namespace {

// The text of a line in its room: each piece is checked against the room's end.
class LineText {
public:
    explicit LineText(std::span<char, PrismCsvLineMax> room)
        : mStart(room.data()), mAt(room.data()), mEnd(room.data() + room.size())
    {}

    std::size_t size() const { return static_cast<std::size_t>(mAt - mStart); }

    void put(char c)
    {
        need(1);
        *mAt++ = c;
    }

    // An integer, or a double in the shortest form that reads back as the same number.
    template <class Number> void putNumber(Number value)
    {
        const std::to_chars_result written = std::to_chars(mAt, mEnd, value);
        if (written.ec != std::errc{}) {
            tooLong();
        }
        mAt = written.ptr;
    }

    // A corner number as a field: UTF-8, quoted only when it holds a separator, a quote or a
    // line break (see common/csv.h). Nearly every number is plain ASCII: its eight places are
    // looked at as one word and put whole, the end moved by its size, as the places behind its
    // characters are zero and what follows writes over them.
    void putCorner(const PointNumber &number)
    {
        const std::uint64_t word = number.word();
        const std::uint64_t special =
            (word & HighBits) | (~(bytesOtherThan(word, ';') & bytesOtherThan(word, '"') &
                                   bytesOtherThan(word, '\r') & bytesOtherThan(word, '\n')) &
                                 HighBits);
        if (special == 0) {
            need(sizeof word);
            std::memcpy(mAt, &word, sizeof word);
            mAt += number.size();
            return;
        }
        std::string field;
        appendCsvField(field, cp1252ToUtf8(number.view()));
        need(field.size());
        std::memcpy(mAt, field.data(), field.size());
        mAt += field.size();
    }

private:
    void need(std::size_t count) const
    {
        if (static_cast<std::size_t>(mEnd - mAt) < count) {
            tooLong();
        }
    }

    [[noreturn]] static void tooLong()
    {
        throw std::length_error("a line of the prism file is longer than its room");
    }

    char *mStart;
    char *mAt;
    char *mEnd;
};

} // namespace

std::size_t putPrismCsvLine(std::span<char, PrismCsvLineMax> room, const PrismCsvLine &line)
{
    LineText text(room);
    text.putNumber(line.sectionKZ);
    text.put(';');
    text.putNumber(line.number);
    for (const PointNumber &corner : line.corners) {
        text.put(';');
        text.putCorner(corner);
    }
    for (const double value : line.values) {
        text.put(';');
        text.putNumber(value);
    }
    text.put('\n');
    return text.size();
}

} // namespace kubato
