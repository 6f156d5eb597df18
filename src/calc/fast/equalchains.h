#pragma once

// Equal entries of a table found by hashing instead of by comparing every pair: for every entry
// its next later equal entry, and the number of pairs of equal entries. Walking from an entry
// along next visits its partners in ascending order, which is the order of the pairwise search
// within one row, so the duplicate searches give their findings in the pairwise order. Their
// plain twins are the pairwise loops of ReferenceSearches (calc/runsearches.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/fast/largememory.h"
#include "common/fast/textindex.h"

namespace kubato {

inline constexpr std::uint32_t NoPartner = 0xffffffff;

// The chains kept as a field for every entry: the points of a job with two horizons share
// their places by the hundred thousand.
class EqualChains {
public:
    explicit EqualChains(std::size_t count);

    // A later entry equal to last, which was the last of its chain so far.
    void link(std::uint32_t last, std::uint32_t e)
    {
        setNext(last, e);
        std::uint32_t *earlierOf = mEarlier.as<std::uint32_t>();
        earlierOf[e] = earlierOf[last] + 1;
        // A new entry forms as many new pairs as it has earlier equals.
        mPairs += static_cast<long>(earlierOf[e]);
    }
    void finish() {}

    std::uint32_t next(std::size_t e) const { return mNextPlusOne.as<std::uint32_t>()[e] - 1; }
    void setNext(std::size_t e, std::uint32_t partner)
    {
        mNextPlusOne.as<std::uint32_t>()[e] = partner + 1;
    }
    // How many earlier entries equal an entry: 0 for the first of a chain.
    std::uint32_t earlier(std::size_t e) const { return mEarlier.as<std::uint32_t>()[e]; }

    long pairs() const { return mPairs; }
    // Pairs found without link, by a search that sets next itself.
    void addPairs(long count) { mPairs += count; }

private:
    // Both fields start as zero pages from the system, so nothing has to be written before
    // the search: an entry keeps its partner plus one, 0 for none.
    ZeroedPages mNextPlusOne;
    ZeroedPages mEarlier;
    long mPairs = 0;
};

// The same kept as the links alone, for a search in which few entries have a partner, as the
// triangles of a mesh: no field for every entry, which millions of entries would need in vain.
class EqualLinks {
public:
    struct Link {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::uint32_t earlier = 0; // how many earlier entries equal to
    };

    explicit EqualLinks(std::size_t) {}

    void link(std::uint32_t last, std::uint32_t e);
    // After the last link: the links in ascending order of their earlier entry.
    void finish();

    std::uint32_t next(std::uint32_t e) const;
    // One link for each entry with a later partner, in ascending order of the entry.
    const std::vector<Link> &links() const { return mLinks; }
    long pairs() const { return mPairs; }

private:
    std::vector<Link> mLinks;
    long mPairs = 0;
};

// The chains (EqualChains or EqualLinks) of the entries 0 to count - 1: hashOf(e) gives the
// hash of an entry, equal(a, b) tells whether two entries are equal, and an entry for which
// included(e) is false equals no entry, not even itself.
template <class Chains, class HashOf, class Equal, class Included>
Chains chainEqualEntries(std::size_t count, HashOf hashOf, Equal equal, Included included)
{
    Chains chains(count);
    HashSlots slots(count);
    visitHashed(count, slots, hashOf, [&](std::size_t e, std::uint64_t hash) {
        if (!included(e)) {
            return;
        }
        const std::uint32_t tag = HashSlots::tagOf(hash);
        for (std::size_t s = slots.first(hash);; s = slots.next(s)) {
            HashSlots::Slot &slot = slots[s];
            if (slot.entryPlusOne == 0) {
                slot = {static_cast<std::uint32_t>(e + 1), tag};
                return;
            }
            // A slot holds the last entry of its chain so far.
            const std::size_t last = slot.entryPlusOne - 1;
            if (slot.tag == tag && equal(last, e)) {
                chains.link(static_cast<std::uint32_t>(last), static_cast<std::uint32_t>(e));
                slot.entryPlusOne = static_cast<std::uint32_t>(e + 1);
                return;
            }
        }
    });
    chains.finish();
    return chains;
}

} // namespace kubato
