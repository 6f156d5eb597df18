#include "exchange/pointidtable.h"

#include <algorithm>

namespace kubato {

namespace {

// The value of an id written as a whole number in its one plain form ("0", "17"; not "017",
// "+17" or "1e1"), below a billion; nothing for any other id. Two such ids are the same text
// exactly when their values are equal.
std::optional<std::uint32_t> wholeNumber(std::string_view id)
{
    if (id.empty() || id.size() > 9 || (id[0] == '0' && id.size() > 1)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

} // namespace

PointIdTable::PointIdTable(const LandXmlSurface &surface) : mSize(surface.points.size())
{
    std::uint64_t largest = 0;
    bool whole = mSize > 0;
    for (std::size_t p = 0; p < mSize && whole; ++p) {
        const std::optional<std::uint32_t> value = wholeNumber(surface.id(p));
        whole = value.has_value();
        largest = whole ? std::max<std::uint64_t>(largest, *value) : largest;
    }
    if (whole && largest <= 4 * std::uint64_t{mSize} + 1024) {
        mDense.assign(static_cast<std::size_t>(largest) + 1, 0);
        for (std::size_t p = 0; p < mSize; ++p) {
            std::uint32_t &slot = mDense[*wholeNumber(surface.id(p))];
            if (slot != 0 && !mRepeated) {
                mRepeated = p;
            }
            slot = static_cast<std::uint32_t>(p + 1);
        }
        return;
    }
    std::vector<bool> firsts;
    mIndex.emplace(mSize, IdOf{&surface}, &firsts);
    const auto second = std::find(firsts.begin(), firsts.end(), false);
    if (second != firsts.end()) {
        mRepeated = static_cast<std::size_t>(second - firsts.begin());
    }
}

std::optional<std::size_t> PointIdTable::find(std::string_view id) const
{
    if (mIndex) {
        return mIndex->find(id);
    }
    const std::optional<std::uint32_t> value = wholeNumber(id);
    if (!value || *value >= mDense.size() || mDense[*value] == 0) {
        return std::nullopt;
    }
    return mDense[*value] - 1;
}

} // namespace kubato
