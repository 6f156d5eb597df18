#include "common/fixedline.h"

#include <algorithm>
#include <cstring>

namespace kubato {

FixedLine::FixedLine(std::string_view line)
{
    // A full line, the usual case, is one copy of fixed length, which compiles to a few moves
    // instead of a call; every line of a text passes here once per check, count and fill.
    if (line.size() >= static_cast<std::size_t>(LineWidth)) {
        std::memcpy(mColumns.data(), line.data(), LineWidth);
        return;
    }
    mColumns.fill(' ');
    std::copy_n(line.data(), line.size(), mColumns.data());
}

} // namespace kubato
