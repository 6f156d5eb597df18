/*
 * Gives the Workbench its run date, either --date or the local day, and sends message boxes to
 * stderr.
 */
#include "ports.h"

#include <ctime>

#include "common/cp1252.h"

namespace kubato {

Date RunDateClock::today() const
{
    if (mGiven) {
        return *mGiven;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // struct tm counts months from 0 and years from 1900.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void StderrMessageBox::show(std::string_view text, std::string_view caption)
{
    mErr << "kubato-cli: " << cp1252ToUtf8(caption) << ": " << cp1252ToUtf8(text) << '\n';
}

} // namespace kubato
