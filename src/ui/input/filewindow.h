#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/fixeddialog.h"

class QFrame;
class QPushButton;

namespace kubato {

class FileChooser;
class FixedTextView;
class MessageBox;
class TMessForm;
class WaitCursor;
class Workbench;
struct CheckOutcome;
struct LandXmlModel;
struct OpenOutcome;

// What the coordinate and the triangle window share: a tool panel over the grey example block
// and the view of the loaded text; opening a chosen file, read and shown under the wait
// cursor; and OK, which checks under the wait cursor, tells the main window and ends with the
// findings in the message window or the count box.
class FileWindow : public FixedDialog {
    Q_OBJECT

public:
    // The message window exists only after this one; it is handed over once it does.
    void setMessForm(TMessForm *messForm) { mMessForm = messForm; }

    // Shows the caption and the text the Workbench holds now (after opening a file and after
    // a reset).
    virtual void showWorkbench() = 0;

signals:
    // A check has changed the main window's state or the DA57/DA59 fields.
    void workbenchChanged();

protected:
    struct Layout {
        QSize clientSize;
        int panelHeight = 0;
        int exampleHeight = 0;
    };

    FileWindow(const std::string &caption, const Layout &layout, Workbench &workbench,
               MessageBox &messageBox, FileChooser &openDialog, WaitCursor &waitCursor,
               QWidget *parent);

    // The tool panel along the top edge.
    QFrame *panel() const { return mPanel; }
    // A button on the tool panel; the buttons are made in the order of the tab key.
    QPushButton *addButton(const QString &caption, const QString &name, const QRect &geometry);
    // The grey, read-only example block below the panel.
    FixedTextView *addExampleView(const QString &name);
    // The view of the loaded text, filling the rest of the window; find (Ctrl+F, F3) and go to
    // line (Ctrl+G) work on it from anywhere in the window, and a finding of the message
    // window leads to its line there.
    FixedTextView *addTextView(const QString &name);

    // Lets the user choose a file and has openFile read it into the Workbench; a file that cannot
    // be read, or one that was converted from another character set, is told in a box once the
    // wait cursor is gone. A file whose name ends in ".xml" is read as LandXML and its TIN
    // surfaces (two of them ticked by the user, when there are more) converted by openLandXml;
    // the box then tells the conversion.
    using LandXmlOpening = OpenOutcome (Workbench::*)(const std::string &, const LandXmlModel &,
                                                      const std::vector<std::size_t> &);
    void openChosenFile(OpenOutcome (Workbench::*openFile)(const std::string &),
                        LandXmlOpening openLandXml);
    // A LandXML file has been converted and shown.
    virtual void landXmlShown() {}
    // A text has been opened: the check that OK makes of it begins beside the window, so that
    // it runs while the text is shown and read.
    virtual void checkAhead() = 0;
    // Ends OK: runs check under the wait cursor, tells the main window and presents the
    // outcome; an accepted text closes the window.
    void finishOk(const std::function<CheckOutcome()> &check);

    Workbench &mWorkbench;

private:
    void openLandXmlFile(const std::string &path, LandXmlOpening openLandXml);

    MessageBox &mMessageBox;
    FileChooser &mOpenDialog;
    WaitCursor &mWaitCursor;
    TMessForm *mMessForm = nullptr;
    FixedTextView *mTextView = nullptr;
    Layout mLayout;
    QFrame *mPanel;
};

} // namespace kubato
