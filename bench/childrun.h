#pragma once

// Timing for the benchmark programs: wall-clock and processor time of a piece of work in this
// process, and of a program run as a child process, measured from outside as a user would.

#include <string>
#include <vector>

namespace kubato::bench {

struct Times {
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user and system
};

double cpuNow();
double wallNow();

// The best of several measurements, taken separately for wall-clock and processor time.
Times best(const std::vector<Times> &all);

template <class Work> Times measure(Work work)
{
    const double wall = wallNow();
    const double cpu = cpuNow();
    work();
    return {wallNow() - wall, cpuNow() - cpu};
}

struct ChildRun {
    Times times;
    long peakKilobytes = 0;
    int status = -1;
};

// Runs a program with its output discarded and measures it from outside, as a user would.
ChildRun runChild(const std::vector<std::string> &args);

} // namespace kubato::bench
