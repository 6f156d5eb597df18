#pragma once

// The desktop's services for all windows of the program, scripted: the kit's doubles bundled
// as the windows take them. Every print dialog is cancelled.

#include "support/portdoubles.h"
#include "support/recordingprinter.h"
#include "ui/app/programwindows.h"

namespace kubato::test {

struct ScriptedPorts {
    RecordingMessageBox messageBox;
    ScriptedFileChooser openDialog30;
    ScriptedFileChooser openDialog58;
    ScriptedFileChooser savePrisms;
    RecordingPrintDialog printDialog;
    MemoryClipboard clipboard;
    CountingWaitCursor waitCursor;
    FixedClock clock;

    ScriptedPorts()
    {
        messageBox.cursor = &waitCursor;
        printDialog.cancel = true;
    }
    ScriptedPorts(const ScriptedPorts &) = delete;
    ScriptedPorts &operator=(const ScriptedPorts &) = delete;

    Ports ports()
    {
        return {messageBox,  openDialog30, openDialog58, savePrisms,
                printDialog, clipboard,    waitCursor,   clock};
    }
};

} // namespace kubato::test
