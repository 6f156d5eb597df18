/*
 * Measures wall-clock and processor time, both for work run in this process and for a separate
 * program. cpuNow and wallNow read the clocks, and best keeps the lowest of each figure. runChild
 * forks, sends the child's output to /dev/null, execs the program, then waits with wait4 to
 * collect its processor time and peak memory.
 */
#include "childrun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kubato::bench {

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Times best(const std::vector<Times> &all)
{
    // The vector must hold at least one measurement. Wall and cpu are minimised separately, so
    // {1.0, 0.8} and {0.9, 0.85} give {0.9, 0.8}, which can mix two runs.
    Times b = all.front();
    for (const Times &t : all) {
        b.wall = std::min(b.wall, t.wall);
        b.cpu = std::min(b.cpu, t.cpu);
    }
    return b;
}

ChildRun runChild(const std::vector<std::string> &args)
{
    ChildRun run;
    const double wall = wallNow();
    const pid_t pid = fork();
    if (pid < 0) {
        // When fork fails, the result keeps zero times and status -1.
        return run;
    }
    if (pid == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            // Exit code 126 means stdout could not be redirected; 127 means execv returned, so
            // args[0] must be a path because execv does not search PATH.
            _exit(126);
        }
        std::vector<char *> argv;
        for (const std::string &a : args) {
            argv.push_back(const_cast<char *>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.times.wall = wallNow() - wall;
    run.times.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakKilobytes = usage.ru_maxrss;
    // A child ended by a signal reports -1, the same as a failed fork.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace kubato::bench
