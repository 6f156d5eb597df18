#pragma once

// Printing to a PDF file through Qt, set up as the Qt print dialog sets up a PDF printer when
// the user chooses A4 paper and a file, at the 600 dots per inch the program then sets.

#include <QString>

#include <memory>

#include "platform/printdialog.h"

class QPrinter;

namespace kubato::test {

std::unique_ptr<QPrinter> pdfPrinter(const QString &path);

// The user chooses printing to the PDF file every time.
class PdfPrintDialog : public PrintDialog {
public:
    explicit PdfPrintDialog(QString path) : mPath(std::move(path)) {}
    std::unique_ptr<PrintTarget> choosePrinter() override;

private:
    QString mPath;
};

} // namespace kubato::test
