#pragma once

// A text view in one fixed-pitch font that holds its text once, as Windows-1252 bytes split
// into lines (TextStore), and paints only the lines in sight, decoding just those. It takes a
// loaded survey of millions of lines in the time it takes to find their breaks, where a text
// document would first build a UTF-16 block per line.
//
// Read-only, it can be scrolled, selected in and copied from; editable, it does what a plain
// text editor does: caret, selection by mouse and keys, typing, Backspace and Delete, Enter,
// cut, copy and paste, undo and redo, the page keys and both scroll bars. Characters that
// Windows-1252 lacks are refused when typed and become '?' when pasted; Enter and the breaks
// of a pasted text insert CR LF, the break of the loaded files. The clipboard gets the
// selected bytes as they stand, breaks included.
//
// Ctrl+F opens a find bar along the bottom edge ("Suchen nach:"; Enter and F3 go to the next
// hit, the bar tells when there is none), Ctrl+G the same bar as "Gehe zu Zeile:" (FindBar).
// Where the keys take the caret is said in common/caretrules.h.

#include <QAbstractScrollArea>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/textstore.h"

class QLineEdit;

namespace kubato {

class Clipboard;
class FindBar;

class FixedTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit FixedTextView(QWidget *parent = nullptr);
    ~FixedTextView() override;

    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }
    bool isReadOnly() const { return mReadOnly; }
    // Whether a break at the very end of a text shows as a last, empty line (for texts set
    // afterwards), as it does unless set; in a loaded file it ends the last line instead, as
    // the checks read a file.
    void setFinalBreakStartsLine(bool starts) { mStore.setFinalBreakStartsLine(starts); }
    // The clipboard that copy, cut and paste use; the system clipboard unless set.
    void setClipboard(Clipboard *clipboard) { mClipboard = clipboard; }

    // Shows a text shared with its owner, read in place (never copied while unedited).
    void setSharedText(std::shared_ptr<const std::string> text);
    // Shows a text of its own. Each sets the caret to the start and scrolls to the top.
    void setText(std::string text);
    // Shows lines (Windows-1252) of its own, one line each.
    void setLines(const std::vector<std::string> &lines);
    // Shows in place a text with the same bytes as the view's (the edited text, now shared by
    // its new owner); caret, selection, place and undo stay. False when the bytes differ.
    bool rebase(std::shared_ptr<const std::string> text);
    // The whole text, byte for byte as loaded and edited.
    std::string text() const { return mStore.text(); }
    const TextStore &store() const { return mStore; }
    long lineCount() const { return mStore.lineCount(); }
    // A line as it is shown (0-based).
    QString lineText(long line) const;

    // Modified: the text differs from the one set or marked unmodified last.
    bool isModified() const { return mStore.isModified(); }
    void setUnmodified() { mStore.setUnmodified(); }

    TextPos caret() const { return mCaret; }
    TextPos anchor() const { return mAnchor; }
    bool hasSelection() const { return mCaret != mAnchor; }
    std::string selectedText() const { return mStore.textBetween(mAnchor, mCaret); }
    // Selects from anchor to caret and scrolls the caret into sight.
    void setSelection(TextPos anchor, TextPos caret);
    // Goes to a line (1-based) and marks its columns first to last (1-based, inclusive); with
    // no columns, the caret stands at the start of the line. The line is brought into sight.
    void goToLine(long line, int firstColumn = 0, int lastColumn = 0);
    // Selects the next place of needle after the caret (wrapping round); false when there is
    // none.
    bool findNext(std::string_view needle);
    // The first line in sight (0-based).
    long firstVisibleLine() const;
    int visibleLineCount() const;

    void selectAll();
    void copy();
    void cut();
    void paste();
    void undo();
    void redo();
    // Opens the find bar, or the same bar to go to a line number.
    void openFindBar();
    void openGoToBar();
    // The next hit of the text last searched for (the bar opens when there is none yet).
    void findAgain();
    // The find bar's field and its note (for tests and for the windows' shortcuts).
    QLineEdit *findField() const;
    QString findNote() const;

signals:
    // Enter or a double-click on a line of a read-only view (0-based line).
    void lineActivated(long line);
    // The user changed the text.
    void textEdited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal charWidth() const;
    int lineHeight() const;
    TextPos positionAt(QPoint viewportPoint) const;
    // The lines in sight that the find bar leaves uncovered.
    int linesInSight() const;
    void moveCaret(TextPos to, bool select);
    void ensureCaretVisible();
    void updateScrollBars();
    void edit(std::string_view bytes, bool typing = false);
    void removeOrMove(bool forward);
    bool handleMove(QKeyEvent *event);
    bool handleEdit(QKeyEvent *event);

    TextStore mStore;
    TextPos mCaret;
    TextPos mAnchor;
    // The column the caret keeps on its way up and down through shorter lines.
    long mWantedColumn = -1;
    bool mReadOnly = false;
    bool mSelecting = false;
    Clipboard *mClipboard = nullptr;
    FindBar *mBar = nullptr;
};

// The shortcuts of the find bar (Ctrl+F, F3, Ctrl+G) for a whole window, leading to view
// wherever the focus is in the window.
void addFindShortcuts(QWidget &window, FixedTextView &view);

} // namespace kubato
