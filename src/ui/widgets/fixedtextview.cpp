/*
 * Shows Windows-1252 text in a fixed-column view with its own caret, selection, painting, keys,
 * mouse and clipboard handling. mStore holds the text and does line lookup, clamping, finding,
 * replacing and undo. The view keeps caret, anchor and the wanted column for up and down moves.
 * The vertical scroll bar counts lines and the horizontal one pixels. Every change goes through
 * edit, which replaces the selection, updates the scroll bars, moves the caret and emits
 * textEdited. A read-only view refuses changes but emits lineActivated on Enter or double-click.
 */
#include "ui/widgets/fixedtextview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/caretrules.h"
#include "common/cp1252.h"
#include "platform/clipboard.h"
#include "ui/look/qtencoding.h"
#include "ui/look/systemclipboard.h"
#include "ui/widgets/findbar.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {

// The room between the frame and the text, as a plain-text document keeps it.
constexpr int Margin = 4;

// The keys that move the caret, as the caret rules name them.
std::optional<CaretKey> caretKeyOf(int key)
{
    // Keys not listed here are not caret moves and go on to editing.
    constexpr std::pair<int, CaretKey> keys[] = {
        {Qt::Key_Left, CaretKey::Left},     {Qt::Key_Right, CaretKey::Right},
        {Qt::Key_Up, CaretKey::Up},         {Qt::Key_Down, CaretKey::Down},
        {Qt::Key_PageUp, CaretKey::PageUp}, {Qt::Key_PageDown, CaretKey::PageDown},
        {Qt::Key_Home, CaretKey::Home},     {Qt::Key_End, CaretKey::End},
    };
    for (const auto &[qtKey, caretKey] : keys) {
        if (qtKey == key) {
            return caretKey;
        }
    }
    return std::nullopt;
}

} // namespace

FixedTextView::FixedTextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Input methods are off, so text arrives as key presses, which handleEdit turns into
    // Windows-1252 bytes.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    mBar = new FindBar(*this);
    // Gives the store an empty text before the first scroll-bar update.
    mStore.setText({});
    updateScrollBars();
}

FixedTextView::~FixedTextView() = default;

void FixedTextView::setSharedText(std::shared_ptr<const std::string> text)
{
    mStore.setShared(std::move(text));
    // A new text puts caret and selection at the start and forgets the wanted column, where -1
    // means none.
    mCaret = mAnchor = {};
    mWantedColumn = -1;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

bool FixedTextView::rebase(std::shared_ptr<const std::string> text)
{
    // Unlike setSharedText, this leaves caret, selection and scroll positions as they are. On
    // false nothing is repainted.
    if (!mStore.rebase(std::move(text))) {
        return false;
    }
    viewport()->update();
    return true;
}

void FixedTextView::setText(std::string text)
{
    setSharedText(std::make_shared<const std::string>(std::move(text)));
}

void FixedTextView::setLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        // Lines are joined with CR LF and none is added after the last: {"a", "b"} gives "a\r\nb".
        // An empty vector gives an empty text.
        if (&line != &lines.front()) {
            text += "\r\n";
        }
        text += line;
    }
    setText(std::move(text));
}

QString FixedTextView::lineText(long line) const
{
    return fromCp1252(mStore.line(line));
}

qreal FixedTextView::charWidth() const
{
    // Every column is taken to be as wide as the digit '0'.
    return QFontMetricsF(font()).horizontalAdvance(u'0');
}

int FixedTextView::lineHeight() const
{
    // A plain-text document stacks its lines by the font's unrounded height, rounded up.
    return std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
}

long FixedTextView::firstVisibleLine() const
{
    // The vertical bar counts lines, so its value is the index of the top line.
    return verticalScrollBar()->value();
}

int FixedTextView::visibleLineCount() const
{
    // The lines that fit whole between the top margin and the bottom edge, less one pixel, as
    // a plain-text view counts them for its scroll bar.
    return std::max(1, (viewport()->height() - Margin - 1) / lineHeight());
}

void FixedTextView::updateScrollBars()
{
    const int visible = visibleLineCount();
    QScrollBar *v = verticalScrollBar();
    // The range lets the last line reach the bottom: 100 lines with 20 visible give 0 to 80. A
    // text shorter than the view gives 0 to 0.
    v->setRange(0, static_cast<int>(std::max<long>(0, mStore.lineCount() - visible)));
    v->setPageStep(visible);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    // Pixel width of the longest line plus both margins. The bar scrolls over the part wider than
    // the viewport, two columns per step.
    const int width = static_cast<int>(std::ceil(mStore.longestLine() * charWidth())) + 2 * Margin;
    h->setRange(0, std::max(0, width - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(static_cast<int>(std::ceil(charWidth())) * 2);
}

void FixedTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    mBar->place();
}

void FixedTextView::scrollContentsBy(int, int)
{
    // Painting reads the scroll bar values itself, so a scroll only needs a repaint.
    viewport()->update();
}

void FixedTextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repainted because the caret is drawn only while the view has the focus.
    viewport()->update();
}

void FixedTextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void FixedTextView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette &pal = palette();
    const int lh = lineHeight();
    const qreal cw = charWidth();
    const int ascent = fontMetrics().ascent();
    // x of column 0, shifted left by the horizontal scroll in pixels.
    const qreal left = Margin - horizontalScrollBar()->value();
    const TextPos selFrom = std::min(mAnchor, mCaret);
    const TextPos selTo = std::max(mAnchor, mCaret);
    const long first = firstVisibleLine();
    const int height = viewport()->height();
    const long count = mStore.lineCount();
    // Lines are drawn from the first visible one until a line would start below the viewport.
    for (long line = first; line < count; ++line) {
        const int top = Margin + static_cast<int>(line - first) * lh;
        if (top >= height) {
            break;
        }
        QString text = fromCp1252(mStore.line(line));
        for (QChar &c : text) {
            if (c.unicode() < 0x20) {
                c = u' '; // a tab or control character holds its one column
            }
        }
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(QPointF(left, top + ascent), text);
        // The selected part is painted over the plain line in highlight colours.
        if (selFrom != selTo && line >= selFrom.line && line <= selTo.line) {
            const long from = line == selFrom.line ? selFrom.column : 0;
            const long to = line == selTo.line ? selTo.column : static_cast<long>(text.size());
            // A selected line break shows as one column more.
            const long shown = line == selTo.line ? to : to + 1;
            const QRectF box(left + from * cw, top, (shown - from) * cw, lh);
            painter.fillRect(box, pal.color(QPalette::Highlight));
            painter.setPen(pal.color(QPalette::HighlightedText));
            painter.drawText(QPointF(left + from * cw, top + ascent), text.mid(from, to - from));
        }
        // The caret shows only while this view is its window's focus widget.
        if (line == mCaret.line && window()->focusWidget() == this) {
            const qreal x = std::round(left + mCaret.column * cw);
            // The caret inverts what it stands on, as a text document's caret does.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(QRectF(x, top, 1, lh), Qt::white);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
}

TextPos FixedTextView::positionAt(QPoint point) const
{
    // A click above the top margin counts as the first visible line. The store clamps lines and
    // columns past the end.
    const long line = firstVisibleLine() + std::max(0, point.y() - Margin) / lineHeight();
    const qreal x = point.x() - Margin + horizontalScrollBar()->value();
    // Rounds to the nearest gap between characters: a click 60% across column 3 gives 3.6 + 0.5,
    // floored to column 4.
    const long column = static_cast<long>(std::floor(x / charWidth() + 0.5));
    return mStore.clamp({line, column});
}

int FixedTextView::linesInSight() const
{
    // The find bar covers the lines along the bottom edge.
    const int covered = mBar->isVisible() ? (mBar->height() + lineHeight() - 1) / lineHeight() : 0;
    // A 26-pixel bar over 16-pixel lines covers 2 lines, rounded up. At least one line always
    // stays in sight.
    return std::max(1, visibleLineCount() - covered);
}

void FixedTextView::ensureCaretVisible()
{
    QScrollBar *v = verticalScrollBar();
    const int visible = linesInSight();
    // Scrolls only as far as needed to bring the caret's line to the top or bottom of the lines in
    // sight.
    if (mCaret.line < v->value()) {
        v->setValue(static_cast<int>(mCaret.line));
    } else if (mCaret.line >= v->value() + visible) {
        v->setValue(static_cast<int>(mCaret.line - visible + 1));
    }
    QScrollBar *h = horizontalScrollBar();
    // Horizontal check in pixels: the caret is kept within the viewport's width less both margins.
    const int x = static_cast<int>(mCaret.column * charWidth());
    const int width = viewport()->width() - 2 * Margin;
    if (x < h->value()) {
        h->setValue(x);
    } else if (x > h->value() + width) {
        h->setValue(x - width);
    }
}

void FixedTextView::moveCaret(TextPos to, bool select)
{
    // The caret is clamped into the text. Without select, the anchor follows it and the selection
    // collapses.
    mCaret = mStore.clamp(to);
    if (!select) {
        mAnchor = mCaret;
    }
    ensureCaretVisible();
    viewport()->update();
}

void FixedTextView::setSelection(TextPos anchor, TextPos caret)
{
    mAnchor = mStore.clamp(anchor);
    // An explicit selection forgets the wanted column, so the next up or down move starts from the
    // caret's column.
    mWantedColumn = -1;
    moveCaret(caret, true);
}

void FixedTextView::goToLine(long line, int firstColumn, int lastColumn)
{
    // line counts from 1 and is clamped to the text: 0 goes to the first line and anything past
    // the end to the last.
    const long index = std::clamp<long>(line - 1, 0, mStore.lineCount() - 1);
    // The line comes to the middle of the view, so that the lines around it are in sight too.
    QScrollBar *v = verticalScrollBar();
    if (index < v->value() || index >= v->value() + linesInSight()) {
        // Line index 100 with 20 lines in sight scrolls to 90. The scroll bar clamps values below
        // 0 to its minimum.
        v->setValue(static_cast<int>(index - linesInSight() / 2));
    }
    // Columns count from 1 too: columns 5 to 8 select index columns 4 to 8, four characters. A
    // lastColumn below firstColumn selects one character.
    if (firstColumn > 0) {
        const int last = std::max(firstColumn, lastColumn);
        horizontalScrollBar()->setValue(0);
        setSelection({index, firstColumn - 1}, {index, last});
    } else {
        setSelection({index, 0}, {index, 0});
    }
}

bool FixedTextView::findNext(std::string_view needle)
{
    // Searching from the end of the selection lets repeated finds move past the current hit.
    const std::optional<TextPos> hit = mStore.find(needle, std::max(mAnchor, mCaret));
    if (!hit) {
        return false;
    }
    // Reset to the left edge before selecting, so ensureCaretVisible scrolls right only as far as
    // the hit needs.
    horizontalScrollBar()->setValue(0);
    // The hit is selected with the caret after it. The needle's byte count is its column count,
    // because each Windows-1252 byte is one column.
    setSelection(*hit, {hit->line, hit->column + static_cast<long>(needle.size())});
    return true;
}

void FixedTextView::selectAll()
{
    mAnchor = {0, 0};
    // Unlike moveCaret, this neither clamps nor scrolls.
    mCaret = mStore.end();
    viewport()->update();
}

void FixedTextView::copy()
{
    if (!hasSelection()) {
        return;
    }
    // A clipboard object, once set, takes the place of the system clipboard.
    if (mClipboard != nullptr) {
        mClipboard->setText(selectedText());
    } else {
        setSystemClipboardText(selectedText());
    }
}

void FixedTextView::cut()
{
    if (!mReadOnly && hasSelection()) {
        copy();
        // Replacing with nothing deletes the selection that copy left in place.
        edit({});
    }
}

void FixedTextView::paste()
{
    if (mReadOnly) {
        return;
    }
    const std::string text = mClipboard != nullptr ? mClipboard->text() : systemClipboardText();
    if (!text.empty()) {
        // An empty clipboard pastes nothing and leaves the selection alone.
        edit(withCrLf(text));
    }
}

void FixedTextView::undo()
{
    // A read-only view ignores undo. Otherwise the store hands back the selection to restore, or
    // nothing when no step is left.
    if (const auto selection = mReadOnly ? std::nullopt : mStore.undo()) {
        updateScrollBars();
        setSelection(selection->anchor, selection->caret);
        emit textEdited();
    }
}

void FixedTextView::redo()
{
    if (const auto selection = mReadOnly ? std::nullopt : mStore.redo()) {
        updateScrollBars();
        setSelection(selection->anchor, selection->caret);
        emit textEdited();
    }
}

void FixedTextView::edit(std::string_view bytes, bool typing)
{
    // Replaces the text between anchor and caret with bytes and passes typing on to the store. The
    // store returns where the inserted text ends, and the caret goes there.
    const TextPos end = mStore.replace(mAnchor, mCaret, bytes, typing);
    mWantedColumn = -1;
    updateScrollBars();
    moveCaret(end, false);
    emit textEdited();
}

void FixedTextView::removeOrMove(bool forward)
{
    if (!hasSelection()) {
        // With no selection, the anchor is put one removal away from the caret so that the edit
        // below deletes it. If that gives back the caret itself, nothing is removed.
        mAnchor = removalEnd(mStore, mCaret, forward);
    }
    if (hasSelection()) {
        edit({});
    }
}

bool FixedTextView::handleMove(QKeyEvent *event)
{
    const std::optional<CaretKey> key = caretKeyOf(event->key());
    if (!key) {
        return false;
    }
    const bool select = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Up and Ctrl+Down return before caretStep, so they never change the caret or the wanted
    // column.
    if (ctrl && (*key == CaretKey::Up || *key == CaretKey::Down)) {
        // Ctrl with an arrow up or down scrolls by a line and leaves the caret.
        QScrollBar *v = verticalScrollBar();
        v->setValue(v->value() + (*key == CaretKey::Up ? -1 : 1));
        return true;
    }
    // caretStep works out the new caret, any scroll and the wanted column from the key, Shift,
    // Ctrl and the page size.
    const CaretStep step =
        caretStep(mStore, {mCaret, mAnchor, mWantedColumn}, *key, select, ctrl, visibleLineCount());
    if (step.scroll != 0) {
        QScrollBar *v = verticalScrollBar();
        v->setValue(v->value() + static_cast<int>(step.scroll));
    }
    mWantedColumn = step.wantedColumn;
    moveCaret(step.to, select);
    return true;
}

bool FixedTextView::handleEdit(QKeyEvent *event)
{
    // Cut, paste, undo and redo come first. Each checks read-only itself, so a read-only view
    // still takes these keys without acting on them.
    if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo) ||
               event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
               event->keyCombination() ==
                   QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        redo();
    } else if (mReadOnly) {
        return false;
    } else if (event->key() == Qt::Key_Backspace) {
        removeOrMove(false);
    } else if (event->key() == Qt::Key_Delete) {
        removeOrMove(true);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        edit("\r\n");
    } else {
        const QString typed = event->text();
        // Ctrl or Meta combinations that matched nothing above are not typing.
        if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            return false;
        }
        std::string bytes;
        for (const QChar c : typed) {
            const int byte = detail::cp1252Byte(c.unicode());
            // A control character anywhere in the typed text turns the whole key down as typing,
            // even after earlier characters converted.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                return false;
            }
            if (byte < 0) {
                // Windows-1252 has no such character: nothing is typed.
                QApplication::beep();
                return true;
            }
            bytes += static_cast<char>(byte);
        }
        edit(bytes, true);
    }
    return true;
}

void FixedTextView::keyPressEvent(QKeyEvent *event)
{
    // Window-wide keys come before moves and editing, so they also work in read-only views.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Find)) {
        openFindBar();
    } else if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_G)) {
        openGoToBar();
    } else if (event->key() == Qt::Key_F3) {
        findAgain();
    } else if (event->key() == Qt::Key_Escape && mBar->isVisible()) {
        mBar->dismiss();
    } else if (mReadOnly && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit lineActivated(mCaret.line);
        event->ignore(); // the window's default button still answers Enter
    } else if (!handleMove(event) && !handleEdit(event)) {
        // Keys that neither move nor edit go to the scroll area's own handling.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void FixedTextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    mWantedColumn = -1;
    // mSelecting marks a drag that began with a left press in this view. Moving with the button
    // held after a press elsewhere does not select.
    mSelecting = true;
    // Shift-click extends the selection from the existing anchor.
    moveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void FixedTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (mSelecting && (event->buttons() & Qt::LeftButton)) {
        moveCaret(positionAt(event->position().toPoint()), true);
    }
}

void FixedTextView::mouseReleaseEvent(QMouseEvent *)
{
    mSelecting = false;
}

void FixedTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // wordAround gives the word under the click. A read-only view also reports that word's line as
    // activated.
    const auto [from, to] = wordAround(mStore, positionAt(event->position().toPoint()));
    setSelection(from, to);
    mSelecting = false;
    if (mReadOnly) {
        emit lineActivated(from.line);
    }
}

void FixedTextView::openFindBar()
{
    mBar->openFind();
}

void FixedTextView::openGoToBar()
{
    mBar->openGoTo();
}

void FixedTextView::findAgain()
{
    mBar->findAgain();
}

QLineEdit *FixedTextView::findField() const
{
    return mBar->field();
}

QString FixedTextView::findNote() const
{
    return mBar->note();
}

// The shortcuts belong to the window, so find, F3 and go-to reach this view from anywhere in that
// window.
void addFindShortcuts(QWidget &window, FixedTextView &view)
{
    auto *find = new QShortcut(QKeySequence::Find, &window);
    QObject::connect(find, &QShortcut::activated, &view, &FixedTextView::openFindBar);
    auto *again = new QShortcut(QKeySequence(Qt::Key_F3), &window);
    QObject::connect(again, &QShortcut::activated, &view, &FixedTextView::findAgain);
    auto *goTo = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_G), &window);
    QObject::connect(goTo, &QShortcut::activated, &view, &FixedTextView::openGoToBar);
}

} // namespace kubato
