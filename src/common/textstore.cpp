/*
 * Implements the line store declared in textstore.h. Loading runs index over the shared text to
 * build one Line record per line and puts them in the Lines gap buffer. Every edit goes through
 * replace, which saves the removed bytes as an Edit and calls apply. apply joins the head of the
 * first line, the inserted bytes and the tail of the last line into new own lines, then swaps them
 * into the buffer. undo and redo call apply again with the saved bytes, moving mDone through
 * mHistory, while mCleanPoint marks the unmodified step.
 */
#include "common/textstore.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/fast/wordscan.h"

namespace kubato {

namespace {

// Only A-Z are folded, so Windows-1252 bytes above 127, accented letters among them, compare
// exactly.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tells find whether case folding can change anything; a needle without letters takes the faster
// exact search.
bool hasLetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The first place of needle in hay at or after from, or npos.
std::size_t findIn(std::string_view hay, std::string_view needle, std::size_t from, bool exact)
{
    // In the inexact case the needle is already lowered by find, and only the bytes of hay are
    // folded here; for example, needle "abc" is found at 1 in "xABc".
    if (exact) {
        return hay.find(needle, from);
    }
    if (needle.size() > hay.size()) {
        return std::string_view::npos;
    }
    // A plain scan over one line, so its cost is the line length times the needle length.
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && lowerAscii(hay[i + k]) == needle[k]) {
            ++k;
        }
        if (k == needle.size()) {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

// The gap starts empty at the end, so the first edit moves its records into place.
void TextStore::Lines::assign(std::vector<Line> lines)
{
    mData = std::move(lines);
    mGapStart = mGapEnd = mData.size();
}

// index is a logical record index. For example, with 10 records stored and the gap at [4,6),
// moveGap(2) shifts records 2 and 3 up to 4 and 5, leaving the gap at [2,4). moveGap(5) instead
// moves record 6 down to 4, leaving the gap at [5,7).
void TextStore::Lines::moveGap(std::size_t index)
{
    if (index < mGapStart) {
        std::move_backward(mData.begin() + static_cast<std::ptrdiff_t>(index),
                           mData.begin() + static_cast<std::ptrdiff_t>(mGapStart),
                           mData.begin() + static_cast<std::ptrdiff_t>(mGapEnd));
        mGapEnd -= mGapStart - index;
        mGapStart = index;
    } else if (index > mGapStart) {
        const std::size_t count = index - mGapStart;
        std::move(mData.begin() + static_cast<std::ptrdiff_t>(mGapEnd),
                  mData.begin() + static_cast<std::ptrdiff_t>(mGapEnd + count),
                  mData.begin() + static_cast<std::ptrdiff_t>(mGapStart));
        mGapStart += count;
        mGapEnd += count;
    }
}

// index + count must not exceed size(). After moveGap, the count replaced records start at
// mGapEnd.
void TextStore::Lines::replace(std::size_t index, std::size_t count, const std::vector<Line> &lines)
{
    moveGap(index);
    mGapEnd += count; // the replaced records fall into the gap
    if (mGapEnd - mGapStart < lines.size()) {
        // Grows the gap by half the records (at least 1024), so that growing stays rare.
        const std::size_t grow = std::max<std::size_t>(lines.size() + 1024, mData.size() / 2);
        mData.insert(mData.begin() + static_cast<std::ptrdiff_t>(mGapEnd), grow, Line{});
        mGapEnd += grow;
    }
    std::copy(lines.begin(), lines.end(), mData.begin() + static_cast<std::ptrdiff_t>(mGapStart));
    mGapStart += lines.size();
}

// Starts with a single empty line. Every text has at least one line, since index always adds the
// piece after the last break; end() and the modulo in find rely on that.
TextStore::TextStore()
{
    setText({});
}

// n breaks give n + 1 records, the last one possibly empty. A CR directly followed by LF is one
// CrLf break, whose LF is skipped; a lone CR is Cr, and any other break place is Lf. For example,
// "A\r\nB\r\n" gives A and B with CrLf and then an empty record at offset 6.
void TextStore::index(std::string_view text, std::uint64_t base, bool own,
                      std::vector<Line> &out) const
{
    std::size_t begin = 0;
    const std::size_t size = text.size();
    // A loaded survey has millions of lines: the breaks are looked for many bytes a step.
    for (std::size_t i = firstBreak(text.data(), 0, size); i < size;
         i = firstBreak(text.data(), i + 1, size)) {
        const char c = text[i];
        Line line{base + begin, static_cast<std::uint32_t>(i - begin), Lf, own};
        if (c == '\r') {
            if (i + 1 < size && text[i + 1] == '\n') {
                line.brk = CrLf;
                ++i;
            } else {
                line.brk = Cr;
            }
        }
        out.push_back(line);
        begin = i + 1;
    }
    out.push_back(Line{base + begin, static_cast<std::uint32_t>(size - begin), NoBreak, own});
}

void TextStore::setShared(std::shared_ptr<const std::string> text)
{
    // A null text is read as an empty one.
    mShared = text ? std::move(text) : std::make_shared<const std::string>();
    mOwn.clear();
    std::vector<Line> lines;
    // A loaded text has lines of some tens of bytes: a first guess saves most regrowing.
    lines.reserve(mShared->size() / 48 + 1);
    index(*mShared, 0, false, lines);
    mFinalBreak = {};
    // For "A\r\nB\r\n" read with the flag false, the empty third record is dropped, mFinalBreak
    // becomes "\r\n" and B ends with NoBreak. mFinalBreak views a string literal from breakBytes,
    // so it stays valid after the text changes.
    if (!mFinalBreakStartsLine && lines.size() > 1 && lines.back().length == 0) {
        lines.pop_back();
        mFinalBreak = breakBytes(lines.back().brk);
        lines.back().brk = NoBreak;
    }
    mLongest = 0;
    for (const Line &line : lines) {
        mLongest = std::max<long>(mLongest, line.length);
    }
    mLines.assign(std::move(lines));
    // A new text starts with no history and is unmodified, since mDone and mCleanPoint are both 0.
    mHistory.clear();
    mDone = mCleanPoint = 0;
}

// Walks the lines as text() would write them. The last line takes mFinalBreak unless the store is
// a single empty line, so each line is compared together with the break that text() would write
// after it.
bool TextStore::sameBytes(std::string_view other) const
{
    const long count = lineCount();
    std::size_t at = 0;
    for (long i = 0; i < count; ++i) {
        const std::string_view bytes = line(i);
        const std::string_view brk = i + 1 < count
                                         ? breakBytes(mLines[static_cast<std::size_t>(i)].brk)
                                     : count > 1 || !bytes.empty() ? mFinalBreak
                                                                   : std::string_view();
        // at never exceeds other.size(), so the subtraction cannot wrap.
        if (other.size() - at < bytes.size() + brk.size() ||
            other.compare(at, bytes.size(), bytes) != 0 ||
            other.compare(at + bytes.size(), brk.size(), brk) != 0) {
            return false;
        }
        at += bytes.size() + brk.size();
    }
    return at == other.size();
}

bool TextStore::rebase(std::shared_ptr<const std::string> text)
{
    if (!text || !sameBytes(*text)) {
        return false;
    }
    std::vector<Edit> history = std::move(mHistory);
    const std::size_t done = mDone;
    const std::size_t cleanPoint = mCleanPoint;
    const long count = lineCount();
    setShared(std::move(text));
    // The same bytes split into the same lines, so the history's positions still hold.
    if (lineCount() == count) {
        mHistory = std::move(history);
        mDone = done;
        mCleanPoint = cleanPoint;
    }
    return true;
}

void TextStore::setText(std::string text)
{
    setShared(std::make_shared<const std::string>(std::move(text)));
}

// Out of range gives an empty view. The view of an own line points into mOwn and is invalidated
// when mOwn grows.
std::string_view TextStore::line(long index) const
{
    if (index < 0 || index >= lineCount()) {
        return {};
    }
    const Line &line = mLines[static_cast<std::size_t>(index)];
    if (line.own) {
        return mOwn[line.start];
    }
    return std::string_view(*mShared).substr(line.start, line.length);
}

std::string_view TextStore::breakBytes(Break brk)
{
    switch (brk) {
    case Lf:
        return "\n";
    case Cr:
        return "\r";
    case CrLf:
        return "\r\n";
    case NoBreak:
        break;
    }
    return {};
}

// The final break is left out only for a text that is a single empty line, so a text emptied by
// the user comes back empty.
std::string TextStore::text() const
{
    std::string text = textBetween({0, 0}, end());
    if (!text.empty() || lineCount() > 1) {
        text.append(mFinalBreak);
    }
    return text;
}

TextPos TextStore::end() const
{
    const long last = lineCount() - 1;
    return {last, static_cast<long>(line(last).size())};
}

// For example, {2, 99} on a 5-byte line becomes {2, 5}, and a line beyond the last gives end().
TextPos TextStore::clamp(TextPos pos) const
{
    if (pos.line < 0) {
        return {0, 0};
    }
    if (pos.line >= lineCount()) {
        return end();
    }
    pos.column = std::clamp<long>(pos.column, 0, static_cast<long>(line(pos.line).size()));
    return pos;
}

std::string TextStore::textBetween(TextPos from, TextPos to) const
{
    from = clamp(from);
    to = clamp(to);
    if (to < from) {
        std::swap(from, to);
    }
    std::string out;
    if (from.line == to.line) {
        out = line(from.line).substr(static_cast<std::size_t>(from.column),
                                     static_cast<std::size_t>(to.column - from.column));
        return out;
    }
    std::size_t size = 0;
    for (long i = from.line; i <= to.line; ++i) {
        // Two bytes per line are reserved to cover the longest break, CR LF.
        size += line(i).size() + 2;
    }
    out.reserve(size);
    out.append(line(from.line).substr(static_cast<std::size_t>(from.column)));
    for (long i = from.line;; ++i) {
        if (i > from.line) {
            out.append(i == to.line ? line(i).substr(0, static_cast<std::size_t>(to.column))
                                    : line(i));
        }
        if (i == to.line) {
            break;
        }
        // Each line's own break is written, except after to.line.
        out.append(breakBytes(mLines[static_cast<std::size_t>(i)].brk));
    }
    return out;
}

TextStore::Line TextStore::ownLine(std::string bytes, Break brk)
{
    // start is the index of the bytes in mOwn. line() reads the string's own size, not this
    // length.
    Line line{mOwn.size(), static_cast<std::uint32_t>(bytes.size()), brk, true};
    mLongest = std::max<long>(mLongest, static_cast<long>(bytes.size()));
    mOwn.push_back(std::move(bytes));
    return line;
}

TextPos TextStore::apply(TextPos from, TextPos to, std::string_view bytes)
{
    // Copies: the own bytes of the edited lines may move while new lines are made.
    const std::string head(line(from.line).substr(0, static_cast<std::size_t>(from.column)));
    const std::string tail(line(to.line).substr(static_cast<std::size_t>(to.column)));
    const Break tailBreak = mLines[static_cast<std::size_t>(to.line)].brk;

    // The inserted bytes as lines; the last one has no break of its own.
    std::vector<Line> parsed;
    index(bytes, 0, false, parsed);

    std::vector<Line> lines;
    lines.reserve(parsed.size());
    TextPos endPos{from.line + static_cast<long>(parsed.size()) - 1, 0};
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        std::string text;
        if (i == 0) {
            text.append(head);
        }
        text.append(bytes.substr(parsed[i].start, parsed[i].length));
        Break brk = parsed[i].brk;
        if (i + 1 == parsed.size()) {
            endPos.column = static_cast<long>(text.size());
            text.append(tail);
            brk = tailBreak;
        }
        // The records are only swapped at the end, so this is still the original record of
        // from.line.
        const Line &old = mLines[static_cast<std::size_t>(from.line)];
        // Reusing the slot keeps mOwn from growing while a line is typed in. Each other edit adds
        // new entries to mOwn.
        if (i == 0 && parsed.size() == 1 && from.line == to.line && old.own) {
            // Typing in a line already edited rewrites its own bytes.
            const std::uint64_t slot = old.start;
            mOwn[slot] = std::move(text);
            mLongest = std::max<long>(mLongest, static_cast<long>(mOwn[slot].size()));
            lines.push_back(Line{slot, static_cast<std::uint32_t>(mOwn[slot].size()), brk, true});
        } else {
            lines.push_back(ownLine(std::move(text), brk));
        }
    }
    mLines.replace(static_cast<std::size_t>(from.line),
                   static_cast<std::size_t>(to.line - from.line + 1), lines);
    return endPos;
}

TextPos TextStore::replace(TextPos from, TextPos to, std::string_view bytes, bool mergeTyping)
{
    from = clamp(from);
    to = clamp(to);
    if (to < from) {
        std::swap(from, to);
    }
    if (from == to && bytes.empty()) {
        return from;
    }
    // The removed bytes are read before apply changes the lines.
    std::string removed = textBetween(from, to);
    const TextPos insertedEnd = apply(from, to, bytes);

    mHistory.resize(mDone); // an edit after undo drops what could have been redone
    if (mCleanPoint > mDone) {
        mCleanPoint = static_cast<std::size_t>(-1); // the clean state can no longer be reached
    }
    Edit *previous = mHistory.empty() ? nullptr : &mHistory.back();
    // Only break-free insertions that continue where the previous one ended join it, and only
    // while the previous step is not the clean point, so undo can still return exactly to the
    // saved text. For example, "a" at {0,0} then "b" at {0,1} become one Edit inserting "ab" that
    // ends at {0,2}.
    const bool joins = mergeTyping && removed.empty() && previous != nullptr &&
                       previous->removed.empty() && previous->insertedEnd == from &&
                       mCleanPoint != mDone &&
                       bytes.find_first_of("\r\n") == std::string_view::npos &&
                       previous->inserted.find_first_of("\r\n") == std::string::npos;
    if (joins) {
        previous->inserted.append(bytes);
        previous->insertedEnd = insertedEnd;
    } else {
        mHistory.push_back(Edit{from, to, insertedEnd, std::move(removed), std::string(bytes)});
        ++mDone;
    }
    return insertedEnd;
}

std::optional<TextStore::Selection> TextStore::undo()
{
    if (!canUndo()) {
        return std::nullopt;
    }
    // The reference stays valid, since apply leaves mHistory alone. The inserted range is replaced
    // by the removed bytes, and the restored bytes are selected.
    const Edit &edit = mHistory[--mDone];
    const TextPos end = apply(clamp(edit.from), clamp(edit.insertedEnd), edit.removed);
    return Selection{edit.from, end};
}

std::optional<TextStore::Selection> TextStore::redo()
{
    if (!canRedo()) {
        return std::nullopt;
    }
    // Replaces the range that was removed originally, [from, removedEnd), by the inserted bytes.
    const Edit &edit = mHistory[mDone++];
    const TextPos end = apply(clamp(edit.from), clamp(edit.removedEnd), edit.inserted);
    return Selection{edit.from, end};
}

std::optional<TextPos> TextStore::find(std::string_view needle, TextPos from,
                                       bool caseSensitive) const
{
    // Lines hold no breaks, so a needle with one can never match.
    if (needle.empty() || needle.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    from = clamp(from);
    const bool exact = caseSensitive || !hasLetter(needle);
    std::string lowered(needle);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lowerAscii);
    const std::string_view wanted = exact ? needle : std::string_view(lowered);
    const long count = lineCount();
    // Runs count + 1 steps, so the start line is searched twice: from from.column on, then its
    // beginning after wrapping.
    for (long step = 0; step <= count; ++step) {
        const long i = (from.line + step) % count;
        std::string_view text = line(i);
        std::size_t start = 0;
        if (step == 0) {
            start = static_cast<std::size_t>(from.column);
        } else if (step == count) {
            // Back in the line the search began in: only the places before its start are left.
            text = text.substr(0, std::min(text.size(), static_cast<std::size_t>(from.column) +
                                                            wanted.size() - 1));
        }
        const std::size_t at = findIn(text, wanted, start, exact);
        if (at != std::string_view::npos) {
            return TextPos{i, static_cast<long>(at)};
        }
    }
    return std::nullopt;
}

} // namespace kubato
