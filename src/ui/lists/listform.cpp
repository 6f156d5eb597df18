/*
 * Builds the common list window: a raised tool-bar panel across the top with three picture buttons
 * and a close button, and below it a read-only fixed-column text view filling the rest. Subclasses
 * connect the buttons to the protected actions. Printing goes through the print dialog. Copying
 * and showing the clipboard go through the clip form, which setClipForm must hand over before
 * either is used. On each show the view is refilled only when the list differs from the copy last
 * shown.
 */
#include "ui/lists/listform.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>

#include <cassert>
#include <memory>

#include "common/applicationtitle.h"
#include "lists/printlist.h"
#include "platform/printdialog.h"
#include "ui/lists/clipform.h"
#include "ui/look/qtlook.h"
#include "ui/paint/listpictures.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {

// The tool bar spans the full width at this height, and the view starts right below it.
constexpr int ToolBarHeight = 49;
constexpr int PictureButtonY = 7;
constexpr int PictureSize = 32;

// Makes a flat (auto-raised) tool button on the bar at y 7, with a 32-pixel icon and the given
// name and tooltip.
QToolButton *pictureButton(QWidget *toolBar, const ListWindowParameters::PictureButton &button,
                           const QIcon &picture, int x, QSize size)
{
    auto *b = new QToolButton(toolBar);
    b->setObjectName(button.name);
    b->setGeometry(QRect(QPoint(x, PictureButtonY), size));
    b->setIcon(picture);
    b->setIconSize(QSize(PictureSize, PictureSize));
    b->setAutoRaise(true);
    b->setToolTip(button.hint);
    return b;
}

} // namespace

TListForm::TListForm(const ListWindowParameters &parameters, const TextList &list,
                     PrintDialog &printDialog, const Clock &clock, QWidget *parent)
    : FixedDialog(parameters.caption, parameters.clientSize, parent), mParameters(parameters),
      mList(list), mPrintDialog(printDialog), mClock(clock)
{
    setObjectName(parameters.formName);

    auto *toolBar = new QFrame(this);
    toolBar->setObjectName(u"Panel1"_s);
    toolBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolBar->setGeometry(0, 0, width(), ToolBarHeight);

    const QSize buttonSize = parameters.pictureButtonSize;
    mPrintButton = pictureButton(toolBar, parameters.print, printListIcon(),
                                 parameters.pictureButtonX[0], buttonSize);
    mCopyButton = pictureButton(toolBar, parameters.copy, copyListIcon(),
                                parameters.pictureButtonX[1], buttonSize);
    mShowClipboardButton = pictureButton(toolBar, parameters.showClipboard, showClipboardIcon(),
                                         parameters.pictureButtonX[2], buttonSize);

    mCloseButton = new QPushButton(u"&Schließen"_s, toolBar);
    mCloseButton->setObjectName(parameters.closeName);
    mCloseButton->setGeometry(parameters.closeGeometry);

    // Lines are shown exactly as the run wrote them: never wrapped, never trimmed. Without a
    // horizontal scroll bar, what stands beyond the right edge stays out of sight.
    mView = new FixedTextView(this);
    mView->setObjectName(parameters.viewName);
    // For the prism window of 645x547, the view is 645 wide and 498 high.
    mView->setGeometry(0, ToolBarHeight, width(), height() - ToolBarHeight);
    makeFixedColumnView(*mView, 8);
    if (!parameters.horizontalScrollBar) {
        mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setViewColours(*mView, Qt::black, viewGrey());
    makeReadOnlyView(*mView);
    addFindShortcuts(*this, *mView);
}

void TListForm::showEvent(QShowEvent *event)
{
    showList();
    FixedDialog::showEvent(event);
}

void TListForm::showList()
{
    // Refilling only on a difference keeps the scroll position when an unchanged list is reopened.
    if (mShown != mList) {
        mView->setText(mList.text());
        mShown = mList;
    }
    // Focus goes to the view, so keys scroll and search the list at once.
    mView->setFocus();
}

void TListForm::printTheList()
{
    const std::unique_ptr<PrintTarget> printer = mPrintDialog.choosePrinter();
    // A cancelled printer choice yields null, and nothing is printed.
    if (printer == nullptr) {
        return;
    }
    // The page head carries the application title and this window's date inset; the clock supplies
    // the date.
    printList(mList, {ApplicationTitle, mParameters.dateInset}, *printer, mClock);
}

void TListForm::copyTheList()
{
    // setClipForm must have been called before any copy or clipboard action.
    assert(mClipForm != nullptr);
    mClipForm->copyToClipboard(mList.text());
}

void TListForm::showClipboard()
{
    assert(mClipForm != nullptr);
    // Runs the clipboard window modally on top of this one.
    mClipForm->exec();
}

void TListForm::closeWindow()
{
    accept();
}

} // namespace kubato
