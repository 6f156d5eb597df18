#pragma once

// Two pieces of work at once, on the two processor cores of the machines the program runs on.

#include <system_error>
#include <thread>

namespace kubato {

// Runs first on a thread of its own and second on this one; returns when both are done.
// Without a thread to be had, both run here, first before second.
template <class First, class Second> void sideBySide(First first, Second second)
{
    std::jthread helper;
    try {
        helper = std::jthread(first);
    } catch (const std::system_error &) {
        first();
    }
    second();
}

} // namespace kubato
