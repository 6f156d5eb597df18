/*
 * Computes caret moves and edit ranges on a TextStore. The word helpers skip runs of word or
 * non-word bytes as isWordByte defines them. caretStep picks a target for each key from the caret,
 * the anchor and the kept column. removalEnd gives the other end of a single-byte removal, and
 * withCrLf turns every break of a pasted text into CR LF. Vertical targets carry the wanted column
 * unclamped.
 */
#include "common/caretrules.h"

#include <algorithm>

namespace kubato {

namespace {

long lineLength(const TextStore &store, long line)
{
    return static_cast<long>(store.line(line).size());
}

bool wordByteAt(std::string_view line, long column)
{
    // Unchecked index: column must lie inside the line.
    return isWordByte(line[static_cast<std::size_t>(column)]);
}

} // namespace

bool isWordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Tests the unsigned byte, so that bytes from 0xC0 on count as word bytes instead of turning
    // negative.
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' ||
           b == '.' || b == ',' || b >= 0xC0;
}

TextPos wordStart(const TextStore &store, TextPos pos)
{
    const std::string_view line = store.line(pos.line);
    long c = pos.column;
    // Backs over the gap first and then over the word. In "ab  cd", column 4 goes to column 0.
    while (c > 0 && !wordByteAt(line, c - 1)) {
        --c;
    }
    while (c > 0 && wordByteAt(line, c - 1)) {
        --c;
    }
    return {pos.line, c};
}

TextPos wordEnd(const TextStore &store, TextPos pos)
{
    const std::string_view line = store.line(pos.line);
    const long size = static_cast<long>(line.size());
    long c = pos.column;
    // Passes the rest of the word, then the gap. In "ab  cd", column 0 goes to column 4; at a
    // line's end the column stays.
    while (c < size && wordByteAt(line, c)) {
        ++c;
    }
    while (c < size && !wordByteAt(line, c)) {
        ++c;
    }
    return {pos.line, c};
}

std::pair<TextPos, TextPos> wordAround(const TextStore &store, TextPos pos)
{
    const std::string_view line = store.line(pos.line);
    long from = pos.column;
    long to = pos.column;
    // Grows both ways from pos. Between two non-word bytes, from equals to, which gives an empty
    // selection.
    while (from > 0 && wordByteAt(line, from - 1)) {
        --from;
    }
    while (to < static_cast<long>(line.size()) && wordByteAt(line, to)) {
        ++to;
    }
    return {{pos.line, from}, {pos.line, to}};
}

CaretStep caretStep(const TextStore &store, const Caret &caret, CaretKey key, bool select,
                    bool word, long page)
{
    const TextPos at = caret.caret;
    const bool selected = caret.caret != caret.anchor;
    const long lineSize = lineLength(store, at.line);
    CaretStep step{at};
    switch (key) {
    case CaretKey::Left:
        // With a selection and no Shift, the arrow only collapses the selection to its left end.
        if (selected && !select) {
            step.to = std::min(caret.anchor, at);
        } else if (word) {
            // Ctrl+Left at a line's start goes to the end of the line above instead of searching
            // words.
            step.to = at.column == 0 && at.line > 0
                          ? TextPos{at.line - 1, lineLength(store, at.line - 1)}
                          : wordStart(store, at);
        } else if (at.column > 0) {
            step.to.column = at.column - 1;
        } else if (at.line > 0) {
            step.to = {at.line - 1, lineLength(store, at.line - 1)};
        }
        break;
    case CaretKey::Right:
        if (selected && !select) {
            step.to = std::max(caret.anchor, at);
        } else if (at.column < lineSize) {
            // Only within a line; at its end, even Ctrl+Right just goes to the next line's start.
            step.to = word ? wordEnd(store, at) : TextPos{at.line, at.column + 1};
        } else if (at.line + 1 < store.lineCount()) {
            step.to = {at.line + 1, 0};
        }
        break;
    case CaretKey::Up:
    case CaretKey::Down:
    case CaretKey::PageUp:
    case CaretKey::PageDown: {
        const long lines = key == CaretKey::Up || key == CaretKey::Down ? 1 : page;
        const bool up = key == CaretKey::Up || key == CaretKey::PageUp;
        // The first vertical step takes the caret's column; later steps reuse it, so passing a
        // shorter line does not lose the column.
        step.wantedColumn = caret.wantedColumn < 0 ? at.column : caret.wantedColumn;
        if (lines > 1) {
            // Only page keys scroll the view.
            step.scroll = up ? -lines : lines;
        }
        step.to = {up ? at.line - lines : at.line + lines, step.wantedColumn};
        // A step above the first line goes to the text's start, and one below the last line goes
        // to its end.
        if (step.to.line < 0) {
            step.to = {0, 0};
        } else if (step.to.line >= store.lineCount()) {
            step.to = store.end();
        }
        break;
    }
    case CaretKey::Home:
        // With Ctrl, Home and End go to the start and end of the whole text.
        step.to = word ? TextPos{0, 0} : TextPos{at.line, 0};
        break;
    case CaretKey::End:
        step.to = word ? store.end() : TextPos{at.line, lineSize};
        break;
    }
    return step;
}

TextPos removalEnd(const TextStore &store, TextPos caret, bool forward)
{
    if (forward) {
        // Delete at a line's end takes the break up to the next line's start; the store's clamp
        // bounds this at the text's end.
        return store.clamp(caret.column < lineLength(store, caret.line)
                               ? TextPos{caret.line, caret.column + 1}
                               : TextPos{caret.line + 1, 0});
    }
    if (caret.column > 0) {
        return {caret.line, caret.column - 1};
    }
    // Backspace at the text's start returns the caret itself, an empty range.
    return caret.line > 0 ? TextPos{caret.line - 1, lineLength(store, caret.line - 1)} : caret;
}

std::string withCrLf(std::string_view text)
{
    std::string out;
    // The extra sixteenth leaves room for lone breaks growing from one byte to two.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is taken as one break, not two; "a\rb\nc" becomes "a\r\nb\r\nc".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace kubato
