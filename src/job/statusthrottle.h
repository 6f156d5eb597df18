#pragma once

// Which status texts of a run are shown. A large job gives tens of thousands of progress texts;
// painting or printing each would cost more than it tells, so a text is shown when its stage
// begins and otherwise at most once per interval. The main window and kubato-cli each put a
// thin sink behind it: the window's status line, the terminal's line.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "calc/runobserver.h"

namespace kubato {

// Where the texts let through are shown (Windows-1252).
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void show(std::string_view text) = 0;
};

// The window's status line shows progress every few hundredths of a second; a terminal, whose
// lines are read rather than watched, every fifth of a second.
inline constexpr std::chrono::milliseconds WindowStatusInterval{40};
inline constexpr std::chrono::milliseconds TerminalStatusInterval{200};

class StatusThrottle final : public RunObserver {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    StatusThrottle(StatusSink &sink, std::chrono::milliseconds interval,
                   Now now = std::chrono::steady_clock::now);

    void status(std::string_view text) override;
    // Shows the last text if it was held back; tells whether any text was shown at all.
    bool finish();

private:
    void show();

    StatusSink &mSink;
    std::chrono::milliseconds mInterval;
    Now mNow;
    std::string mLatest;
    std::string mShownStage; // the stage of the text shown last
    bool mLatestShown = true;
    bool mAnyShown = false;
    TimePoint mLastShow{};
};

} // namespace kubato
