#pragma once

// The comparison list: the figures of a horizon comparison in the style of the result list,
// as lines of Windows-1252 text.

#include <string_view>

#include "common/date.h"
#include "common/textlist.h"
#include "compare/horizoncomparison.h"

namespace kubato {

// The list of a comparison, headed with the run date and the position (POS) and closed with
// the run's total volume beside the two sides of the identity of the volumes.
TextList comparisonList(const HorizonComparison &comparison, std::string_view pos, const Date &date,
                        double totalVolume);

} // namespace kubato
