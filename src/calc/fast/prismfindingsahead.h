#pragma once

// The findings of stage 6 worked out a block ahead on the second processor core: while the
// stage reports one block (sums, sections, listings and status texts in their order), the next
// is worked out beside it. Its plain twin, PlainPrismFindings (calc/prismfindings.h), works
// each block out when it is asked for; both give the same findings.

#include <array>
#include <atomic>
#include <vector>

#include "calc/prismfindings.h"
#include "common/fast/concurrency.h"

namespace kubato {

class PrismFindingsAhead final : public PrismFindingSource {
public:
    PrismFindingsAhead(const PrismStageInput &input, const CornerFinder &finder);
    // Waits for the block that is being worked out.
    ~PrismFindingsAhead() override = default;
    PrismFindingsAhead(const PrismFindingsAhead &) = delete;
    PrismFindingsAhead &operator=(const PrismFindingsAhead &) = delete;

    std::span<const PrismFinding> nextBlock() override;

private:
    // Starts working out a block beside the caller's thread.
    void startAhead(std::size_t block);
    // Works out share after share of a block until none is left; both threads do so.
    void workShares(std::size_t block);
    std::vector<PrismFinding> &roomOf(std::size_t block) { return mRooms[block % 2]; }

    PrismStageInput mInput;
    const CornerFinder &mFinder;
    std::size_t mBlockCount;
    std::size_t mNextBlock = 0;
    // One block is reported while the other is worked out.
    std::array<std::vector<PrismFinding>, 2> mRooms;
    std::atomic<std::size_t> mSharesTaken{0};
    Ahead<void> mAhead;
};

} // namespace kubato
