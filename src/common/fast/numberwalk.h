#pragma once

// Finding the corners of a mesh, triangle after triangle, in a table of points: the first
// entry with each corner's number. A mesh names its points over and over, mostly in triangles
// that stand next to each other in the text (the two halves of a quadrilateral share two
// corners, neighbouring quadrilaterals two more), and a survey lists neighbouring points one
// after the other; so a corner is guessed among the entries found lately and the entry after
// each before it goes to the index, which then rarely has to wait for memory.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/fast/textindex.h"
#include "common/pointnumber.h"

namespace kubato {

// The first entry of a table with a point number, and whether each entry is that first one.
// NumberOf maps an entry index to its PointNumber; the table must outlive the index and stay
// unchanged.
template <class NumberOf> class FirstNumberIndex {
public:
    FirstNumberIndex(std::size_t count, NumberOf numberOf)
        : mCount(count), mNumberOf(numberOf), mIndex(count, numberOf, &mFirst)
    {}

    std::size_t size() const { return mCount; }
    const PointNumber &number(std::size_t e) const { return mNumberOf(e); }
    bool isFirst(std::size_t e) const { return mFirst[e]; }
    std::optional<std::size_t> find(const PointNumber &number) const { return mIndex.find(number); }
    // Fetches what a find of the number will read first, ahead of it.
    void prefetch(const PointNumber &number) const
    {
        mIndex.prefetch(FirstTextIndex<NumberOf>::hashOf(number));
    }

private:
    std::size_t mCount;
    NumberOf mNumberOf;
    // Filled by the index as it is built.
    std::vector<bool> mFirst;
    FirstTextIndex<NumberOf> mIndex;
};

// One walk through corners in text order; it gives the same entries as the index. A walk is
// not shared between threads: each portion of a mesh gets its own.
template <class NumberOf> class NumberWalk {
public:
    // How many triangles ahead the corners are to be prefetched while guesses miss often:
    // far enough for their slots to arrive in time.
    static constexpr std::size_t Lookahead = 32;

    explicit NumberWalk(const FirstNumberIndex<NumberOf> &index) : mIndex(index)
    {
        mRecent.fill(None);
    }

    // Whether the guesses have lately missed more than one corner in nine, as in a mesh whose
    // triangles come in no order: then the caller prefetches the corners of the triangle
    // Lookahead ahead, and the walk asks only the two latest entries.
    bool missesOften() const { return mScore > Often; }
    void prefetch(const PointNumber &number) const { mIndex.prefetch(number); }

    std::optional<std::size_t> find(const PointNumber &number)
    {
        std::optional<std::size_t> e = guess(number, missesOften() ? 2 : Count);
        mScore = e ? std::max(mScore - 1, 0) : std::min(mScore + MissWeight, Limit);
        if (!e && (e = mIndex.find(number))) {
            remember(*e);
        }
        return e;
    }

private:
    static constexpr std::size_t Count = 8;
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    // A miss counts eight, a hit takes one off; a long run of misses is forgotten after a few
    // hundred hits.
    static constexpr int MissWeight = 8;
    static constexpr int Often = 32;
    static constexpr int Limit = 256;

    // A recent entry, or the entry after one, that holds the number and is the first entry
    // with it, and so the entry the index gives; the latest asked first.
    std::optional<std::size_t> guess(const PointNumber &number, std::size_t asked)
    {
        for (std::size_t k = 1; k <= asked; ++k) {
            const std::size_t r = mRecent[(mNext + Count - k) % Count];
            if (r == None) {
                break;
            }
            if (mIndex.number(r) == number) {
                return r;
            }
            if (r + 1 < mIndex.size() && mIndex.number(r + 1) == number && mIndex.isFirst(r + 1)) {
                remember(r + 1);
                return r + 1;
            }
        }
        return std::nullopt;
    }

    void remember(std::size_t entry)
    {
        mRecent[mNext] = entry;
        mNext = (mNext + 1) % Count;
    }

    const FirstNumberIndex<NumberOf> &mIndex;
    std::array<std::size_t, Count> mRecent{};
    std::size_t mNext = 0;
    int mScore = 0;
};

} // namespace kubato
