#pragma once

// Where every prism of a run can go besides the result list, which stops after its most lines
// per section: a sink sees each prism that counts in the sums, in the order of the run.

#include "calc/prismfindings.h"
#include "calc/triangletable.h"

namespace kubato {

class PrismSink {
public:
    virtual ~PrismSink() = default;
    // A prism that counts in the sums of the section of horizon sectionKZ: the KZ of its
    // triangle, or of the open section for a triangle whose KZ is 0 or below.
    virtual void prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values) = 0;
};

} // namespace kubato
