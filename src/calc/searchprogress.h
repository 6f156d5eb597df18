#pragma once

// How a search over the rows of a table tells its progress: after each row, or all at once
// when it is over. The stages show it as status texts; a search beside another stage tells it
// to nobody, and its stage shows it later.

#include <string>
#include <string_view>

#include "calc/runobserver.h"

namespace kubato {

class SearchProgress {
public:
    virtual ~SearchProgress() = default;
    // After the last pair of a first index (a row) has been visited, with that index.
    virtual void rowDone(long row) = 0;
    // A search that is over: every row that pairs with a later one, 0 to count - 2, in order.
    virtual void allRowsDone(long count)
    {
        for (long row = 0; row < count - 1; ++row) {
            rowDone(row);
        }
    }
};

// The progress of a search that nobody is shown.
class NoSearchProgress final : public SearchProgress {
public:
    void rowDone(long) override {}
    void allRowsDone(long) override {}
};

// The progress of a search over count rows as the status line tells it: each time a row lies
// beyond the next multiple of step, "<stage> : <multiple> von <count> geprüft".
class StatusTextProgress final : public SearchProgress {
public:
    StatusTextProgress(StatusLine &status, std::string_view stage, long step, long count);

    void rowDone(long row) override;
    // A search over millions of rows would pass here once a row, so the texts are counted
    // out directly: at most one a row, each for the first row beyond its multiple.
    void allRowsDone(long count) override;

private:
    void showNextMultiple();

    StatusLine &mStatus;
    // The fixed parts of the texts, put together once.
    std::string mHead;
    std::string mTail;
    long mStep;
    long mMultiple;
};

} // namespace kubato
