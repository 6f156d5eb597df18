/*
 * Checks the caret rules against one five-line CRLF store. caretStep is run on a table of key
 * presses, each giving the caret before, the key, Shift and Ctrl, and the expected target,
 * remembered column and scroll for a view three lines high. Double-click words, the span Backspace
 * and Delete remove, and the turning of pasted breaks into CR LF are then checked on fixed
 * examples. Positions are compared as "line:column" text, so a failure prints them readably.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/caretrules.h"

namespace kubato {
namespace {

std::string posText(TextPos pos)
{
    return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

TextStore storeOf(std::string text)
{
    TextStore store;
    store.setText(std::move(text));
    return store;
}

TEST(CaretRules, KeysTakeTheCaretWhereAnEditorDoes)
{
    // Lines 0 to 4; line 1 is short and line 3 empty.
    const TextStore store = storeOf("58  1,5 Nord\r\nab\r\n12.50 xy_z\r\n\r\nletzte Zeile");
    // caret is written as two positions and, in some cases, a wanted column already kept from
    // before; wantedColumn is -1 after every horizontal key in the table.
    struct Case {
        const char *name;
        Caret caret;
        CaretKey key;
        bool select;
        bool word;
        TextPos to;
        long wantedColumn;
        long scroll;
    };
    // Line lengths are 12, 2, 10, 0 and 12. So left at {1,0} lands on {0,12}, and ctrl+right from
    // {2,1} skips the rest of 12.50 and the blank to stop at {2,6}, the start of xy_z.
    const Case cases[] = {
        {"left in a line", {{0, 3}, {0, 3}}, CaretKey::Left, false, false, {0, 2}, -1, 0},
        {"left at a line's start", {{1, 0}, {1, 0}}, CaretKey::Left, false, false, {0, 12}, -1, 0},
        {"left at the text's start", {{0, 0}, {0, 0}}, CaretKey::Left, false, false, {0, 0}, -1, 0},
        {"left ends a selection at its start",
         {{2, 4}, {0, 5}},
         CaretKey::Left,
         false,
         false,
         {0, 5},
         -1,
         0},
        {"shift+left grows it", {{2, 4}, {0, 5}}, CaretKey::Left, true, false, {2, 3}, -1, 0},
        {"right ends a selection at its end",
         {{0, 5}, {2, 4}},
         CaretKey::Right,
         false,
         false,
         {2, 4},
         -1,
         0},
        {"right at a line's end", {{1, 2}, {1, 2}}, CaretKey::Right, false, false, {2, 0}, -1, 0},
        {"right at the text's end",
         {{4, 12}, {4, 12}},
         CaretKey::Right,
         false,
         false,
         {4, 12},
         -1,
         0},
        // A number with its decimal comma or point is one word.
        {"ctrl+left to the word's start",
         {{0, 7}, {0, 7}},
         CaretKey::Left,
         false,
         true,
         {0, 4},
         -1,
         0},
        {"ctrl+left over the gap before",
         {{0, 8}, {0, 8}},
         CaretKey::Left,
         false,
         true,
         {0, 4},
         -1,
         0},
        {"ctrl+left at a line's start",
         {{2, 0}, {2, 0}},
         CaretKey::Left,
         false,
         true,
         {1, 2},
         -1,
         0},
        {"ctrl+right to the next word",
         {{2, 1}, {2, 1}},
         CaretKey::Right,
         false,
         true,
         {2, 6},
         -1,
         0},
        {"ctrl+right over the last word",
         {{2, 6}, {2, 6}},
         CaretKey::Right,
         false,
         true,
         {2, 10},
         -1,
         0},
        // Up and down keep the column through shorter lines; the clamp into the line is the
        // view's.
        {"down through a short line", {{0, 9}, {0, 9}}, CaretKey::Down, false, false, {1, 9}, 9, 0},
        {"down keeps the wanted column",
         {{1, 2}, {1, 2}, 9},
         CaretKey::Down,
         false,
         false,
         {2, 9},
         9,
         0},
        {"up from the first line", {{0, 5}, {0, 5}}, CaretKey::Up, false, false, {0, 0}, 5, 0},
        {"down from the last line", {{4, 3}, {4, 3}}, CaretKey::Down, false, false, {4, 12}, 3, 0},
        {"page down scrolls first",
         {{0, 4}, {0, 4}},
         CaretKey::PageDown,
         false,
         false,
         {3, 4},
         4,
         3},
        {"page up past the start", {{2, 4}, {2, 4}}, CaretKey::PageUp, true, false, {0, 0}, 4, -3},
        {"home", {{2, 4}, {2, 4}, 7}, CaretKey::Home, false, false, {2, 0}, -1, 0},
        {"end", {{2, 4}, {2, 4}}, CaretKey::End, false, false, {2, 10}, -1, 0},
        {"ctrl+home", {{2, 4}, {2, 4}}, CaretKey::Home, false, true, {0, 0}, -1, 0},
        {"ctrl+end", {{2, 4}, {2, 4}}, CaretKey::End, true, true, {4, 12}, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CaretStep step = caretStep(store, c.caret, c.key, c.select, c.word, 3);
        EXPECT_EQ(posText(step.to), posText(c.to));
        EXPECT_EQ(step.wantedColumn, c.wantedColumn);
        EXPECT_EQ(step.scroll, c.scroll);
    }
    // A view of one line pages line by line and scrolls only as the caret leaves its sight.
    const CaretStep oneLine =
        caretStep(store, {{2, 4}, {2, 4}, 7}, CaretKey::PageUp, false, false, 1);
    EXPECT_EQ(posText(oneLine.to), "1:7");
    EXPECT_EQ(oneLine.scroll, 0);
}

TEST(CaretRules, DoubleClickBackspaceAndDeleteTakeWordsBytesAndBreaks)
{
    const TextStore store = storeOf("58  1,5 H\xF6he\r\nab");
    const struct {
        TextPos at;
        TextPos from;
        TextPos to;
    } words[] = {
        {{0, 5}, {0, 4}, {0, 7}},  // a number with its decimal comma
        {{0, 9}, {0, 8}, {0, 12}}, // an accented letter belongs to the word
        {{0, 3}, {0, 3}, {0, 3}},  // between words: nothing
        {{1, 2}, {1, 0}, {1, 2}},  // at a line's end
    };
    for (const auto &w : words) {
        SCOPED_TRACE(posText(w.at));
        // to is one past the word's last character: "ab" at {1,2} spans columns 0 to 2.
        const auto [from, to] = wordAround(store, w.at);
        EXPECT_EQ(posText(from), posText(w.from));
        EXPECT_EQ(posText(to), posText(w.to));
    }

    const struct {
        TextPos caret;
        bool forward;
        TextPos end;
    } removals[] = {
        {{0, 3}, false, {0, 2}}, {{1, 0}, false, {0, 12}}, {{0, 0}, false, {0, 0}},
        {{0, 3}, true, {0, 4}},  {{0, 12}, true, {1, 0}},  {{1, 2}, true, {1, 2}},
    };
    // Backspace at {1,0} reaches back over the break to {0,12}, and Delete at {0,12} reaches
    // {1,0}; at the text's start or end the end equals the caret, so nothing is removed.
    for (const auto &r : removals) {
        SCOPED_TRACE(posText(r.caret) + (r.forward ? " Delete" : " Backspace"));
        EXPECT_EQ(posText(removalEnd(store, r.caret, r.forward)), posText(r.end));
    }
}

TEST(CaretRules, PastedBreaksBecomeCrLf)
{
    EXPECT_EQ(withCrLf("a\r\nb\rc\nd\r\n"), "a\r\nb\r\nc\r\nd\r\n");
    // "\n\r" is an LF then a lone CR, so it counts as two breaks, not one pair in the wrong order.
    EXPECT_EQ(withCrLf("\n\r"), "\r\n\r\n");
    EXPECT_EQ(withCrLf("ohne"), "ohne");
}

} // namespace
} // namespace kubato
