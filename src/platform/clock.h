#pragma once

#include "common/date.h"

namespace kubato {

// Today's date from the system clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

} // namespace kubato
