#pragma once

// The status line of a run on a terminal: kubato-cli shows the status texts that the throttle
// lets through on stderr while the run computes, each overwriting the one before on the same
// line, and ends the line after the last.

#include <chrono>
#include <ostream>
#include <string_view>

#include "calc/runobserver.h"
#include "job/statusthrottle.h"

namespace kubato {

class StatusProgress final : public RunObserver, private StatusSink {
public:
    using TimePoint = StatusThrottle::TimePoint;

    explicit StatusProgress(std::ostream &out,
                            std::chrono::milliseconds interval = TerminalStatusInterval,
                            StatusThrottle::Now now = std::chrono::steady_clock::now);

    void status(std::string_view text) override { mThrottle.status(text); }
    // Shows the last text if it was held back, and ends the line.
    void finish();

private:
    void show(std::string_view text) override;

    std::ostream &mOut;
    StatusThrottle mThrottle;
};

// True when err is the process's standard error and that is a terminal.
bool isTerminalStderr(const std::ostream &err);

} // namespace kubato
