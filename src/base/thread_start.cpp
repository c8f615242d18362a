/*
 * Starts a group of threads through StartOne, which tests can make fail on purpose by counting
 * down starts_before_failure; on any failure StartThreads calls `stop`, joins what started and
 * rethrows with the wanted count.
 */
#include "base/thread_start.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace lorvane {
namespace {

// -1 turns the injected failure off; the start that finds 0 fails and leaves -1, so only one start
// fails.
std::atomic<int> starts_before_failure{-1};

std::thread StartOne(const std::function<void(int)>& work, int index) {
    int left = starts_before_failure.load();
    // Decrements only while the count is not negative; a failed exchange reloads `left` and tries
    // again.
    while (left >= 0 && !starts_before_failure.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0) {
        throw std::system_error(EAGAIN, std::generic_category());
    }
    return std::thread(work, index);
}

}  // namespace

std::vector<std::thread> StartThreads(int count, const std::function<void(int)>& work,
                                      const std::function<void()>& stop) {
    std::vector<std::thread> threads;
    try {
        threads.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int index = 0; index < count; ++index) {
            threads.push_back(StartOne(work, index));
        }
    } catch (const std::exception& error) {
        stop();
        for (std::thread& thread : threads) {
            thread.join();
        }
        // A std::system_error keeps its code; anything else, such as bad_alloc from the vector, is
        // reported as lack of memory.
        const std::error_code code = dynamic_cast<const std::system_error*>(&error)
                                         ? static_cast<const std::system_error&>(error).code()
                                         : std::make_error_code(std::errc::not_enough_memory);
        throw std::system_error(code, "cannot start " + std::to_string(count) + " threads");
    }
    return threads;
}

void FailThreadStartAfterForTesting(int successes) {
    starts_before_failure.store(successes);
}

}  // namespace lorvane
