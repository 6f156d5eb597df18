#include "job/statusthrottle.h"

#include <utility>

namespace kubato {

namespace {

// The stage a status text belongs to: "2/6" for the stage texts and their progress texts; the
// closing text of the run (" 250 Dreieck(e) berechnet ") has none and counts as its own.
std::string_view stageOf(std::string_view text)
{
    if (text.size() >= 3 && text[1] == '/') {
        return text.substr(0, 3);
    }
    return text;
}

} // namespace

StatusThrottle::StatusThrottle(StatusSink &sink, std::chrono::milliseconds interval, Now now)
    : mSink(sink), mInterval(interval), mNow(std::move(now))
{}

void StatusThrottle::status(std::string_view text)
{
    mLatest = text;
    mLatestShown = false;
    if (!mAnyShown || stageOf(text) != mShownStage || mNow() - mLastShow >= mInterval) {
        show();
    }
}

bool StatusThrottle::finish()
{
    if (!mLatestShown) {
        show();
    }
    return mAnyShown;
}

void StatusThrottle::show()
{
    mSink.show(mLatest);
    mShownStage = stageOf(mLatest);
    mLatestShown = true;
    mAnyShown = true;
    mLastShow = mNow();
}

} // namespace kubato
