#include "calc/fast/prismfindingsahead.h"

#include <algorithm>

#include "common/fast/largememory.h"

namespace kubato {

namespace {

// The part of a block that one thread takes at a time: a thread done with its own work takes
// its share of what is left of the block, so that both cores finish it together.
constexpr std::size_t ShareSize = std::size_t{1} << 11;

} // namespace

PrismFindingsAhead::PrismFindingsAhead(const PrismStageInput &input, const CornerFinder &finder)
    : mInput(input), mFinder(finder),
      mBlockCount((input.triangles.size() + PrismBlockSize - 1) / PrismBlockSize)
{
    // Both rooms are made once at their full size, their pages mapped at once.
    const std::size_t room = std::min(PrismBlockSize, input.triangles.size());
    for (std::vector<PrismFinding> &findings : mRooms) {
        reserveLarge(findings, room, room);
    }
}

std::span<const PrismFinding> PrismFindingsAhead::nextBlock()
{
    if (mNextBlock == mBlockCount) {
        return {};
    }
    const std::size_t block = mNextBlock++;
    if (!mAhead.valid()) {
        startAhead(block);
    }
    workShares(block);
    mAhead.get();
    // The room of the block given before this one is free again.
    if (block + 1 < mBlockCount) {
        startAhead(block + 1);
    }
    return roomOf(block);
}

void PrismFindingsAhead::startAhead(std::size_t block)
{
    const std::size_t first = block * PrismBlockSize;
    roomOf(block).resize(std::min(PrismBlockSize, mInput.triangles.size() - first));
    mSharesTaken.store(0);
    mAhead.begin([this, block] { workShares(block); });
}

void PrismFindingsAhead::workShares(std::size_t block)
{
    std::vector<PrismFinding> &room = roomOf(block);
    const std::size_t first = block * PrismBlockSize;
    for (;;) {
        const std::size_t share = mSharesTaken.fetch_add(ShareSize);
        if (share >= room.size()) {
            return;
        }
        const std::size_t count = std::min(ShareSize, room.size() - share);
        findPrisms(mInput, mFinder, first + share,
                   std::span<PrismFinding>(room).subspan(share, count));
    }
}

} // namespace kubato
