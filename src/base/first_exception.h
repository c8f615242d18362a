#pragma once

// The first exception any of several threads threw, kept to be rethrown on the thread that
// waits for them.

#include <exception>
#include <mutex>
#include <utility>

namespace lorvane {

class FirstException {
public:
    // Call from a catch block: keeps the exception being handled unless one is kept already.
    void Capture() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!exception_) {
            exception_ = std::current_exception();
        }
    }

    // Rethrows the kept exception, once; does nothing when there is none.
    void RethrowIfAny() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (exception_) {
            std::rethrow_exception(std::exchange(exception_, nullptr));
        }
    }

private:
    std::mutex mutex_;
    std::exception_ptr exception_;
};

}  // namespace lorvane
