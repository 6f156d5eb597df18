/*
 * Drives a FixedTextView through real Qt key, mouse and wheel events and checks its text, caret,
 * selection, scroll position and clipboard afterwards. The fixture builds one shown, focused view
 * with a MemoryClipboard, and its helpers turn characters and character cells into events. Each
 * test loads text with setText and then acts only through events, so editing, undo, find and go-to
 * are tested the way a user reaches them. The last test puts a 1,500,000-line text into the
 * triangle window and checks that edits reach the Workbench byte for byte.
 */
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/trianglemesh.h"
#include "support/portdoubles.h"
#include "support/reblines.h"
#include "ui/programfixture.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

// An editable view as the triangle window has it, shown, with a clipboard of its own.
class FixedTextViewTest : public ::testing::Test {
protected:
    FixedTextViewTest()
    {
        view.setGeometry(0, 0, 612, 300);
        makeFixedColumnView(view, 8);
        // With this off, the break after the last line opens no empty line, so Ctrl+End on
        // "…\r\n58     23  2\r\n" lands at {1, 12} and not at {2, 0}.
        view.setFinalBreakStartsLine(false);
        view.setClipboard(&clipboard);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Key events go to the focused widget, so the view must hold focus before any test sends
        // keys.
        view.setFocus();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, k, modifiers);
    }
    // Types characters as a keyboard gives them, letters beyond ASCII included.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            // Only a press carrying the text is sent, with no Qt key code, so characters that have
            // no Qt::Key of their own still reach the view as typed input.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&view, &press);
        }
    }

    // The middle of a character cell in the viewport.
    QPoint cell(long line, long column) const
    {
        // The view is fixed-column, so the advance of '0' is the width of every cell; the
        // horizontal scroll value is subtracted so the point stays right once the view has
        // scrolled.
        const qreal width = QFontMetricsF(view.font()).horizontalAdvance(u'0');
        const int height = QFontMetrics(view.font()).lineSpacing();
        return {
            static_cast<int>(std::lround(4 + column * width - view.horizontalScrollBar()->value())),
            4 + static_cast<int>(line - view.firstVisibleLine()) * height + height / 2};
    }

    MemoryClipboard clipboard;
    FixedTextView view;
};

TEST_F(FixedTextViewTest, KeysTypeMoveSelectAndTakeBack)
{
    view.setText("58     23  1\r\n58     23  2\r\n");
    key(Qt::Key_End);
    type(u"4ä€"_s);
    key(Qt::Key_Return);
    type(u"neu"_s);
    EXPECT_EQ(view.text(), "58     23  14\xE4\x80\r\nneu\r\n58     23  2\r\n");
    EXPECT_EQ(view.caret(), (TextPos{1, 3}));

    // A refused character must add no undo step; otherwise the undo and redo counts below would be
    // off by one.
    type(u"Ω"_s); // no such character in Windows-1252: refused
    EXPECT_EQ(view.store().line(1), "neu");

    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), "eu");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    // With the caret at column 0 of "n", the third Backspace removes the break before it.
    key(Qt::Key_Backspace); // joins the line with the one above
    EXPECT_EQ(view.text(), "58     23  14\xE4\x80\r\n58     23  2\r\n");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.caret(), (TextPos{1, 12})) << "the end of the last line";
    key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), "8     23  14\xE4\x80\r\n58     23  2");

    // Undo takes back the steps one by one (typing as one), redo by both keys.
    const std::string edited = view.text();
    // The first undo takes back the Delete of the leading '5'.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.text(), "58     23  14\xE4\x80\r\n58     23  2\r\n");
    // These three undo the three Backspaces, which brings "neu" back.
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(view.text(), "58     23  14\xE4\x80\r\nneu\r\n58     23  2\r\n");
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    // The three steps taken back here are typing "neu", Return and the first typed run; each typed
    // run counts as one step.
    EXPECT_EQ(view.text(), "58     23  1\r\n58     23  2\r\n");
    // Undoing to the loaded text clears the modified flag.
    EXPECT_FALSE(view.isModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(view.text(), "58     23  14\xE4\x80\r\n58     23  2\r\n");
    // Seven steps were undone and Ctrl+Y redid one, so six more redos bring back exactly the
    // edited text.
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(view.text(), edited);
    EXPECT_TRUE(view.isModified());
}

TEST_F(FixedTextViewTest, ClipboardCarriesTheBytesWithCrLf)
{
    view.setText("eins\r\nzwei\r\ndrei");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.content, "eins\r\nzwei\r\ndrei");

    key(Qt::Key_Home, Qt::ControlModifier);
    // From {0, 0}, Shift+Down selects the whole first line together with its CR LF, so Cut takes
    // "eins\r\n".
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard.content, "eins\r\n");
    EXPECT_EQ(view.text(), "zwei\r\ndrei");

    clipboard.content = "a\nb\rc\r\n";
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    // LF, CR and CR LF each become one CR LF, and the pasted text joins the last line, which had
    // no break.
    EXPECT_EQ(view.text(), "zwei\r\ndreia\r\nb\r\nc\r\n") << "pasted breaks become CR LF";
    EXPECT_EQ(view.caret(), (TextPos{4, 0}));

    view.setReadOnly(true);
    key(Qt::Key_V, Qt::ControlModifier);
    type(u"x"_s);
    key(Qt::Key_Return);
    EXPECT_EQ(view.text(), "zwei\r\ndreia\r\nb\r\nc\r\n") << "read-only";
}

TEST_F(FixedTextViewTest, MouseSetsCaretAndSelects)
{
    view.setText("58     23  4711  4712\r\nzweite Zeile\r\n");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(0, 7));
    EXPECT_EQ(view.caret(), (TextPos{0, 7}));
    EXPECT_FALSE(view.hasSelection());
    // Shift-click extends from the caret at {0, 7} to {1, 6}, so the selection crosses the line
    // break.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(1, 6));
    EXPECT_EQ(view.selectedText(), "23  4711  4712\r\nzweite");

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, cell(0, 2));
    QTest::mouseMove(view.viewport(), cell(0, 9));
    // This move is built by hand so that the left button is reported as held while it moves; that
    // is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, cell(0, 9), view.viewport()->mapToGlobal(cell(0, 9)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cell(0, 9));
    // Dragging from column 2 to column 9 selects columns 2 to 8, the five spaces and "23".
    EXPECT_EQ(view.selectedText(), "     23");

    // Column 13 falls inside "4711" (columns 11 to 14), so the double-click selects that whole
    // word.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell(0, 13));
    EXPECT_EQ(view.selectedText(), "4711");
}

TEST_F(FixedTextViewTest, ScrollBarsWheelAndPageKeys)
{
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += std::string(test::line58().columns(17, 20, std::to_string(i).c_str())) + "\r\n";
    }
    view.resize(400, 300);
    view.setText(text);
    const int visible = view.visibleLineCount();
    // The vertical range stops when the last line reaches the bottom, so it ends at the line count
    // minus the lines in view.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 200 - visible);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "80 columns are wider than the view";

    // A delta of -120 is one notch of the wheel rolled towards the user.
    QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), {},
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.firstVisibleLine(), 3) << "three lines a notch";

    key(Qt::Key_PageDown);
    EXPECT_EQ(view.caret().line, visible);
    key(Qt::Key_PageDown);
    EXPECT_EQ(view.caret().line, 2L * visible);
    // The view scrolls with the caret, so after two pages the caret line is still in view.
    EXPECT_GE(view.caret().line, view.firstVisibleLine());
    EXPECT_LT(view.caret().line, view.firstVisibleLine() + visible);
    key(Qt::Key_PageUp);
    EXPECT_EQ(view.caret().line, visible);

    key(Qt::Key_End);
    // The line is 80 columns wide, so End puts the caret after the last of them.
    EXPECT_EQ(view.caret().column, 80);
    EXPECT_GT(view.horizontalScrollBar()->value(), 0) << "the end of the line in sight";
    key(Qt::Key_Home);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
}

TEST_F(FixedTextViewTest, FindBarAndGoToLine)
{
    view.setText("Punkt 12\r\nPunkt 4711\r\nPunkt 13\r\nPunkt 4711\r\n");
    key(Qt::Key_F, Qt::ControlModifier);
    QLineEdit *field = view.findField();
    ASSERT_TRUE(field->isVisible());
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, u"4711"_s);
    QTest::keyClick(field, Qt::Key_Return);
    // "4711" begins at column 6 of "Punkt 4711"; the anchor marks the start of the match.
    EXPECT_EQ(view.anchor(), (TextPos{1, 6}));
    EXPECT_EQ(view.selectedText(), "4711");
    // F3 pressed in the find field searches on from the current match.
    QTest::keyClick(field, Qt::Key_F3);
    EXPECT_EQ(view.anchor(), (TextPos{3, 6}));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(view.hasFocus());
    key(Qt::Key_F3);
    EXPECT_EQ(view.anchor(), (TextPos{1, 6})) << "F3 wraps round to the first hit";

    key(Qt::Key_F, Qt::ControlModifier);
    field->setText(u"0815"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(view.findNote(), u"Nicht gefunden"_s);
    // A failed search leaves the earlier match selected and only sets the note.
    EXPECT_EQ(view.anchor(), (TextPos{1, 6})) << "the selection stays";

    key(Qt::Key_Escape);
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(field->isVisible());
    field->setText(u"5"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(view.findNote(), u"Zeile 1 bis 4"_s);
    field->setText(u"3"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(view.caret(), (TextPos{2, 0}));
}

// A survey of 1,500,000 lines: shown in place, found in, gone through and edited, and the
// triangle window hands the edited text to the Workbench byte for byte.
TEST(FixedTextViewLarge, EditInATextOfOneAndAHalfMillionLines)
{
    constexpr long Lines = 1'500'000;
    const std::string line = std::string(test::line58().columns(8, 9, "23")) + "\r\n";
    std::string text;
    // Reserving the whole size up front keeps 1,500,000 appends from reallocating again and again.
    text.reserve(line.size() * Lines);
    for (long i = 0; i < Lines; ++i) {
        text += line;
    }
    // One line further down stands out, to be found.
    const std::string marked =
        std::string(test::line58().columns(8, 9, "23").columns(17, 20, "4711")) + "\r\n";
    text.replace(1'400'000 * line.size(), line.size(), marked);

    ScriptedPorts ports;
    Workbench bench;
    ASSERT_TRUE(bench.loadTriangleText("/tmp/gross.d58", text).ok);
    TDA58Form form(bench, ports.messageBox, ports.openDialog58, ports.waitCursor);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *view = control<FixedTextView>(form, "DA58Edit");
    EXPECT_EQ(view->lineCount(), Lines);
    // The view's first byte is the Workbench's own first byte, so the view shows the loaded text
    // without a copy.
    EXPECT_EQ(&view->store().line(0)[0], &bench.triangleText()[0]) << "shown in place";

    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(view->findField(), u"4711"_s);
    QTest::keyClick(view->findField(), Qt::Key_Return);
    // The mark fills columns 17 to 20 counted from 1, so the match begins at column 16 counted
    // from 0.
    EXPECT_EQ(view->anchor(), (TextPos{1'400'000, 16}));

    QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
    view->findField()->setText(u"1234567"_s);
    QTest::keyClick(view->findField(), Qt::Key_Return);
    ASSERT_EQ(view->caret(), (TextPos{1'234'566, 0}));
    EXPECT_LE(view->firstVisibleLine(), 1'234'566);
    // The triangle number 0001 becomes 0009, and a copy of the line goes in below.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(view, Qt::Key_Right);
    }
    // Twenty Right presses put the caret at column 20; Backspace removes column 19, and "9" is
    // typed in its place.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, u"9"_s);
    QTest::keyClick(view, Qt::Key_Home);
    // Shift+Down selects the whole line with its CR LF; the first paste puts the copy back in
    // place of the selection and the second adds another copy below.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

    std::string expected = text;
    std::string changed = line;
    // Column 19 is the character that Backspace removed and "9" replaced.
    changed[19] = '9';
    expected.replace(1'234'566 * line.size(), line.size(), changed + changed);
    ASSERT_TRUE(view->text() == expected);

    // Pressing OK hands the edited text over to the Workbench.
    QTest::mouseClick(control<QPushButton>(form, "BtnOK58"), Qt::LeftButton);
    EXPECT_TRUE(bench.triangleText() == expected) << "handed over byte for byte";
    EXPECT_EQ(&view->store().line(0)[0], &bench.triangleText()[0]) << "held once again";
    EXPECT_EQ(view->caret().line, 1'234'568) << "the caret stays where it was";
    EXPECT_TRUE(bench.TrianglesReady());
    // The duplicated line adds one triangle to the 1,500,000.
    EXPECT_EQ(bench.TriangleCount(), Lines + 1);
}

} // namespace
} // namespace kubato::test
