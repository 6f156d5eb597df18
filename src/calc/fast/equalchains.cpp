#include "calc/fast/equalchains.h"

#include <algorithm>

namespace kubato {

EqualChains::EqualChains(std::size_t count)
    : mNextPlusOne(count * sizeof(std::uint32_t)), mEarlier(count * sizeof(std::uint32_t))
{}

void EqualLinks::link(std::uint32_t last, std::uint32_t e)
{
    // The links come in ascending order of their later entry, so the link that made last the
    // end of its chain, if any, is found by bisection.
    const auto into =
        std::lower_bound(mLinks.begin(), mLinks.end(), last,
                         [](const Link &l, std::uint32_t entry) { return l.to < entry; });
    const std::uint32_t earlier =
        (into != mLinks.end() && into->to == last ? into->earlier : 0) + 1;
    mLinks.push_back({last, e, earlier});
    mPairs += static_cast<long>(earlier);
}

void EqualLinks::finish()
{
    std::sort(mLinks.begin(), mLinks.end(),
              [](const Link &a, const Link &b) { return a.from < b.from; });
}

std::uint32_t EqualLinks::next(std::uint32_t e) const
{
    const auto at =
        std::lower_bound(mLinks.begin(), mLinks.end(), e,
                         [](const Link &l, std::uint32_t entry) { return l.from < entry; });
    return at != mLinks.end() && at->from == e ? at->to : NoPartner;
}

} // namespace kubato
