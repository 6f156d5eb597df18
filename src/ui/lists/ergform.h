#pragma once

#include "ui/lists/listform.h"

namespace kubato {

class FileChooser;
class MessageBox;
class WaitCursor;
class Workbench;

// The prism-values window: the result list of the last run, to read, print and copy.
class TErgForm : public TListForm {
    Q_OBJECT

public:
    TErgForm(const TextList &result, PrintDialog &printDialog, const Clock &clock,
             QWidget *parent = nullptr);

    // Adds "Alle Prismenwerte speichern...", which writes every prism of the Workbench's last
    // run to a file chosen in saveDialog; enabled while there is a run.
    void offerPrismFile(const Workbench &workbench, FileChooser &saveDialog, MessageBox &messageBox,
                        WaitCursor &waitCursor);

    // The window's layout, which the horizon-comparison window shares.
    static ListWindowParameters parameters();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnPrismenClick();
    void SBtnDruckErgClick();
    void SpBtnClipErgClick();
    void SBtnClipErgFrageClick();
    void CloseBtnClick();

    const Workbench *mWorkbench = nullptr;
    FileChooser *mSaveDialog = nullptr;
    MessageBox *mMessageBox = nullptr;
    WaitCursor *mWaitCursor = nullptr;
    QPushButton *BtnPrismen = nullptr;
};

} // namespace kubato
