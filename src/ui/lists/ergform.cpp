/*
 * Builds the prism-values list window on the shared list-window base. parameters() supplies the
 * layout, and the constructor wires the four tool-bar buttons to the base's print, copy, clipboard
 * and close actions. offerPrismFile optionally adds a button that saves every prism of the
 * Workbench's last run. It stores the Workbench, save dialog, message box and wait cursor, which
 * showEvent and BtnPrismenClick later use, so it must run before the window opens for the button
 * to exist.
 */
#include "ui/lists/ergform.h"

#include <QPushButton>
#include <QToolButton>

#include <optional>
#include <string>

#include "job/prismexport.h"
#include "job/workbench.h"
#include "lists/printlist.h"
#include "platform/filechooser.h"
#include "platform/messagebox.h"
#include "platform/waitcursor.h"

namespace kubato {

using namespace Qt::StringLiterals;

// Static, so the horizon-comparison window can start from the same layout: no horizontal scroll
// bar, and three 40x36 picture buttons at x 32, 76 and 120, four pixels apart.
ListWindowParameters TErgForm::parameters()
{
    ListWindowParameters p;
    p.formName = u"ErgForm"_s;
    p.caption = u"  Prismenwerte"_s;
    p.clientSize = QSize(645, 547);
    p.viewName = u"ErgEdit"_s;
    p.horizontalScrollBar = false;
    p.print = {u"SBtnDruckErg"_s, u"Prismen-Werte drucken"_s};
    p.copy = {u"SpBtnClipErg"_s, u"Prismen-Werte in Zwischenablage kopieren"_s};
    p.showClipboard = {u"SBtnClipErgFrage"_s, u"Inhalt der Zwischenablage anzeigen"_s};
    p.pictureButtonSize = QSize(40, 36);
    p.pictureButtonX = {32, 76, 120};
    p.closeName = u"CloseBtn"_s;
    p.closeGeometry = QRect(208, 8, 97, 25);
    p.dateInset = ResultDateInset;
    return p;
}

TErgForm::TErgForm(const TextList &result, PrintDialog &printDialog, const Clock &clock,
                   QWidget *parent)
    : TListForm(parameters(), result, printDialog, clock, parent)
{
    // Each handler only forwards to the matching action of TListForm.
    connect(printButton(), &QToolButton::clicked, this, &TErgForm::SBtnDruckErgClick);
    connect(copyButton(), &QToolButton::clicked, this, &TErgForm::SpBtnClipErgClick);
    connect(showClipboardButton(), &QToolButton::clicked, this, &TErgForm::SBtnClipErgFrageClick);
    connect(closeButton(), &QPushButton::clicked, this, &TErgForm::CloseBtnClick);
}

void TErgForm::offerPrismFile(const Workbench &workbench, FileChooser &saveDialog,
                              MessageBox &messageBox, WaitCursor &waitCursor)
{
    mWorkbench = &workbench;
    mSaveDialog = &saveDialog;
    mMessageBox = &messageBox;
    mWaitCursor = &waitCursor;
    // The save button takes the close button's top and height and starts 17 pixels right of it;
    // with close at (208, 8, 97, 25), right() is 304, so the new button starts at x 321.
    const QRect close = closeButton()->geometry();
    BtnPrismen =
        new QPushButton(u"Alle &Prismenwerte speichern..."_s, closeButton()->parentWidget());
    BtnPrismen->setObjectName(u"BtnPrismen"_s);
    // Keeps the button from becoming the dialog's default button, which Enter would press, when it
    // gets focus.
    BtnPrismen->setAutoDefault(false);
    BtnPrismen->setGeometry(close.right() + 17, close.top(), 210, close.height());
    connect(BtnPrismen, &QPushButton::clicked, this, &TErgForm::BtnPrismenClick);
}

void TErgForm::showEvent(QShowEvent *event)
{
    // Null until offerPrismFile ran, and by then mWorkbench is set as well.
    if (BtnPrismen != nullptr) {
        BtnPrismen->setEnabled(mWorkbench->lastRun() != nullptr);
    }
    TListForm::showEvent(event);
}

void TErgForm::BtnPrismenClick()
{
    const RunRecord *run = mWorkbench->lastRun();
    // Nothing happens without a run or when the user cancels the file choice.
    if (run == nullptr) {
        return;
    }
    const std::optional<std::string> path = mSaveDialog->chooseFile();
    if (!path) {
        return;
    }
    std::string error;
    {
        // The prisms are computed once more: a job of millions takes a moment.
        const WaitCursorScope waiting(*mWaitCursor);
        // The wait cursor is restored when the scope ends, before any warning box appears; an
        // empty error string means success.
        error = saveRunPrisms(*run, *path);
    }
    if (!error.empty()) {
        mMessageBox->showWarning(error, ApplicationTitle);
    }
}

void TErgForm::SBtnDruckErgClick()
{
    printTheList();
}

void TErgForm::SpBtnClipErgClick()
{
    copyTheList();
}

void TErgForm::SBtnClipErgFrageClick()
{
    showClipboard();
}

void TErgForm::CloseBtnClick()
{
    closeWindow();
}

} // namespace kubato
