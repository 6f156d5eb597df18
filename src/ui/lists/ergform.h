#pragma once

#include "ui/lists/listform.h"

namespace kubato {

// The prism-values window: the result list of the last run, to read, print and copy.
class TErgForm : public TListForm {
    Q_OBJECT

public:
    TErgForm(const TextList &result, PrintDialog &printDialog, const Clock &clock,
             QWidget *parent = nullptr);

    // The window's layout, which the horizon-comparison window shares.
    static ListWindowParameters parameters();

private:
    void SBtnDruckErgClick();
    void SpBtnClipErgClick();
    void SBtnClipErgFrageClick();
    void CloseBtnClick();
};

} // namespace kubato
