/*
 * Sets up the fixed-size silver dialogs. Whenever the program hides one, it hands the focus back
 * to the window that was active when the dialog was shown.
 */
#include "ui/widgets/fixeddialog.h"

#include <QApplication>
#include <QHideEvent>

#include "ui/look/qtlook.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

FixedDialog::FixedDialog(const QString &caption, QSize clientSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(msSansSerif(8));
    setSilverBackground(*this);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    centreOnScreen(*this);
    QWidget *active = QApplication::activeWindow();
    // The dialog never remembers itself. mReturnTo is a QPointer, so it turns null if that window
    // is deleted meanwhile.
    mReturnTo = active != this ? active : nullptr;
    QDialog::showEvent(event);
}

void FixedDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Only a hide the program causes returns the focus, not one the window system reports.
    if (!event->spontaneous()) {
        returnFocusTo(mReturnTo);
    }
}

void returnFocusTo(QWidget *window)
{
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
}

} // namespace kubato
