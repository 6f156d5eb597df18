#include "calc/fast/indexedcornerfinder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace kubato {

namespace {

// The entries of the corners found lately, each the first with its number. A mesh names its
// points over and over, mostly in triangles that stand next to each other in the text (the two
// halves of a quadrilateral share two corners, neighbouring quadrilaterals two more), and a
// survey lists neighbouring points one after the other; so a corner is guessed among these
// entries and the entry after each before it goes to the index.
class RecentCorners {
public:
    static constexpr std::size_t Count = 8;

    // A recent entry, or the entry after one, that holds the number and is the first entry
    // with it, and so the entry the index gives; the latest asked first.
    std::optional<std::size_t> guess(const PointNumber &number, const TPointTable &points,
                                     const std::vector<bool> &first, std::size_t asked)
    {
        for (std::size_t k = 1; k <= asked; ++k) {
            const std::size_t r = mEntries[(mNext + Count - k) % Count];
            if (r == None) {
                break;
            }
            if (points[r].number == number) {
                return r;
            }
            if (r + 1 < points.size() && points[r + 1].number == number && first[r + 1]) {
                remember(r + 1);
                return r + 1;
            }
        }
        return std::nullopt;
    }

    void remember(std::size_t entry)
    {
        mEntries[mNext] = entry;
        mNext = (mNext + 1) % Count;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::array<std::size_t, Count> mEntries = [] {
        std::array<std::size_t, Count> none{};
        none.fill(None);
        return none;
    }();
    std::size_t mNext = 0;
};

// How the guesses have fared lately: each corner that goes to the index adds MissWeight, each
// guessed one takes one off, within Limit. Above Frequent the guesses miss often enough that a
// walk fetches ahead and asks only the two latest corners.
class GuessMisses {
public:
    void count(bool guessed)
    {
        mScore = guessed ? std::max(mScore - 1, 0) : std::min(mScore + MissWeight, Limit);
    }
    bool frequent() const { return mScore > Frequent; }

private:
    static constexpr int MissWeight = 8;
    static constexpr int Limit = 256;
    static constexpr int Frequent = 32;
    int mScore = 0;
};

} // namespace

// What one call of find remembers as it goes through its triangles; it changes no answer.
class IndexedCornerFinder::Walk {
public:
    explicit Walk(const IndexedCornerFinder &finder) : mFinder(finder) {}

    // Fetches in two steps ahead of use: the index slots of an announced triangle at once, and
    // the point entries they lead to half the look-ahead later, when the slots have arrived.
    // The hashes are kept for the look-up itself, which finds them by the triangle's address
    // when it comes as announced, the look-ahead later.
    void announce(const TTriangle &upcoming)
    {
        Announced &now = mAnnounced[mAnnouncedCount % Remembered];
        now.triangle = &upcoming;
        now.hashes = {Index::hashOf(upcoming.p1), Index::hashOf(upcoming.p2),
                      Index::hashOf(upcoming.p3)};
        for (const std::uint64_t hash : now.hashes) {
            mFinder.mIndex.prefetch(hash);
        }
        if (mAnnouncedCount >= Lookahead / 2) {
            const Announced &earlier = mAnnounced[(mAnnouncedCount - Lookahead / 2) % Remembered];
            for (const std::uint64_t hash : earlier.hashes) {
                prefetchEntry(mFinder.mIndex.candidate(hash));
            }
        }
        ++mAnnouncedCount;
    }

    bool fetchesAhead() const { return mMisses.frequent(); }

    CornerEntries find(const TTriangle &triangle)
    {
        const Index &index = mFinder.mIndex;
        const std::array<const PointNumber *, 3> numbers{&triangle.p1, &triangle.p2, &triangle.p3};
        CornerEntries entries{-1, -1, -1};
        std::array<bool, 3> known{};
        const std::size_t asked = mMisses.frequent() ? 2 : RecentCorners::Count;
        for (std::size_t c = 0; c < 3; ++c) {
            const std::optional<std::size_t> guessed =
                mRecent.guess(*numbers[c], mFinder.mPoints, mFinder.mFirst, asked);
            known[c] = guessed.has_value();
            if (known[c]) {
                entries[c] = static_cast<long>(*guessed);
            }
            mMisses.count(known[c]);
        }
        if (known[0] && known[1] && known[2]) {
            return entries;
        }
        std::array<std::uint64_t, 3> hashes{};
        const Announced *announced =
            mAnnouncedCount > Lookahead
                ? &mAnnounced[(mAnnouncedCount - 1 - Lookahead) % Remembered]
                : nullptr;
        if (announced != nullptr && announced->triangle == &triangle) {
            hashes = announced->hashes;
        } else {
            for (std::size_t c = 0; c < 3; ++c) {
                hashes[c] = Index::hashOf(*numbers[c]);
            }
        }
        for (std::size_t c = 0; c < 3; ++c) {
            if (!known[c]) {
                index.prefetch(hashes[c]);
            }
        }
        std::array<std::size_t, 3> candidates{};
        for (std::size_t c = 0; c < 3; ++c) {
            if (known[c]) {
                continue;
            }
            candidates[c] = index.candidate(hashes[c]);
            prefetchEntry(candidates[c]);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            if (known[c]) {
                continue;
            }
            if (const std::optional<std::size_t> e =
                    index.find(*numbers[c], hashes[c], candidates[c])) {
                entries[c] = static_cast<long>(*e);
                mRecent.remember(*e);
            }
        }
        return entries;
    }

    static constexpr std::size_t Lookahead = 32;

private:
    // Announced triangles are kept until they are asked for, and a little longer.
    static constexpr std::size_t Remembered = 2 * Lookahead;
    struct Announced {
        const TTriangle *triangle = nullptr;
        std::array<std::uint64_t, 3> hashes{};
    };

    void prefetchEntry(std::size_t candidate) const
    {
        if (const std::optional<std::size_t> e = mFinder.mIndex.candidateEntry(candidate)) {
            const TPoint &point = mFinder.mPoints[*e];
            __builtin_prefetch(&point.number);
            __builtin_prefetch(&point.z);
        }
    }

    const IndexedCornerFinder &mFinder;
    RecentCorners mRecent;
    GuessMisses mMisses;
    std::array<Announced, Remembered> mAnnounced{};
    std::size_t mAnnouncedCount = 0;
};

IndexedCornerFinder::IndexedCornerFinder(const TPointTable &points)
    : mPoints(points), mIndex(points.size(), PointNumberOf{&points}, &mFirst)
{}

void IndexedCornerFinder::find(std::span<const TTriangle> triangles,
                               std::span<CornerEntries> entries) const
{
    Walk walk(*this);
    for (std::size_t v = 0; v < triangles.size(); ++v) {
        // Fetching ahead pays only while the guesses miss; where they hit, it would fill the
        // caches with slots never read.
        if (walk.fetchesAhead() && v + Walk::Lookahead < triangles.size()) {
            walk.announce(triangles[v + Walk::Lookahead]);
        }
        entries[v] = walk.find(triangles[v]);
    }
}

} // namespace kubato
