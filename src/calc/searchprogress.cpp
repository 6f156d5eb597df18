/*
 * Turns row progress into status texts. The first text names step itself, and each text shown
 * raises mMultiple by step.
 */
#include "calc/searchprogress.h"

#include <algorithm>
#include <utility>

#include "common/cp1252.h"

namespace kubato {

StatusTextProgress::StatusTextProgress(StatusLine &status, std::string_view stage, long step,
                                       long count)
    : mStatus(status), mHead(std::string(stage) + " : "),
      mTail(" von " + std::to_string(count) + " " + std::string("geprüft"_cp)), mStep(step),
      mMultiple(step)
{}

void StatusTextProgress::rowDone(long row)
{
    if (mMultiple < row) {
        showNextMultiple();
    }
}

void StatusTextProgress::allRowsDone(long count)
{
    for (long row = 0;; ++row) {
        // Jumps to the first row beyond the current multiple, as rowDone over rows 0 to count - 2
        // would. With step 100 and count 250, this gives texts for 100 and 200.
        row = std::max(row, mMultiple + 1);
        if (row > count - 2) {
            return;
        }
        showNextMultiple();
    }
}

void StatusTextProgress::showNextMultiple()
{
    std::string text = mHead;
    text += std::to_string(mMultiple);
    text += mTail;
    mStatus.show(std::move(text));
    mMultiple += mStep;
}

} // namespace kubato
