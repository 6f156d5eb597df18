#include "calc/fast/indexedcornerfinder.h"

#include <algorithm>
#include <array>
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

// Whether the guesses have lately missed more than one corner in nine, as in a mesh whose
// triangles come in no order: a miss counts eight, a hit takes one off. While they do, a miss
// costs a wait for memory, so the walk asks only the two latest corners and has the index fetch
// the slots of the triangles ahead.
class GuessMisses {
public:
    void count(bool guessed)
    {
        mScore = guessed ? std::max(mScore - 1, 0) : std::min(mScore + MissWeight, Limit);
    }
    bool often() const { return mScore > Often; }

private:
    static constexpr int MissWeight = 8;
    static constexpr int Often = 32;
    // A long run of misses is forgotten after a few hundred hits.
    static constexpr int Limit = 256;
    int mScore = 0;
};

} // namespace

IndexedCornerFinder::IndexedCornerFinder(const TPointTable &points)
    : mPoints(points), mIndex(points.size(), PointNumberOf{&points}, &mFirst)
{}

void IndexedCornerFinder::find(std::span<const TTriangle> triangles,
                               std::span<CornerEntries> entries) const
{
    // How far ahead the slots are fetched: far enough for them to arrive in time.
    constexpr std::size_t Lookahead = 32;
    RecentCorners recent;
    GuessMisses misses;
    for (std::size_t v = 0; v < triangles.size(); ++v) {
        if (misses.often() && v + Lookahead < triangles.size()) {
            const TTriangle &ahead = triangles[v + Lookahead];
            for (const PointNumber *number : {&ahead.p1, &ahead.p2, &ahead.p3}) {
                mIndex.prefetch(Index::hashOf(*number));
            }
        }
        const std::size_t asked = misses.often() ? 2 : RecentCorners::Count;
        const TTriangle &t = triangles[v];
        const std::array<const PointNumber *, 3> numbers{&t.p1, &t.p2, &t.p3};
        for (std::size_t c = 0; c < 3; ++c) {
            std::optional<std::size_t> e = recent.guess(*numbers[c], mPoints, mFirst, asked);
            misses.count(e.has_value());
            if (!e && (e = mIndex.find(*numbers[c]))) {
                recent.remember(*e);
            }
            entries[v][c] = e ? static_cast<long>(*e) : -1;
        }
    }
}

} // namespace kubato
