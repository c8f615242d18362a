#pragma once

// Runs a few independent pieces of work at once, for preparations that are done once and would
// otherwise keep one core busy while the other waits.

#include <functional>
#include <vector>

namespace lorvane {

// Runs every task, on at most `threads` threads including the calling one, and returns when all
// are done. Tasks are taken in order; they must not depend on each other. The first exception a
// task throws is rethrown here once every thread has stopped. When a helper thread cannot be
// started, the tasks not yet begun are left and std::system_error is thrown once the helpers
// that did start have stopped.
void RunConcurrently(int threads, const std::vector<std::function<void()>>& tasks);

}  // namespace lorvane
