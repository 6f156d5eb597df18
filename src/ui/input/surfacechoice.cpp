/*
 * A modal dialog for ticking names in a checkable list; chooseTwoSurfaces runs it and returns the
 * ticked row indices in list order, or nothing when cancelled. updateOk runs on every item change,
 * so OK is enabled only while exactly two rows are ticked.
 */
#include "ui/input/surfacechoice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kubato {

using namespace Qt::StringLiterals;

SurfaceChoiceDialog::SurfaceChoiceDialog(const std::vector<std::string> &names, QWidget *parent)
    : QDialog(parent), mList(new QListWidget(this))
{
    setObjectName(u"SurfaceChoice"_s);
    setWindowTitle(u"Flächen wählen"_s);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(u"Die LandXML-Datei enthält mehr als zwei TIN-Flächen. Bitte zwei "
                             u"wählen; sie werden in der Reihenfolge der Datei zu den Horizonten "
                             u"KZ 1 und KZ 2."_s,
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    mList->setObjectName(u"SurfaceList"_s);
    // Rows follow the order of names, so a row index is an index into names. The first two start
    // ticked; with a single name only one is ticked and OK stays disabled.
    for (std::size_t k = 0; k < names.size(); ++k) {
        auto *item = new QListWidgetItem(QString::fromStdString(names[k]), mList);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(k < 2 ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(mList);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOk = buttons->button(QDialogButtonBox::Ok);
    mOk->setObjectName(u"BtnOKSurfaces"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the items are filled and mOk is set, so updateOk never runs with mOk unset;
    // the explicit call below sets OK's first state.
    connect(mList, &QListWidget::itemChanged, this, &SurfaceChoiceDialog::updateOk);
    resize(380, 260);
    updateOk();
}

std::vector<std::size_t> SurfaceChoiceDialog::chosen() const
{
    std::vector<std::size_t> ticked;
    // Rows are scanned upwards, so the result is sorted: ticking rows 3 and 1 gives {1, 3}.
    for (int row = 0; row < mList->count(); ++row) {
        if (mList->item(row)->checkState() == Qt::Checked) {
            ticked.push_back(static_cast<std::size_t>(row));
        }
    }
    return ticked;
}

void SurfaceChoiceDialog::updateOk()
{
    mOk->setEnabled(chosen().size() == 2);
}

std::optional<std::vector<std::size_t>> chooseTwoSurfaces(const std::vector<std::string> &names,
                                                          QWidget *parent)
{
    SurfaceChoiceDialog dialog(names, parent);
    // Cancel, Escape or closing the window all give a result other than Accepted, and so nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}

} // namespace kubato
