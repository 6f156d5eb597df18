#pragma once

#include <optional>

#include "input/checkreport.h"
#include "ui/widgets/fixeddialog.h"

class QPushButton;

namespace kubato {

class FixedTextView;
class MessageBox;
class TextList;
struct CheckOutcome;

// The message window: lists the findings of a coordinate or triangle check. Enter or a
// double-click on a finding's line closes it and leads to that line of the checked text, with
// the faulty columns marked.
class TMessForm : public FixedDialog {
    Q_OBJECT

public:
    explicit TMessForm(QWidget *parent = nullptr);

    // Fills the message list with the lines and shows the window modally; source is the view
    // of the checked text, where a chosen finding leads to.
    void showMessages(const TextList &lines, FixedTextView *source = nullptr);
    int lineCount() const;

private:
    void CloseBtnClick();
    void lineChosen(long line);

    FixedTextView *MessEdit;
    std::optional<FaultPlace> mChosen;
    QPushButton *CloseBtn;
};

// Ends the OK of a file window: a refused text lists its findings in the message window (the
// file window stays open), an accepted one shows its count box. Returns whether the file
// window may close.
bool presentCheckOutcome(const CheckOutcome &outcome, const TextList &messages, TMessForm *messForm,
                         MessageBox &messageBox, FixedTextView *source = nullptr);

} // namespace kubato
