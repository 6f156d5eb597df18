#include "statusprogress.h"

#include <iostream>
#include <unistd.h>
#include <utility>

#include "common/cp1252.h"

namespace kubato {

StatusProgress::StatusProgress(std::ostream &out, std::chrono::milliseconds interval,
                               StatusThrottle::Now now)
    : mOut(out), mThrottle(*this, interval, std::move(now))
{}

void StatusProgress::finish()
{
    if (mThrottle.finish()) {
        mOut << '\n' << std::flush;
    }
}

void StatusProgress::show(std::string_view text)
{
    // Back to the line's start, the text, and the rest of the line cleared ("ESC [ K").
    mOut << '\r' << cp1252ToUtf8(text) << "\x1b[K" << std::flush;
}

bool isTerminalStderr(const std::ostream &err)
{
    return err.rdbuf() == std::cerr.rdbuf() && ::isatty(STDERR_FILENO) == 1;
}

} // namespace kubato
