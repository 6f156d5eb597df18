/*
 * Reports today's date from Qt's local calendar as day, month and year.
 */
#include "ui/platform/qtclock.h"

#include <QDate>

namespace kubato {

Date QtClock::today() const
{
    const QDate date = QDate::currentDate();
    return {date.day(), date.month(), date.year()};
}

} // namespace kubato
