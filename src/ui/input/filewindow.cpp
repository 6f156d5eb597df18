/*
 * Base of the coordinate and triangle windows: lays out the tool panel, example block and text
 * view from a Layout, and runs the open and OK flows the subclasses start. Opening asks the
 * chooser for a path, branches to LandXML by the path, calls the Workbench through a
 * member-function pointer under the wait cursor, then calls the subclass hooks checkAhead,
 * showWorkbench and landXmlShown. finishOk runs the subclass's check and hands its outcome, with
 * the registered text view and message window, to presentCheckOutcome. Message boxes appear only
 * after the wait cursor scope has ended.
 */
#include "ui/input/filewindow.h"

#include <QFrame>
#include <QPushButton>

#include <optional>

#include "job/workbench.h"
#include "platform/filechooser.h"
#include "platform/messagebox.h"
#include "platform/waitcursor.h"
#include "ui/input/surfacechoice.h"
#include "ui/lists/messform.h"
#include "ui/look/qtencoding.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

FileWindow::FileWindow(const std::string &caption, const Layout &layout, Workbench &workbench,
                       MessageBox &messageBox, FileChooser &openDialog, WaitCursor &waitCursor,
                       QWidget *parent)
    : FixedDialog(fromCp1252(caption), layout.clientSize, parent), mWorkbench(workbench),
      mMessageBox(messageBox), mOpenDialog(openDialog), mWaitCursor(waitCursor), mLayout(layout),
      mPanel(new QFrame(this))
{
    mPanel->setObjectName(u"Panel1"_s);
    mPanel->setGeometry(0, 0, width(), mLayout.panelHeight);
}

QPushButton *FileWindow::addButton(const QString &caption, const QString &name,
                                   const QRect &geometry)
{
    auto *button = new QPushButton(caption, mPanel);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

FixedTextView *FileWindow::addExampleView(const QString &name)
{
    auto *view = new FixedTextView(this);
    view->setObjectName(name);
    // Panel, example block and text view stack down the window: in the 604 by 564 coordinate
    // window, a 41 px panel and an 88 px block leave the text view y 129 to 564, 435 px high.
    view->setGeometry(0, mLayout.panelHeight, width(), mLayout.exampleHeight);
    makeExampleView(*view);
    return view;
}

FixedTextView *FileWindow::addTextView(const QString &name)
{
    auto *view = new FixedTextView(this);
    view->setObjectName(name);
    const int top = mLayout.panelHeight + mLayout.exampleHeight;
    view->setGeometry(0, top, width(), height() - top);
    makeFixedColumnView(*view, 8);
    view->setFinalBreakStartsLine(false);
    addFindShortcuts(*this, *view);
    // finishOk passes this view on, so that a finding can lead to its line.
    mTextView = view;
    return view;
}

void FileWindow::openChosenFile(OpenOutcome (Workbench::*openFile)(const std::string &),
                                LandXmlOpening openLandXml)
{
    const std::optional<std::string> path = mOpenDialog.chooseFile();
    // No path means the choice was cancelled; nothing changes.
    if (!path) {
        return;
    }
    if (isLandXmlPath(*path)) {
        openLandXmlFile(*path, openLandXml);
        return;
    }
    OpenOutcome outcome;
    {
        // A survey of millions of lines takes seconds to read and to show.
        const WaitCursorScope waiting(mWaitCursor);
        // Only a successful open starts the ahead check, but showWorkbench runs either way so the
        // view shows whatever the Workbench now holds.
        outcome = (mWorkbench.*openFile)(*path);
        if (outcome.ok) {
            checkAhead();
        }
        showWorkbench();
    }
    // The boxes come after the scope so that the normal cursor is back while they wait for the
    // user.
    if (!outcome.ok) {
        mMessageBox.showWarning(outcome.error, ApplicationTitle);
    } else if (!outcome.notice.empty()) {
        // The columns the check names are those of the converted text, not of the file's bytes.
        mMessageBox.show(outcome.notice, ApplicationTitle);
    }
}

void FileWindow::openLandXmlFile(const std::string &path, LandXmlOpening openLandXml)
{
    LandXmlFileReading file;
    {
        const WaitCursorScope waiting(mWaitCursor);
        file = readLandXmlFile(path);
    }
    if (!file.opened.ok) {
        // As with any file that cannot be opened, the view is left empty: the empty model
        // converts to no text.
        (mWorkbench.*openLandXml)(path, file.model, {});
        showWorkbench();
        mMessageBox.showWarning(file.opened.error, ApplicationTitle);
        return;
    }
    std::vector<std::size_t> chosen;
    if (needsSurfaceChoice(file.model)) {
        std::vector<std::string> names;
        for (const LandXmlSurface &surface : file.model.surfaces) {
            names.push_back(surface.name);
        }
        const std::optional<std::vector<std::size_t>> ticked = chooseTwoSurfaces(names, this);
        // Cancelling the choice returns before the Workbench is touched, so the previous text
        // stays.
        if (!ticked) {
            return;
        }
        chosen = *ticked;
    } else {
        // Without a choice, every surface is passed in file order.
        for (std::size_t k = 0; k < file.model.surfaces.size(); ++k) {
            chosen.push_back(k);
        }
    }
    OpenOutcome outcome;
    {
        const WaitCursorScope waiting(mWaitCursor);
        outcome = (mWorkbench.*openLandXml)(path, file.model, chosen);
        showWorkbench();
    }
    if (!outcome.ok) {
        mMessageBox.showWarning(outcome.error, ApplicationTitle);
        return;
    }
    // landXmlShown comes before checkAhead, so that the coordinate window has switched to DA45
    // before its ahead check reads the choice; the notice is shown even when it is empty, unlike
    // the plain-file path.
    landXmlShown();
    checkAhead();
    mMessageBox.show(outcome.notice, ApplicationTitle);
}

void FileWindow::finishOk(const std::function<CheckOutcome()> &check)
{
    CheckOutcome outcome;
    {
        const WaitCursorScope waiting(mWaitCursor);
        outcome = check();
    }
    // Emitted whatever the outcome, since a failing check can also change state.
    emit workbenchChanged();
    // mMessForm stays null until setMessForm has been called.
    if (presentCheckOutcome(outcome, mWorkbench.messages(), mMessForm, mMessageBox, mTextView)) {
        accept();
    }
}

} // namespace kubato
