#pragma once

// The rules of moving through and editing a text of the fixed-column view by keys: where the
// caret goes on each key, the words that Ctrl+arrows and a double click go by, what Backspace
// and Delete take when nothing is selected, and the breaks a pasted text gets. Plain C++, so
// that they are tested without a window.

#include <string>
#include <string_view>
#include <utility>

#include "common/textstore.h"

namespace kubato {

// The bytes a word is made of: letters, digits, '_', and '.' and ',' so that a number with its
// decimal point is one word, and the letters of Windows-1252 from 0xC0 on.
bool isWordByte(char c);

// The start of the word before pos, past any bytes between (Ctrl+Left within a line).
TextPos wordStart(const TextStore &store, TextPos pos);
// The start of the next word after pos, past the rest of the word pos stands in (Ctrl+Right
// within a line).
TextPos wordEnd(const TextStore &store, TextPos pos);
// The word a double click at pos selects, from its first byte to the byte after it.
std::pair<TextPos, TextPos> wordAround(const TextStore &store, TextPos pos);

enum class CaretKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The caret, the other end of the selection, and the column the caret keeps on its way up and
// down through shorter lines (-1 when it keeps none).
struct Caret {
    TextPos caret;
    TextPos anchor;
    long wantedColumn = -1;
};

// Where a key takes the caret, and how far the view scrolls first.
struct CaretStep {
    // Not yet clamped into the text: a line's end stands in for a column beyond it.
    TextPos to;
    long wantedColumn = -1;
    // Lines the view scrolls by before the caret moves (a page key), negative upwards.
    long scroll = 0;
};

// The step of a key with Shift (select: the anchor stays) and Ctrl (word: by words, or to the
// text's start and end) as held; page is the number of lines a page key goes.
CaretStep caretStep(const TextStore &store, const Caret &caret, CaretKey key, bool select,
                    bool word, long page);

// The other end of what Backspace (forward false) or Delete removes when nothing is selected:
// the byte before or after the caret, a line break at a line's start or end, nothing (the caret
// itself) at the text's start or end.
TextPos removalEnd(const TextStore &store, TextPos caret, bool forward);

// A pasted text with each of its line breaks (CR LF, a lone CR, a lone LF) as CR LF, the break
// of the loaded files.
std::string withCrLf(std::string_view text);

} // namespace kubato
