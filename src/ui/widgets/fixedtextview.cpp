#include "ui/widgets/fixedtextview.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "ui/platform/qtclipboard.h"
#include "ui/platform/qtencoding.h"
#include "ui/platform/qtlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {

// The room between the frame and the text, as a plain-text document keeps it.
constexpr int Margin = 4;

bool isWordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' ||
           b == '.' || b == ',' || b >= 0xC0;
}

// The bytes of a pasted text with each of its line breaks (CR LF, a lone CR, a lone LF) as
// CR LF.
std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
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

Clipboard &systemClipboard()
{
    static QtClipboard clipboard;
    return clipboard;
}

} // namespace

FixedTextView::FixedTextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    mBar = new QFrame(this);
    mBar->setObjectName(u"FindBar"_s);
    mBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setSilverBackground(*mBar);
    auto *layout = new QHBoxLayout(mBar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    mBarLabel = new QLabel(mBar);
    mBarLabel->setFont(msSansSerif(8));
    mFindField = new QLineEdit(mBar);
    mFindField->setObjectName(u"FindField"_s);
    mFindField->setFont(msSansSerif(8));
    mBarNote = new QLabel(mBar);
    mBarNote->setObjectName(u"FindNote"_s);
    mBarNote->setFont(msSansSerif(8));
    layout->addWidget(mBarLabel);
    layout->addWidget(mFindField, 1);
    layout->addWidget(mBarNote);
    mBar->hide();
    // Enter and Escape in the field belong to the bar, not to the window's buttons.
    mFindField->installEventFilter(this);

    mStore.setText({});
    updateScrollBars();
}

FixedTextView::~FixedTextView() = default;

void FixedTextView::setSharedText(std::shared_ptr<const std::string> text)
{
    mStore.setShared(std::move(text));
    mCaret = mAnchor = {};
    mWantedColumn = -1;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

bool FixedTextView::rebase(std::shared_ptr<const std::string> text)
{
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
    return QFontMetricsF(font()).horizontalAdvance(u'0');
}

int FixedTextView::lineHeight() const
{
    // A plain-text document stacks its lines by the font's unrounded height, rounded up.
    return std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
}

long FixedTextView::firstVisibleLine() const
{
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
    v->setRange(0, static_cast<int>(std::max<long>(0, mStore.lineCount() - visible)));
    v->setPageStep(visible);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    const int width = static_cast<int>(std::ceil(mStore.longestLine() * charWidth())) + 2 * Margin;
    h->setRange(0, std::max(0, width - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(static_cast<int>(std::ceil(charWidth())) * 2);
}

void FixedTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeBar();
}

void FixedTextView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void FixedTextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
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
    const qreal left = Margin - horizontalScrollBar()->value();
    const TextPos selFrom = std::min(mAnchor, mCaret);
    const TextPos selTo = std::max(mAnchor, mCaret);
    const long first = firstVisibleLine();
    const int height = viewport()->height();
    const long count = mStore.lineCount();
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
    const long line = firstVisibleLine() + std::max(0, point.y() - Margin) / lineHeight();
    const qreal x = point.x() - Margin + horizontalScrollBar()->value();
    const long column = static_cast<long>(std::floor(x / charWidth() + 0.5));
    return mStore.clamp({line, column});
}

int FixedTextView::linesInSight() const
{
    // The find bar covers the lines along the bottom edge.
    const int covered = mBar->isVisible() ? (mBar->height() + lineHeight() - 1) / lineHeight() : 0;
    return std::max(1, visibleLineCount() - covered);
}

void FixedTextView::ensureCaretVisible()
{
    QScrollBar *v = verticalScrollBar();
    const int visible = linesInSight();
    if (mCaret.line < v->value()) {
        v->setValue(static_cast<int>(mCaret.line));
    } else if (mCaret.line >= v->value() + visible) {
        v->setValue(static_cast<int>(mCaret.line - visible + 1));
    }
    QScrollBar *h = horizontalScrollBar();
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
    mWantedColumn = -1;
    moveCaret(caret, true);
}

void FixedTextView::goToLine(long line, int firstColumn, int lastColumn)
{
    const long index = std::clamp<long>(line - 1, 0, mStore.lineCount() - 1);
    // The line comes to the middle of the view, so that the lines around it are in sight too.
    QScrollBar *v = verticalScrollBar();
    if (index < v->value() || index >= v->value() + linesInSight()) {
        v->setValue(static_cast<int>(index - linesInSight() / 2));
    }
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
    const std::optional<TextPos> hit = mStore.find(needle, std::max(mAnchor, mCaret));
    if (!hit) {
        return false;
    }
    horizontalScrollBar()->setValue(0);
    setSelection(*hit, {hit->line, hit->column + static_cast<long>(needle.size())});
    return true;
}

void FixedTextView::selectAll()
{
    mAnchor = {0, 0};
    mCaret = mStore.end();
    viewport()->update();
}

void FixedTextView::copy()
{
    if (hasSelection()) {
        (mClipboard != nullptr ? *mClipboard : systemClipboard()).setText(selectedText());
    }
}

void FixedTextView::cut()
{
    if (!mReadOnly && hasSelection()) {
        copy();
        edit({});
    }
}

void FixedTextView::paste()
{
    if (mReadOnly) {
        return;
    }
    const std::string text = (mClipboard != nullptr ? *mClipboard : systemClipboard()).text();
    if (!text.empty()) {
        edit(withCrLf(text));
    }
}

void FixedTextView::undo()
{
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
    const TextPos end = mStore.replace(mAnchor, mCaret, bytes, typing);
    mWantedColumn = -1;
    updateScrollBars();
    moveCaret(end, false);
    emit textEdited();
}

void FixedTextView::removeOrMove(bool forward)
{
    if (!hasSelection()) {
        TextPos other = mCaret;
        if (forward) {
            other = mCaret.column < static_cast<long>(mStore.line(mCaret.line).size())
                        ? TextPos{mCaret.line, mCaret.column + 1}
                        : TextPos{mCaret.line + 1, 0};
        } else {
            other = mCaret.column > 0 ? TextPos{mCaret.line, mCaret.column - 1}
                    : mCaret.line > 0
                        ? TextPos{mCaret.line - 1,
                                  static_cast<long>(mStore.line(mCaret.line - 1).size())}
                        : mCaret;
        }
        mAnchor = mStore.clamp(other);
    }
    if (hasSelection()) {
        edit({});
    }
}

TextPos FixedTextView::wordStart(TextPos pos) const
{
    const std::string_view line = mStore.line(pos.line);
    long c = pos.column;
    while (c > 0 && !isWordByte(line[static_cast<std::size_t>(c - 1)])) {
        --c;
    }
    while (c > 0 && isWordByte(line[static_cast<std::size_t>(c - 1)])) {
        --c;
    }
    return {pos.line, c};
}

TextPos FixedTextView::wordEnd(TextPos pos) const
{
    const std::string_view line = mStore.line(pos.line);
    const long size = static_cast<long>(line.size());
    long c = pos.column;
    while (c < size && isWordByte(line[static_cast<std::size_t>(c)])) {
        ++c;
    }
    while (c < size && !isWordByte(line[static_cast<std::size_t>(c)])) {
        ++c;
    }
    return {pos.line, c};
}

bool FixedTextView::handleMove(QKeyEvent *event)
{
    const bool select = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const long lineSize = static_cast<long>(mStore.line(mCaret.line).size());
    TextPos to = mCaret;
    bool vertical = false;
    switch (event->key()) {
    case Qt::Key_Left:
        if (hasSelection() && !select) {
            to = std::min(mAnchor, mCaret);
        } else if (ctrl) {
            to = mCaret.column == 0 && mCaret.line > 0
                     ? TextPos{mCaret.line - 1,
                               static_cast<long>(mStore.line(mCaret.line - 1).size())}
                     : wordStart(mCaret);
        } else if (mCaret.column > 0) {
            to.column = mCaret.column - 1;
        } else if (mCaret.line > 0) {
            to = {mCaret.line - 1, static_cast<long>(mStore.line(mCaret.line - 1).size())};
        }
        break;
    case Qt::Key_Right:
        if (hasSelection() && !select) {
            to = std::max(mAnchor, mCaret);
        } else if (mCaret.column < lineSize) {
            to = ctrl ? wordEnd(mCaret) : TextPos{mCaret.line, mCaret.column + 1};
        } else if (mCaret.line + 1 < mStore.lineCount()) {
            to = {mCaret.line + 1, 0};
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (ctrl && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            QScrollBar *v = verticalScrollBar();
            v->setValue(v->value() + (event->key() == Qt::Key_Up ? -1 : 1));
            return true;
        }
        const long step =
            event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ? 1 : visibleLineCount();
        const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
        if (mWantedColumn < 0) {
            mWantedColumn = mCaret.column;
        }
        if (step > 1) {
            QScrollBar *v = verticalScrollBar();
            v->setValue(v->value() + static_cast<int>(up ? -step : step));
        }
        to = {up ? mCaret.line - step : mCaret.line + step, mWantedColumn};
        if (to.line < 0) {
            to = {0, 0};
        } else if (to.line >= mStore.lineCount()) {
            to = mStore.end();
        }
        vertical = true;
        break;
    }
    case Qt::Key_Home:
        to = ctrl ? TextPos{0, 0} : TextPos{mCaret.line, 0};
        break;
    case Qt::Key_End:
        to = ctrl ? mStore.end() : TextPos{mCaret.line, lineSize};
        break;
    default:
        return false;
    }
    if (!vertical) {
        mWantedColumn = -1;
    }
    moveCaret(to, select);
    return true;
}

bool FixedTextView::handleEdit(QKeyEvent *event)
{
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
        if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            return false;
        }
        std::string bytes;
        for (const QChar c : typed) {
            const int byte = detail::cp1252Byte(c.unicode());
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
        closeBar();
    } else if (mReadOnly && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit lineActivated(mCaret.line);
        event->ignore(); // the window's default button still answers Enter
    } else if (!handleMove(event) && !handleEdit(event)) {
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
    mSelecting = true;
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
    const TextPos at = positionAt(event->position().toPoint());
    const std::string_view line = mStore.line(at.line);
    long from = at.column;
    long to = at.column;
    while (from > 0 && isWordByte(line[static_cast<std::size_t>(from - 1)])) {
        --from;
    }
    while (to < static_cast<long>(line.size()) && isWordByte(line[static_cast<std::size_t>(to)])) {
        ++to;
    }
    setSelection({at.line, from}, {at.line, to});
    mSelecting = false;
    if (mReadOnly) {
        emit lineActivated(at.line);
    }
}

void FixedTextView::openFindBar()
{
    openBar(BarMode::Find);
}

void FixedTextView::openGoToBar()
{
    openBar(BarMode::GoTo);
}

void FixedTextView::findAgain()
{
    if (mBar->isVisible() && mBarMode == BarMode::Find) {
        barEntered();
    } else if (mLastFind.empty()) {
        openFindBar();
    } else if (!findNext(mLastFind)) {
        openFindBar();
        mBarNote->setText(u"Nicht gefunden"_s);
    }
}

QString FixedTextView::findNote() const
{
    return mBar->isVisible() ? mBarNote->text() : QString();
}

void FixedTextView::openBar(BarMode mode)
{
    mBarMode = mode;
    mBarLabel->setText(mode == BarMode::Find ? u"Suchen nach:"_s : u"Gehe zu Zeile:"_s);
    mFindField->setText(mode == BarMode::Find ? fromCp1252(mLastFind)
                                              : QString::number(mCaret.line + 1));
    mBarNote->clear();
    placeBar();
    mBar->show();
    mFindField->selectAll();
    mFindField->setFocus();
}

void FixedTextView::closeBar()
{
    mBar->hide();
    setFocus();
}

void FixedTextView::placeBar()
{
    const int height = mFindField->sizeHint().height() + 6;
    const QRect area = viewport()->geometry();
    mBar->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void FixedTextView::barEntered()
{
    const QString entry = mFindField->text();
    if (mBarMode == BarMode::GoTo) {
        bool ok = false;
        const long line = entry.trimmed().toLong(&ok);
        if (!ok || line < 1 || line > mStore.lineCount()) {
            mBarNote->setText(u"Zeile 1 bis %1"_s.arg(mStore.lineCount()));
            return;
        }
        closeBar();
        goToLine(line);
        return;
    }
    if (entry.isEmpty()) {
        return;
    }
    mLastFind = toCp1252(entry);
    mBarNote->setText(findNext(mLastFind) ? QString() : u"Nicht gefunden"_s);
}

bool FixedTextView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mFindField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F3) {
            barEntered();
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeBar();
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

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
