#pragma once

// Two pieces of work at once, on the two processor cores of the machines the program runs on.

#include <thread>

namespace kubato {

// Runs first on a thread of its own and second on this one; returns when both are done.
template <class First, class Second> void sideBySide(First first, Second second)
{
    std::jthread helper(first);
    second();
}

} // namespace kubato
