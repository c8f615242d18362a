#pragma once

// Starting helper threads all or none: a group of threads either all run, or those that started
// are joined again and the failure comes out as an exception that says how many were wanted.
// A std::thread destroyed while it runs ends the program, so no group is ever left half made.

#include <functional>
#include <thread>
#include <vector>

namespace lorvane {

// Starts `count` threads, the i-th running `work(i)` for i from 0. When one cannot be started
// (the system has no more, or no memory), `stop` is called so that those started can end, they
// are joined, and std::system_error ("cannot start N threads: reason") is thrown.
std::vector<std::thread> StartThreads(int count, const std::function<void(int)>& work,
                                      const std::function<void()>& stop);

// For tests: the thread start after `successes` more successful ones fails as if the system had
// no more threads; a negative value (the default) lets every start succeed.
void FailThreadStartAfterForTesting(int successes);

}  // namespace lorvane
