/*
 * Creates every window of the program once, in a fixed order, and wires each to the shared
 * Workbench and to the desktop services in Ports. The main window is built first because it is the
 * Qt parent of all the others. Each dialog is built before anything that takes it, and handing the
 * finished set of pointers to the main window with setWindows is the last step.
 */
#include "ui/app/programwindows.h"

#include "ui/app/aboutform.h"
#include "ui/app/lizform.h"
#include "ui/app/mainform.h"
#include "ui/app/theoform.h"
#include "ui/graphic/grafikform.h"
#include "ui/input/da30form.h"
#include "ui/input/da57form.h"
#include "ui/input/da58form.h"
#include "ui/lists/clipform.h"
#include "ui/lists/ergform.h"
#include "ui/lists/messform.h"
#include "ui/lists/protoform.h"
#include "ui/lists/verglform.h"

namespace kubato {

ProgramWindows::ProgramWindows(const Ports &ports) : mPorts(ports)
{
    // mWorkbench is declared before mMainForm, so it is already constructed here and is destroyed
    // only after the main window and its child dialogs.
    mMainForm =
        std::make_unique<TMainForm>(mWorkbench, ports.messageBox, ports.waitCursor, ports.clock);
    TMainForm *main = mMainForm.get();
    mDA30Form =
        new TDA30Form(mWorkbench, ports.messageBox, ports.openDialog30, ports.waitCursor, main);
    mDA58Form =
        new TDA58Form(mWorkbench, ports.messageBox, ports.openDialog58, ports.waitCursor, main);
    mDA57Form = new TDA57Form(mWorkbench, ports.messageBox, main);
    mProtoForm = new TProtoForm(mWorkbench.protocol(), ports.printDialog, ports.clock, main);
    mErgForm = new TErgForm(mWorkbench.result(), ports.printDialog, ports.clock, main);
    mErgForm->offerPrismFile(mWorkbench, ports.savePrisms, ports.messageBox, ports.waitCursor);
    mGrafikForm =
        new TGrafikForm(mWorkbench, ports.waitCursor, ports.printDialog, ports.clock, main);
    mMessForm = new TMessForm(main);
    mLizForm = new TLizForm(main);
    // Takes the terms window, so mLizForm must exist first.
    mAboutForm = new TAboutForm(*mLizForm, main);
    mClipForm = new TClipForm(ports.clipboard, main);
    mTheoForm = new TTheoForm(main);
    // the windows beyond the ones the program began with, after them
    mVerglForm = new TVerglForm(mWorkbench.comparison(), ports.printDialog, ports.clock, main);

    // The message and clip windows exist by now, so these setters receive valid pointers.
    mDA30Form->setMessForm(mMessForm);
    mDA58Form->setMessForm(mMessForm);
    mProtoForm->setClipForm(mClipForm);
    mErgForm->setClipForm(mClipForm);
    mVerglForm->setClipForm(mClipForm);
    // Lets an input window update the main window while it is still open, in addition to the
    // refresh after its exec.
    QObject::connect(mDA30Form, &TDA30Form::workbenchChanged, main, &TMainForm::refresh);
    QObject::connect(mDA58Form, &TDA58Form::workbenchChanged, main, &TMainForm::refresh);
    QObject::connect(mDA57Form, &TDA57Form::workbenchChanged, main, &TMainForm::refresh);
    main->setWindows({mDA30Form, mDA58Form, mDA57Form, mProtoForm, mErgForm, mGrafikForm,
                      mAboutForm, mTheoForm, mVerglForm});
}

// Defined here, where TMainForm is a complete type, because std::unique_ptr must be able to
// destroy it.
ProgramWindows::~ProgramWindows() = default;

} // namespace kubato
