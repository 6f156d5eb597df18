#pragma once

// Stand-ins for the desktop's services of src/platform (printing has its own header): they
// answer at once, from a script where the user would choose, and record what the program
// asked, so that the Workbench, the windows and the run can be driven without a desktop.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/filechooser.h"
#include "platform/messagebox.h"
#include "platform/waitcursor.h"

namespace kubato::test {

// Counts the wait cursor's calls; depth is how many begins are not yet ended.
class CountingWaitCursor : public WaitCursor {
public:
    void begin() override
    {
        ++depth;
        ++begins;
    }
    void end() override { --depth; }

    int depth = 0;
    int begins = 0;
};

struct ShownBox {
    std::string caption;
    std::string text;
    // Shown with the warning sign.
    bool warning = false;
    bool operator==(const ShownBox &) const = default;
};

inline void PrintTo(const ShownBox &box, std::ostream *out)
{
    *out << "{\"" << box.caption << "\", \"" << box.text << "\"" << (box.warning ? ", warning" : "")
         << "}";
}

// Records the caption and text of every box, and whether it is a warning; the user presses OK
// at once.
class RecordingMessageBox : public MessageBox {
public:
    void show(std::string_view text, std::string_view caption) override
    {
        record({std::string(caption), std::string(text)});
    }
    void showWarning(std::string_view text, std::string_view caption) override
    {
        record({std::string(caption), std::string(text), true});
    }

    std::vector<ShownBox> shown;
    // Whether the wait cursor stood while each box was shown (false without a cursor).
    std::vector<bool> waitingWhenShown;
    const CountingWaitCursor *cursor = nullptr;

private:
    void record(ShownBox box)
    {
        shown.push_back(std::move(box));
        waitingWhenShown.push_back(cursor != nullptr && cursor->depth > 0);
    }
};

// Answers each call with the next scripted path; nothing scripted means the user cancelled.
class ScriptedFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseFile() override
    {
        ++calls;
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> answers;
    int calls = 0;
};

class MemoryClipboard : public Clipboard {
public:
    void setText(std::string_view text) override { content = std::string(text); }
    std::string text() const override { return content; }

    std::string content;
};

// Today is always the same day, the one the golden lists were written on, until a test sets
// another.
class FixedClock : public Clock {
public:
    explicit FixedClock(Date day = {5, 3, 2024}) : date(day) {}
    Date today() const override { return date; }

    Date date;
};

// Every reading gives the next day of the month (the 28th is followed by the 1st), so that a
// test sees when the date was read.
class SteppingClock : public Clock {
public:
    explicit SteppingClock(Date first) : mNext(first) {}
    Date today() const override
    {
        const Date date = mNext;
        mNext.day = mNext.day % 28 + 1;
        return date;
    }

private:
    mutable Date mNext;
};

} // namespace kubato::test
