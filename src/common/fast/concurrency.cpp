/*
 * Keeps the thread setting, read from the environment once, and a per-thread flag that BesideScope
 * raises while it lives and then restores, so nested scopes leave the outer state as it was.
 */
#include "common/fast/concurrency.h"

#include <cstdlib>
#include <cstring>

namespace kubato {

namespace {

thread_local bool besideOtherWork = false;

} // namespace

Threads defaultThreads()
{
    static const Threads setting = [] {
        const char *value = std::getenv("KUBATO_THREADS");
        // Only the exact value "1" gives Serial; "01", "2", an empty value or none gives TwoCores.
        return value != nullptr && std::strcmp(value, "1") == 0 ? Threads::Serial
                                                                : Threads::TwoCores;
    }();
    return setting;
}

namespace concurrency_detail {

bool besideOther()
{
    return besideOtherWork;
}

BesideScope::BesideScope() : mWas(besideOtherWork)
{
    besideOtherWork = true;
}

BesideScope::~BesideScope()
{
    besideOtherWork = mWas;
}

} // namespace concurrency_detail

} // namespace kubato
