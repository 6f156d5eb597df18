#include "ui/platform/qtmessagebox.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

#include "ui/look/qtencoding.h"
#include "ui/widgets/fixeddialog.h"

namespace kubato {

namespace {

// A box sizes itself by its text, and a short text ("18") leaves the caption cut off in the
// title bar ("Anzah...A30/45"): a spacer as wide as the caption and the title bar's buttons
// keeps the whole caption in sight.
void keepCaptionInSight(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // Room for the icon and the close, minimise and maximise buttons of any window manager.
    const int buttons = std::max(4 * box.style()->pixelMetric(QStyle::PM_TitleBarButtonSize), 100);
    const int width = title.horizontalAdvance(box.windowTitle()) + buttons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void QtMessageBox::show(std::string_view text, std::string_view caption)
{
    showBox(QMessageBox::NoIcon, text, caption);
}

void QtMessageBox::showWarning(std::string_view text, std::string_view caption)
{
    showBox(QMessageBox::Warning, text, caption);
}

void QtMessageBox::showBox(QMessageBox::Icon icon, std::string_view text, std::string_view caption)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(icon, fromCp1252(caption), fromCp1252(text), QMessageBox::Ok, parent);
    keepCaptionInSight(box);
    // A box that comes up while a long handler shows the wait cursor (the run's box for a job
    // without a case) is answered with the normal arrow.
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    box.exec();
    if (waiting) {
        QGuiApplication::restoreOverrideCursor();
    }
    returnFocusTo(parent);
}

} // namespace kubato
