#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/fast/concurrency.h"
#include "input/coordinatelist.h"
#include "job/sharedtext.h"

namespace kubato {

// The check that OK makes of a loaded text, begun beside the Workbench's thread as soon as the
// text is opened: a survey of millions of lines is checked while its window shows it, and OK
// takes the finished reading as long as the text and the data type are still those it checked.
// The check's thread reads nothing but the text, which it keeps alive while it runs.
template <class Reading> class CheckAhead {
public:
    // Begins check(text, type) beside the caller, in place of a check begun before.
    template <class Check> void begin(const SharedText &text, CoordinateType type, Check check)
    {
        drop();
        std::shared_ptr<const std::string> shared = text.shared();
        if (!shared) {
            return;
        }
        // Serially, or without a thread to be had, OK runs the check when it takes the reading.
        mReading.begin([shared, type, check] { return check(*shared, type); });
        mText = std::move(shared);
        mType = type;
    }

    // The reading of the check begun on this very text with this type, once it has ended;
    // nothing when there is none. Either way the check begun ahead is used up.
    std::optional<Reading> take(const SharedText &text, CoordinateType type)
    {
        std::optional<Reading> reading;
        if (mReading.valid() && mText == text.shared() && mType == type) {
            reading = mReading.get();
        }
        drop();
        return reading;
    }

    // Waits for a check still running and lets its text and reading go.
    void drop()
    {
        mReading.drop();
        mText.reset();
    }

private:
    std::shared_ptr<const std::string> mText;
    CoordinateType mType = CoordinateType::DA30; // as the check read the text
    Ahead<Reading> mReading;
};

} // namespace kubato
