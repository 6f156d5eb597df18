/*
 * Shows and removes the wait cursor by pushing and popping Qt's override cursor. Each begin needs
 * a matching end.
 */
#include "ui/platform/qtwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kubato {

void QtWaitCursor::begin()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtWaitCursor::end()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace kubato
