#include "base/run_concurrently.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "base/first_exception.h"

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
    const std::size_t helpers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), tasks.size());
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < helpers; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others take the work
        }
    }
    work();
    for (std::thread& thread : pool) {
        thread.join();
    }
    failure.RethrowIfAny();
}

}  // namespace lorvane
