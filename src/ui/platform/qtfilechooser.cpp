#include "ui/platform/qtfilechooser.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/widgets/fixeddialog.h"

namespace kubato {

using namespace Qt::StringLiterals;

std::optional<std::string> QtFileChooser::chooseFile()
{
    QWidget *parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    QFileDialog dialog(parent, mSave ? mSave->caption : u"Öffnen"_s);
    if (mSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({mSave->filter, u"Alle Dateien (*)"_s});
        dialog.setDefaultSuffix(QFileInfo(mSave->suggestedName).suffix());
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (!mLastFile.isEmpty()) {
        dialog.setDirectory(QFileInfo(mLastFile).absolutePath());
        dialog.selectFile(mLastFile);
    } else if (mSave) {
        dialog.selectFile(mSave->suggestedName);
    }
    // Large enough to show the name, size, type and date columns of a folder at once.
    dialog.resize(860, 540);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnFocusTo(parent);
    if (!chosen) {
        return std::nullopt;
    }
    const QString file = dialog.selectedFiles().constFirst();
    // The path is remembered as the system names it: a lower-cased copy, as the windows show
    // it, would not find the folder again on a case-sensitive file system.
    mLastFile = file;
    return QFile::encodeName(file).toStdString();
}

} // namespace kubato
