/*
 * Shows check findings in a read-only view above a bar with a close button. showMessages fills the
 * view, runs the window modally and, if the user chose a finding line, moves the checked text's
 * view to that place. lineChosen closes the window only when faultPlaceOf finds a place in the
 * activated line. presentCheckOutcome chooses between this window and the count box.
 */
#include "ui/lists/messform.h"

#include <QFrame>
#include <QPushButton>

#include "common/textlist.h"
#include "job/outcomes.h"
#include "platform/messagebox.h"
#include "ui/look/qtlook.h"
#include "ui/widgets/fixedtextview.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

namespace {
constexpr int BarHeight = 40;
} // namespace

TMessForm::TMessForm(QWidget *parent) : FixedDialog(u"  Meldung"_s, QSize(465, 296), parent)
{
    setObjectName(u"MessForm"_s);

    // The user may mark and copy in the list, and find in it.
    MessEdit = new FixedTextView(this);
    MessEdit->setObjectName(u"MessEdit"_s);
    // The view takes the height above the bar: 296 - 40 = 256 pixels.
    MessEdit->setGeometry(0, 0, width(), height() - BarHeight);
    makeFixedColumnView(*MessEdit, 8);
    setViewColours(*MessEdit, navy(), viewGrey());
    makeReadOnlyView(*MessEdit);
    addFindShortcuts(*this, *MessEdit);
    connect(MessEdit, &FixedTextView::lineActivated, this, &TMessForm::lineChosen);

    auto *bar = new QFrame(this);
    bar->setGeometry(0, height() - BarHeight, width(), BarHeight);
    CloseBtn = new QPushButton(u"&Schließen"_s, bar);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    CloseBtn->setGeometry(200, 8, 75, 25);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &TMessForm::CloseBtnClick);
}

void TMessForm::showMessages(const TextList &lines, FixedTextView *source)
{
    MessEdit->setText(lines.text());
    CloseBtn->setFocus();
    // Cleared so that a choice from an earlier showing cannot move the source view.
    mChosen.reset();
    exec();
    // There is no jump when the window was closed by its button or when no source view was given.
    if (mChosen && source != nullptr) {
        source->goToLine(mChosen->line, mChosen->firstColumn, mChosen->lastColumn);
        source->setFocus();
    }
}

int TMessForm::lineCount() const
{
    // A view with no text still holds one empty line; that case counts as zero, so "" gives 0 and
    // "a" gives 1.
    return MessEdit->lineCount() == 1 && MessEdit->store().line(0).empty()
               ? 0
               : static_cast<int>(MessEdit->lineCount());
}

void TMessForm::lineChosen(long line)
{
    // A line that names no fault place leaves the window open.
    mChosen = faultPlaceOf(MessEdit->store().line(line));
    if (mChosen) {
        accept();
    }
}

void TMessForm::CloseBtnClick()
{
    accept();
}

bool presentCheckOutcome(const CheckOutcome &outcome, const TextList &messages, TMessForm *messForm,
                         MessageBox &messageBox, FixedTextView *source)
{
    if (!outcome.accepted) {
        // Without a message window the refusal shows nothing, but the file window still stays
        // open.
        if (messForm != nullptr) {
            messForm->showMessages(messages, source);
        }
        return false;
    }
    messageBox.show(outcome.countText, outcome.countCaption);
    return true;
}

} // namespace kubato
