#pragma once

#include <QString>

#include <optional>
#include <utility>

#include "platform/filechooser.h"

namespace kubato {

// The file-open dialog of one window: no type filter, and it opens where the file chosen last
// in it lies, with that file selected. Made for saving, it is the save dialog of one kind of
// file instead: it asks before it replaces a file and starts with a suggested name.
class QtFileChooser : public FileChooser {
public:
    QtFileChooser() = default;
    struct SaveAs {
        QString caption;
        QString suggestedName; // "prismen.csv"
        QString filter;        // "CSV-Dateien (*.csv)"
    };
    explicit QtFileChooser(SaveAs save) : mSave(std::move(save)) {}

    std::optional<std::string> chooseFile() override;

private:
    std::optional<SaveAs> mSave;
    QString mLastFile;
};

} // namespace kubato
