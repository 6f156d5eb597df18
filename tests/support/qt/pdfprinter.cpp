/*
 * Sets up a high-resolution Qt printer that writes A4 pages to a PDF file, and a dialog that wraps
 * a new one for each choice.
 */
#include "support/qt/pdfprinter.h"

#include <QPageSize>
#include <QPrinter>

#include "ui/platform/qtprinttarget.h"

namespace kubato::test {

std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // Fixed at 600 so page coordinates match the recording printer's default of 600 dots per inch.
    printer->setResolution(600);
    return printer;
}

std::unique_ptr<PrintTarget> PdfPrintDialog::choosePrinter()
{
    return std::make_unique<QtPrintTarget>(pdfPrinter(mPath));
}

} // namespace kubato::test
