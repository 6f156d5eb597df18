#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textstore.h"
#include "support/reblines.h"

namespace kubato {
namespace {

std::vector<std::string> linesOf(const TextStore &store)
{
    std::vector<std::string> lines;
    for (long i = 0; i < store.lineCount(); ++i) {
        lines.emplace_back(store.line(i));
    }
    return lines;
}

TEST(TextStore, SplitsAtEveryBreakAndGivesTheBytesBack)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string a15(15, 'a'), b30(30, 'b'), c16(16, 'c'), d17(17, 'd');
    const Case cases[] = {
        {"", {""}},
        // Breaks are looked for many bytes a step: these lie at, across and between the steps.
        {a15 + "\r\n" + b30 + "\r" + c16 + "\n" + d17, {a15, b30, c16, d17}},
        {c16 + "\n\n" + a15 + "\r\r\n" + d17 + "\r", {c16, "", a15, "", d17, ""}},
        {"A", {"A"}},
        {"A\r\nB\r\n", {"A", "B", ""}},
        {"A\rB\nC\r\n\r\nD", {"A", "B", "C", "", "D"}},
        {"\n\r", {"", "", ""}},
        {"H\xF6he \x80", {"H\xF6he \x80"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TextStore store;
        store.setShared(std::make_shared<const std::string>(c.text));
        EXPECT_EQ(linesOf(store), c.lines);
        EXPECT_EQ(store.text(), c.text);
        EXPECT_FALSE(store.isModified());
    }
}

// Read as a loaded file, the final break ends the last line and stays after it whatever the
// edits; a text emptied by the user is empty.
TEST(TextStore, TheFinalBreakOfAFileEndsTheLastLine)
{
    TextStore store;
    store.setFinalBreakStartsLine(false);
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\n\r\n", {"A", ""}},
        {"\n\r", {"", ""}},
        {"A", {"A"}},
    };
    for (const auto &[text, lines] : cases) {
        SCOPED_TRACE(text);
        store.setText(text);
        EXPECT_EQ(linesOf(store), lines);
        EXPECT_EQ(store.text(), text);
    }
    store.setText("A\r\nB\r\n");
    EXPECT_EQ(store.end(), (TextPos{1, 1}));
    store.replace(store.end(), store.end(), "\r\nC");
    EXPECT_EQ(store.text(), "A\r\nB\r\nC\r\n");
    store.replace({0, 0}, store.end(), "");
    EXPECT_EQ(store.text(), "");
}

TEST(TextStore, EditsKeepEveryOtherByte)
{
    TextStore store;
    store.setText("AAA\rBBB\nCCC\r\nDDD");
    // Typing, a break inside a line, a removal across breaks of three kinds.
    EXPECT_EQ(store.replace({0, 1}, {0, 1}, "x"), (TextPos{0, 2}));
    EXPECT_EQ(store.text(), "AxAA\rBBB\nCCC\r\nDDD");
    EXPECT_EQ(store.replace({1, 1}, {1, 1}, "\r\n"), (TextPos{2, 0}));
    EXPECT_EQ(store.text(), "AxAA\rB\r\nBB\nCCC\r\nDDD");
    EXPECT_EQ(store.replace({0, 2}, {3, 1}, ""), (TextPos{0, 2}));
    EXPECT_EQ(store.text(), "AxCC\r\nDDD");
    EXPECT_EQ(linesOf(store), (std::vector<std::string>{"AxCC", "DDD"}));
    // Positions beyond the text are clamped, a reversed range is the same range.
    EXPECT_EQ(store.replace({9, 9}, {9, 9}, "!"), (TextPos{1, 4}));
    EXPECT_EQ(store.replace({0, 3}, {0, 1}, "-"), (TextPos{0, 2}));
    EXPECT_EQ(store.text(), "A-C\r\nDDD!");
    EXPECT_EQ(store.textBetween({0, 2}, {1, 1}), "C\r\nD");
    EXPECT_TRUE(store.isModified());

    // Lines edited before (with bytes of their own) joined and split again.
    store.setText("a\r\nb");
    store.replace({0, 1}, {0, 1}, "x");
    store.replace({1, 1}, {1, 1}, "y");
    store.replace({0, 1}, {1, 1}, "1\r\n2\r\n3");
    EXPECT_EQ(store.text(), "a1\r\n2\r\n3y");
}

TEST(TextStore, UndoAndRedoWalkTheHistory)
{
    TextStore store;
    const std::string original = "line one\r\nline two\r\n";
    store.setText(original);
    std::vector<std::string> states{original};
    store.replace({0, 4}, {0, 4}, "X", true);
    store.replace({0, 5}, {0, 5}, "Y", true); // joins the step before
    states.push_back(store.text());
    store.replace({0, 0}, {1, 4}, "joined\r\nmore");
    states.push_back(store.text());
    store.replace({2, 0}, {2, 0}, "tail");
    states.push_back(store.text());
    EXPECT_EQ(states[1], "lineXY one\r\nline two\r\n");

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(store.undo());
        EXPECT_EQ(store.text(), states[i - 1]);
    }
    EXPECT_FALSE(store.canUndo());
    EXPECT_FALSE(store.isModified()) << "back at the loaded text";
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(store.redo());
        EXPECT_EQ(store.text(), states[i]);
    }
    EXPECT_FALSE(store.canRedo());

    // An edit after undo drops the redo steps; marking unmodified sets the clean point.
    store.undo();
    store.setUnmodified();
    store.replace({0, 0}, {0, 0}, "new ");
    EXPECT_FALSE(store.canRedo());
    EXPECT_TRUE(store.isModified());
    store.undo();
    EXPECT_FALSE(store.isModified());
    EXPECT_EQ(store.text(), states[2]);
}

// The edited text, handed on and shared by its new owner, is read in place again; the history
// still takes the edits back. A text with other bytes is refused.
TEST(TextStore, RebasesOntoTheSameBytesKeepingTheHistory)
{
    TextStore store;
    store.setFinalBreakStartsLine(false);
    store.setText("A\r\nB\r\n");
    store.replace({1, 1}, {1, 1}, "\r\nC");
    const auto handedOn = std::make_shared<const std::string>(store.text());
    EXPECT_FALSE(store.rebase(std::make_shared<const std::string>("A\r\nB\r\nC")));
    EXPECT_FALSE(store.rebase(std::make_shared<const std::string>("A\r\nB\r\nD\r\n")));
    ASSERT_TRUE(store.rebase(handedOn));
    EXPECT_EQ(store.line(2).data(), handedOn->data() + 6);
    EXPECT_EQ(store.text(), *handedOn);
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), "A\r\nB\r\n");
}

TEST(TextStore, FindsForwardAndWrapsRound)
{
    TextStore store;
    store.setText("Punkt 4711\r\npunkt 12\r\nPUNKT 4711 und 4711");
    EXPECT_EQ(store.find("4711", {0, 0}), (TextPos{0, 6}));
    EXPECT_EQ(store.find("4711", {0, 7}), (TextPos{2, 6}));
    EXPECT_EQ(store.find("4711", {2, 7}), (TextPos{2, 15}));
    EXPECT_EQ(store.find("4711", {2, 16}), (TextPos{0, 6})) << "wraps round";
    EXPECT_EQ(store.find("punkt", {0, 1}), (TextPos{1, 0})) << "letters alike";
    EXPECT_EQ(store.find("punkt", {0, 1}, true), (TextPos{1, 0}));
    EXPECT_EQ(store.find("PUNKT", {0, 1}, true), (TextPos{2, 0}));
    EXPECT_FALSE(store.find("0815", {0, 0}));
    EXPECT_FALSE(store.find("", {0, 0}));
    store.setText("ab");
    EXPECT_EQ(store.find("ab", {0, 1}), (TextPos{0, 0})) << "the only hit, before the start";
}

// A text of the size of a large survey: an edit touches only its own lines, and the text
// handed back is the loaded one with the edit, byte for byte.
TEST(TextStore, EditsALargeTextInPlace)
{
    const std::string line = std::string(test::line58().columns(8, 9, "23")) + "\r\n";
    constexpr long Lines = 1'500'000;
    auto text = std::make_shared<std::string>();
    text->reserve(line.size() * Lines);
    for (long i = 0; i < Lines; ++i) {
        *text += line;
    }
    TextStore store;
    store.setFinalBreakStartsLine(false);
    store.setShared(text);
    ASSERT_EQ(store.lineCount(), Lines);
    EXPECT_EQ(store.line(1'234'566), line.substr(0, 80));

    store.replace({1'234'566, 50}, {1'234'566, 60}, "0004711\r\n");
    store.replace({10, 0}, {12, 0}, "");
    EXPECT_EQ(store.lineCount(), Lines - 1);
    std::string expected = *text;
    const std::size_t at = 1'234'566 * line.size() + 50;
    expected.replace(at, 10, "0004711\r\n");
    expected.erase(10 * line.size(), 2 * line.size());
    EXPECT_TRUE(store.text() == expected);
    store.undo();
    store.undo();
    EXPECT_TRUE(store.text() == *text);
}

} // namespace
} // namespace kubato
