/*
 * Every thread, the caller included, takes the next task index from one shared atomic counter
 * until it passes the end, so each task runs once; exceptions are kept in one FirstException and
 * rethrown after all joins.
 */
#include "base/run_concurrently.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/first_exception.h"
#include "base/thread_start.h"

namespace lorvane {

void RunConcurrently(int threads, const std::vector<std::function<void()>>& tasks) {
    std::atomic<std::size_t> next{0};
    FirstException failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            try {
                tasks[i]();
            } catch (...) {
                failure.Capture();
            }
        }
    };
    // The caller counts as one thread: `threads` 4 with 2 tasks starts one helper, and no tasks
    // gives -1, which starts none.
    const std::size_t helpers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), tasks.size());
    // Helpers that did start take no further task once one could not.
    std::vector<std::thread> pool = StartThreads(
        static_cast<int>(helpers) - 1, [&](int) { work(); }, [&] { next = tasks.size(); });
    work();
    for (std::thread& thread : pool) {
        thread.join();
    }
    failure.RethrowIfAny();
}

}  // namespace lorvane
