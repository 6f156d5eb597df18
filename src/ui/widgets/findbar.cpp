/*
 * Runs the find and go-to bar that lies over the bottom of a text view. open sets the mode, fills
 * the field and shows the bar. The event filter routes Enter and F3 in the field to entered, and
 * Escape to dismiss. Find asks the view for the next hit after the selection and remembers the
 * text as Windows-1252 bytes for findAgain. Go-to checks the number against the view's line count
 * before moving there.
 */
#include "ui/widgets/findbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

FindBar::FindBar(FixedTextView &view) : QFrame(&view), mView(view)
{
    setObjectName(u"FindBar"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setSilverBackground(*this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    mLabel = new QLabel(this);
    mLabel->setFont(msSansSerif(8));
    mField = new QLineEdit(this);
    mField->setObjectName(u"FindField"_s);
    mField->setFont(msSansSerif(8));
    mNote = new QLabel(this);
    mNote->setObjectName(u"FindNote"_s);
    mNote->setFont(msSansSerif(8));
    layout->addWidget(mLabel);
    layout->addWidget(mField, 1);
    layout->addWidget(mNote);
    hide();
    // Enter and Escape in the field belong to the bar, not to the window's buttons.
    mField->installEventFilter(this);
}

void FindBar::openFind()
{
    open(Mode::Find);
}

void FindBar::openGoTo()
{
    open(Mode::GoTo);
}

void FindBar::findAgain()
{
    // With the find bar open, F3 acts like Enter on the field's current text.
    if (isVisible() && mMode == Mode::Find) {
        entered();
    } else if (mLastFind.empty()) {
        openFind();
    } else if (!mView.findNext(mLastFind)) {
        openFind();
        mNote->setText(u"Nicht gefunden"_s);
    }
}

QString FindBar::note() const
{
    return isVisible() ? mNote->text() : QString();
}

void FindBar::open(Mode mode)
{
    mMode = mode;
    mLabel->setText(mode == Mode::Find ? u"Suchen nach:"_s : u"Gehe zu Zeile:"_s);
    // Go-to offers the caret's own line, counted from 1.
    mField->setText(mode == Mode::Find ? fromCp1252(mLastFind)
                                       : QString::number(mView.caret().line + 1));
    mNote->clear();
    // Placed before showing, so the bar appears over the viewport as it is now.
    place();
    show();
    mField->selectAll();
    mField->setFocus();
}

void FindBar::dismiss()
{
    hide();
    mView.setFocus();
}

void FindBar::place()
{
    const int height = mField->sizeHint().height() + 6;
    const QRect area = mView.viewport()->geometry();
    // bottom() + 1 is the viewport's lower edge, so the bar ends flush with it: a viewport from y
    // 0 to 299 and a 26-pixel bar give a top of 274.
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void FindBar::entered()
{
    const QString entry = mField->text();
    if (mMode == Mode::GoTo) {
        bool ok = false;
        // Surrounding spaces are allowed. Any other text, 0, or a line past the end keeps the bar
        // open and shows the valid range.
        const long line = entry.trimmed().toLong(&ok);
        if (!ok || line < 1 || line > mView.lineCount()) {
            mNote->setText(u"Zeile 1 bis %1"_s.arg(mView.lineCount()));
            return;
        }
        // Dismissed before the move, so that goToLine counts the bottom lines as in sight again
        // once the bar is hidden.
        dismiss();
        mView.goToLine(line);
        return;
    }
    // An empty search does nothing and keeps the text searched for last.
    if (entry.isEmpty()) {
        return;
    }
    mLastFind = toCp1252(entry);
    mNote->setText(mView.findNext(mLastFind) ? QString() : u"Nicht gefunden"_s);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // F3 in the field searches again, just like Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F3) {
            entered();
            return true;
        }
        if (key == Qt::Key_Escape) {
            dismiss();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kubato
