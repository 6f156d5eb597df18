#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace kubato {

// The choice of two of the TIN surfaces of a LandXML file that holds more than two: a list of
// their names to tick; OK is enabled while exactly two are ticked. The first two start ticked.
class SurfaceChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // names in UTF-8, in file order.
    SurfaceChoiceDialog(const std::vector<std::string> &names, QWidget *parent);

    // The indices of the ticked surfaces, in file order.
    std::vector<std::size_t> chosen() const;

private:
    void updateOk();

    QListWidget *mList;
    QPushButton *mOk;
};

// Lets the user tick two of the surfaces; nothing when cancelled.
std::optional<std::vector<std::size_t>> chooseTwoSurfaces(const std::vector<std::string> &names,
                                                          QWidget *parent);

} // namespace kubato
