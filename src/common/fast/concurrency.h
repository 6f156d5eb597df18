#pragma once

// The one place where the program starts threads. The machines it runs on have two processor
// cores, and a few pieces of a large job can use both: two pieces side by side, the parts of a
// range shared by two workers, work begun ahead of the moment its result is needed, and blocks
// prepared by two workers and passed on in their order. Each of these takes a setting:
// Threads::Serial runs everything on the calling thread, in the order a single thread would
// (for tests, profiles and one-core machines); Threads::TwoCores uses a second thread.
// KUBATO_THREADS=1 in the environment makes serial the default of the whole process.
//
// Two rules hold everywhere: where no thread can be had (a limit of processes, say), the work
// runs on the calling thread, with the same result; and work that already runs beside other
// work starts no thread of its own, so a job never has more threads than its primitives name.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace kubato {

enum class Threads { Serial, TwoCores };

// The default setting: Serial when the environment sets KUBATO_THREADS to 1, else TwoCores.
// Read once, when it is first asked for.
Threads defaultThreads();

namespace concurrency_detail {

// Whether the calling thread does work beside other work: a primitive asked there runs serially.
bool besideOther();

// Marks the calling thread as doing work beside other work while it lives.
class BesideScope {
public:
    BesideScope();
    ~BesideScope();
    BesideScope(const BesideScope &) = delete;
    BesideScope &operator=(const BesideScope &) = delete;

private:
    bool mWas;
};

inline bool mayStart(Threads threads)
{
    return threads == Threads::TwoCores && !besideOther();
}

// A thread that runs work marked as beside other work; an empty thread when none can be had.
template <class Work> std::thread tryStart(Work work)
{
    try {
        return std::thread([work = std::move(work)]() mutable {
            const BesideScope beside;
            work();
        });
    } catch (const std::system_error &) {
        return {};
    }
}

// Joins a thread when it goes out of scope, also when an exception passes.
class Joining {
public:
    explicit Joining(std::thread &thread) : mThread(thread) {}
    ~Joining()
    {
        if (mThread.joinable()) {
            mThread.join();
        }
    }
    Joining(const Joining &) = delete;
    Joining &operator=(const Joining &) = delete;

private:
    std::thread &mThread;
};

} // namespace concurrency_detail

// Runs first on a second thread and second on this one; returns when both are done. Serially,
// or without a thread to be had, first runs before second. An exception of either piece is
// passed on once both have ended (the first piece's when both throw).
template <class First, class Second>
void sideBySide(First &&first, Second &&second, Threads threads = defaultThreads())
{
    std::exception_ptr firstFailed;
    std::thread helper;
    if (concurrency_detail::mayStart(threads)) {
        helper = concurrency_detail::tryStart([&] {
            try {
                first();
            } catch (...) {
                firstFailed = std::current_exception();
            }
        });
    }
    if (!helper.joinable()) {
        first();
        second();
        return;
    }
    {
        const concurrency_detail::Joining joining(helper);
        const concurrency_detail::BesideScope beside;
        second();
    }
    if (firstFailed) {
        std::rethrow_exception(firstFailed);
    }
}

// Calls work(i) for every part i below count, each exactly once: two workers take the parts in
// turn, each the next one left, so both finish together however unequal the parts are. Serially
// the parts go in their order. Work whose results go to the part's own place gives the same
// results either way.
template <class Work>
void forEachPart(std::size_t count, Work &&work, Threads threads = defaultThreads())
{
    if (count < 2 || !concurrency_detail::mayStart(threads)) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto worker = [&] {
        for (std::size_t i = next++; i < count && !failed; i = next++) {
            try {
                work(i);
            } catch (...) {
                failed = true;
                throw;
            }
        }
    };
    sideBySide(worker, worker, threads);
}

// Work begun ahead of the moment its result is needed: begin() starts it on a second thread,
// get() waits for it and gives its result (or passes on its exception). Serially, or without a
// thread to be had, the work runs in get() on the calling thread instead. Only the owner calls
// the members, from one thread; the object waits for running work before it goes.
template <class T> class Ahead {
public:
    Ahead() = default;
    ~Ahead() { drop(); }
    Ahead(const Ahead &) = delete;
    Ahead &operator=(const Ahead &) = delete;

    // Begins work in place of any work begun before (which is waited for and dropped).
    template <class Work> void begin(Work work, Threads threads = defaultThreads())
    {
        drop();
        mTask = std::packaged_task<T()>(std::move(work));
        mResult = mTask.get_future();
        if (concurrency_detail::mayStart(threads)) {
            mThread = concurrency_detail::tryStart([this] { mTask(); });
        }
    }

    // Begins work as begin() does; serially, or without a thread, runs it here at once. For work
    // that hands its result on by itself (a window posts it back to its own thread).
    template <class Work> void beginOrRun(Work work, Threads threads = defaultThreads())
    {
        begin(std::move(work), threads);
        if (!mThread.joinable()) {
            mTask();
        }
    }

    // Whether work has been begun and its result not yet taken.
    bool valid() const { return mResult.valid(); }

    // Waits for the work, running it here if it has no thread, and gives its result.
    T get()
    {
        if (mThread.joinable()) {
            mThread.join();
        } else if (mTask.valid() && !ready()) {
            mTask();
        }
        mTask = {};
        return mResult.get();
    }

    // Waits for running work and drops its result; work that has not run yet never runs.
    void drop()
    {
        if (mThread.joinable()) {
            mThread.join();
        }
        mTask = {};
        mResult = {};
    }

private:
    bool ready() const
    {
        return mResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::packaged_task<T()> mTask;
    std::future<T> mResult;
    std::thread mThread;
};

// Blocks handed over one after the other are prepared by two workers, several at a time, and
// passed on one after the other in the order they were handed over: the owner fills a block
// while earlier ones are prepared (turned into text, say) and passed on (written). A block lives
// in one of a fixed number of slots and its slot is only given out again once it is passed on.
// Serially, or without a thread to be had, a block is prepared and passed on when it is handed
// over. prepare and pass are called with no lock held; pass is never called twice at once.
// An exception of either is passed on by the next handOver() or finish().
template <class Block, class Prepare, class Pass> class OrderedBlocks {
public:
    OrderedBlocks(std::size_t slotCount, Prepare prepare, Pass pass,
                  Threads threads = defaultThreads())
        : mSlots(slotCount), mPrepared(slotCount, false), mPrepare(std::move(prepare)),
          mPass(std::move(pass))
    {
        if (concurrency_detail::mayStart(threads)) {
            for (int i = 0; i < 2; ++i) {
                std::thread worker = concurrency_detail::tryStart([this] { work(); });
                if (!worker.joinable()) {
                    break;
                }
                mWorkers.push_back(std::move(worker));
            }
        }
    }

    // Waits for every block handed over, then ends the workers; a failure is not passed on here.
    ~OrderedBlocks()
    {
        {
            std::unique_lock lock(mMutex);
            mChanged.wait(lock, [&] { return mPassed == mHandedOver || mFailure; });
            mStopping = true;
        }
        mChanged.notify_all();
        for (std::thread &worker : mWorkers) {
            worker.join();
        }
    }
    OrderedBlocks(const OrderedBlocks &) = delete;
    OrderedBlocks &operator=(const OrderedBlocks &) = delete;

    // The slot of the next block, once the block it held before is passed on. The owner fills
    // it, then hands it over; what it held before is left for the owner to reuse or replace.
    Block &next()
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mPassed + mSlots.size() > mHandedOver || mFailure; });
        rethrowFailure();
        return mSlots[mHandedOver % mSlots.size()];
    }

    // Hands over the block filled in the slot that next() gave.
    void handOver()
    {
        std::unique_lock lock(mMutex);
        const std::size_t slot = mHandedOver % mSlots.size();
        ++mHandedOver;
        if (mWorkers.empty()) {
            lock.unlock();
            prepareAndPass(slot);
            lock.lock();
            rethrowFailure();
            return;
        }
        mWaiting.push_back(slot);
        lock.unlock();
        mChanged.notify_all();
    }

    // Waits until every block handed over is passed on.
    void finish()
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mPassed == mHandedOver || mFailure; });
        rethrowFailure();
    }

private:
    void work()
    {
        for (;;) {
            std::size_t slot = 0;
            {
                std::unique_lock lock(mMutex);
                mChanged.wait(lock, [&] { return !mWaiting.empty() || mStopping; });
                if (mWaiting.empty()) {
                    return;
                }
                slot = mWaiting.front();
                mWaiting.erase(mWaiting.begin());
            }
            prepareAndPass(slot);
        }
    }

    // Prepares the block of a slot, then passes on every prepared block whose turn it is,
    // unless another worker is passing them on: the one passing takes this block along when
    // its turn comes, so no worker waits for a block before its own.
    void prepareAndPass(std::size_t slot)
    {
        try {
            mPrepare(mSlots[slot]);
        } catch (...) {
            fail(std::current_exception());
            return;
        }
        std::unique_lock lock(mMutex);
        mPrepared[slot] = true;
        if (mPassing || mFailure) {
            return;
        }
        mPassing = true;
        for (;;) {
            const std::size_t next = mPassed % mSlots.size();
            if (mPassed == mHandedOver || !mPrepared[next]) {
                break;
            }
            lock.unlock();
            try {
                mPass(mSlots[next]);
            } catch (...) {
                lock.lock();
                mPassing = false;
                mFailure = std::current_exception();
                mChanged.notify_all();
                return;
            }
            lock.lock();
            mPrepared[next] = false;
            ++mPassed;
            mChanged.notify_all();
        }
        mPassing = false;
    }

    void fail(std::exception_ptr failure)
    {
        {
            const std::lock_guard lock(mMutex);
            if (!mFailure) {
                mFailure = std::move(failure);
            }
        }
        mChanged.notify_all();
    }

    // Called with the lock held.
    void rethrowFailure()
    {
        if (mFailure) {
            std::rethrow_exception(mFailure);
        }
    }

    std::vector<Block> mSlots;
    std::vector<bool> mPrepared; // and not yet passed on
    Prepare mPrepare;
    Pass mPass;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::size_t> mWaiting; // slots handed over, not yet taken by a worker
    std::size_t mHandedOver = 0;
    std::size_t mPassed = 0; // all blocks before the first one not passed on
    bool mPassing = false;
    bool mStopping = false;
    std::exception_ptr mFailure;
    std::vector<std::thread> mWorkers;
};

} // namespace kubato
