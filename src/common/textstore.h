#pragma once

// The text of a fixed-column view: Windows-1252 bytes split into lines, edited in place, with
// undo and redo. Plain C++, so that its rules are tested without a window.
//
// How it is kept: a text is a sequence of line records, each naming its bytes (without the line
// break) and the break that ends it (CR LF, a lone CR, a lone LF, or none for the last line).
// Right after loading, every record points into the loaded text itself, which is shared and
// never copied; a line that is edited gets bytes of its own. The records sit in a gap buffer,
// so inserting or removing lines moves only the records between the gap and the place of the
// edit: typing, Enter, Backspace and pasting cost the same in a text of 1,500,000 lines as in
// one of ten, and going from line N to its bytes is one index. The only work that grows with
// the text is loading (one pass to find the breaks) and handing the whole text back.
//
// Every break starts a line, one at the very end too: a list whose last line is empty ends with
// a break. A loaded file is read as the checks read it instead: the break after its last line
// ends that line and starts no further one ("A CR LF B CR LF" has the lines A and B), and is
// handed back after the last line whatever the edits (a text emptied by the user is handed
// back empty).
//
// Positions are a line and a byte column in it (0-based); a position never falls inside a
// line break. Every position handed in is first clamped into the text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kubato {

struct TextPos {
    long line = 0;
    long column = 0;

    friend bool operator==(const TextPos &, const TextPos &) = default;
    friend auto operator<=>(const TextPos &a, const TextPos &b) = default;
};

class TextStore {
public:
    TextStore();

    // Takes a text shared with its owner: the store reads it in place until a line is edited.
    // The text must stay unchanged while the store uses it.
    void setShared(std::shared_ptr<const std::string> text);
    // Takes a text of its own.
    void setText(std::string text);
    // Reads the lines in place from a text that holds the same bytes as the store (the text
    // handed on after edits, now shared by its new owner), so that it is held once again; the
    // history stays. False, and nothing changes, when the bytes differ.
    bool rebase(std::shared_ptr<const std::string> text);
    // Whether a break at the very end starts a last, empty line (true unless set; applies to the
    // texts set afterwards).
    void setFinalBreakStartsLine(bool starts) { mFinalBreakStartsLine = starts; }

    long lineCount() const { return static_cast<long>(mLines.size()); }
    // The bytes of a line without its break.
    std::string_view line(long index) const;
    // The length of the longest line (for the horizontal scroll bar); kept up to date by edits
    // as an upper bound of the lines that were ever shown.
    long longestLine() const { return mLongest; }
    // The whole text, byte for byte, with every line's own break.
    std::string text() const;
    // The bytes between two positions, line breaks included as they stand.
    std::string textBetween(TextPos from, TextPos to) const;

    TextPos clamp(TextPos pos) const;
    TextPos end() const;

    // Replaces the bytes between from and to by bytes (which may hold line breaks of any kind)
    // and returns the position after the inserted bytes. With mergeTyping, an insertion right
    // after the previous one of the same kind joins its undo step, so that undo takes back a
    // typed word, not one letter.
    TextPos replace(TextPos from, TextPos to, std::string_view bytes, bool mergeTyping = false);

    bool canUndo() const { return mDone > 0; }
    bool canRedo() const { return mDone < mHistory.size(); }
    // Takes back the last edit (or does it again) and returns where the caret belongs, with the
    // changed range selected from anchor to caret.
    struct Selection {
        TextPos anchor;
        TextPos caret;
    };
    std::optional<Selection> undo();
    std::optional<Selection> redo();

    // Whether the text differs from the one last loaded or marked unmodified (an edit undone
    // again counts as unmodified only when the history comes back to that point).
    bool isModified() const { return mDone != mCleanPoint; }
    void setUnmodified() { mCleanPoint = mDone; }

    // The next place where needle stands at or after from (wrapping round to the start of the
    // text), compared byte for byte, with letters A-Z and a-z alike unless caseSensitive.
    std::optional<TextPos> find(std::string_view needle, TextPos from,
                                bool caseSensitive = false) const;

private:
    enum Break : std::uint8_t { NoBreak, Lf, Cr, CrLf };
    struct Line {
        std::uint64_t start = 0;  // offset into the shared text, or index of the own bytes
        std::uint32_t length = 0; // bytes without the break
        Break brk = NoBreak;
        bool own = false;
    };

    // The line records in a gap buffer: records [0, mGapStart) and [mGapEnd, size) are used.
    class Lines {
    public:
        std::size_t size() const { return mData.size() - (mGapEnd - mGapStart); }
        const Line &operator[](std::size_t i) const
        {
            return mData[i < mGapStart ? i : i + (mGapEnd - mGapStart)];
        }
        Line &operator[](std::size_t i)
        {
            return mData[i < mGapStart ? i : i + (mGapEnd - mGapStart)];
        }
        void assign(std::vector<Line> lines);
        // Replaces count records at index by the given ones.
        void replace(std::size_t index, std::size_t count, const std::vector<Line> &lines);

    private:
        void moveGap(std::size_t index);
        std::vector<Line> mData;
        std::size_t mGapStart = 0;
        std::size_t mGapEnd = 0;
    };

    struct Edit {
        TextPos from;
        TextPos removedEnd;  // end of the removed bytes before the edit
        TextPos insertedEnd; // end of the inserted bytes after the edit
        std::string removed;
        std::string inserted;
    };

    bool sameBytes(std::string_view other) const;
    void index(std::string_view text, std::uint64_t base, bool own, std::vector<Line> &out) const;
    Line ownLine(std::string bytes, Break brk);
    TextPos apply(TextPos from, TextPos to, std::string_view bytes);
    static std::string_view breakBytes(Break brk);

    bool mFinalBreakStartsLine = true;
    std::string_view mFinalBreak; // the break after the last line, kept apart from the lines
    std::shared_ptr<const std::string> mShared;
    std::vector<std::string> mOwn;
    Lines mLines;
    long mLongest = 0;

    std::vector<Edit> mHistory;
    std::size_t mDone = 0;
    std::size_t mCleanPoint = 0;
};

} // namespace kubato
