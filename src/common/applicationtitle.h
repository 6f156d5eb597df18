#pragma once

#include <string_view>

namespace kubato {

// The application title, with its leading blank; window captions and printed page heads
// use it too.
inline constexpr std::string_view ApplicationTitle = " KUBATO 5.1";

} // namespace kubato
