#pragma once

// What kubato-cli offers the Workbench in place of the desktop: the run date and the message
// box, both on the console.

#include <optional>
#include <ostream>
#include <string_view>

#include "platform/clock.h"
#include "platform/messagebox.h"

namespace kubato {

// The run date: the day given with --date, else today by the system's clock.
class RunDateClock final : public Clock {
public:
    explicit RunDateClock(std::optional<Date> given) : mGiven(given) {}
    Date today() const override;

private:
    std::optional<Date> mGiven;
};

// The run shows a message box only when no case applies, which the check of the values
// before it has already refused; should it come, its text goes to stderr.
class StderrMessageBox final : public MessageBox {
public:
    explicit StderrMessageBox(std::ostream &err) : mErr(err) {}
    void show(std::string_view text, std::string_view caption) override;

private:
    std::ostream &mErr;
};

} // namespace kubato
