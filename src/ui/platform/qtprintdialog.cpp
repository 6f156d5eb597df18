/*
 * Lets the user pick a printer over the window in front and wraps the chosen QPrinter in a print
 * target. A cancelled dialog yields null.
 */
#include "ui/platform/qtprintdialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/platform/qtprinttarget.h"

#include "ui/widgets/fixeddialog.h"

namespace kubato {

std::unique_ptr<PrintTarget> QtPrintDialog::choosePrinter()
{
    QWidget *parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    // The dialog edits this printer in place, so the choices made in it end up on the object
    // handed on.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    const int answer = dialog.exec();
    returnFocusTo(parent);
    if (answer != QDialog::Accepted) {
        return nullptr;
    }
    // Checked only after the dialog is accepted, because the user may have switched the output to
    // a PDF file in it.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        printer->setResolution(600);
    }
    return std::make_unique<QtPrintTarget>(std::move(printer));
}

} // namespace kubato
