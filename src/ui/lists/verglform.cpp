#include "ui/lists/verglform.h"

#include <QPushButton>
#include <QToolButton>

#include "ui/lists/ergform.h"

namespace kubato {

using namespace Qt::StringLiterals;

// The comparison list is as wide as the result list: the window has the result window's size,
// tool bar and page head.
ListWindowParameters TVerglForm::parameters()
{
    ListWindowParameters p = TErgForm::parameters();
    p.formName = u"VerglForm"_s;
    p.caption = u"  Horizontvergleich"_s;
    p.viewName = u"VerglEdit"_s;
    p.print = {u"SBtnDruckVergl"_s, u"Horizontvergleich drucken"_s};
    p.copy = {u"SBtnClipVergl"_s, u"Horizontvergleich in Zwischenablage kopieren"_s};
    p.showClipboard.name = u"SBtnClipVerglFrage"_s;
    return p;
}

TVerglForm::TVerglForm(const TextList &comparison, PrintDialog &printDialog, const Clock &clock,
                       QWidget *parent)
    : TListForm(parameters(), comparison, printDialog, clock, parent)
{
    connect(printButton(), &QToolButton::clicked, this, &TVerglForm::printTheList);
    connect(copyButton(), &QToolButton::clicked, this, &TVerglForm::copyTheList);
    connect(showClipboardButton(), &QToolButton::clicked, this, &TVerglForm::showClipboard);
    connect(closeButton(), &QPushButton::clicked, this, &TVerglForm::closeWindow);
}

} // namespace kubato
