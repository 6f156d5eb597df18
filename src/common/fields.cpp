#include "common/fields.h"

#include <cstdint>

#include "common/fast/wordscan.h"
#include "common/numbers.h"

namespace kubato {

PointNumber numberField(const FixedLine &line, int from, int to)
{
    // Every point of a job passes here, and most numbers stand in one piece between blanks: a
    // field of up to eight columns is then read as one word, and the number is the span of its
    // non-blank bytes moved down.
    const auto width = static_cast<std::size_t>(to - from + 1);
    if (std::uint64_t word = 0; width <= PointNumber::Capacity && line.word(from, word)) {
        const std::uint64_t kept = nonBlankBytes(word, width);
        if (kept == 0) {
            return PointNumber();
        }
        const ByteSpan span = markedSpan(kept);
        // In one piece when every byte from the first character to the last is kept.
        if (kept == spanMarks(span)) {
            return PointNumber::fromWord(spanBytes(word, span), span.size);
        }
    }
    // Blanks inside the number: the characters are gathered in a buffer first, so the number
    // is written in one step.
    char kept[LineWidth];
    std::size_t count = 0;
    for (const char c : line.columns(from, to)) {
        if (c != ' ') {
            kept[count++] = c;
        }
    }
    return PointNumber(std::string_view(kept, count));
}

double coordinateField(const FixedLine &line, int from, int to)
{
    return toDecimal(line.columns(from, to)) * 0.001;
}

} // namespace kubato
