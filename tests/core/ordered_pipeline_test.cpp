#include "app/ordered_pipeline.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/run_concurrently.h"
#include "base/thread_start.h"

namespace lorvane {
namespace {

struct Number {
    int value = 0;
    int squared = 0;
};

// Items come out in the order they went in, whatever the threads and however long each takes,
// and a stop ends the run with nothing consumed after it. Each thread index stands for buffers of
// its own, so no index may be in use on two threads at once.
TEST(OrderedPipeline, ConsumesInOrderAndStopsWhereTold) {
    for (const int threads : {1, 2, 4}) {
        for (const std::size_t capacity : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            for (const int stop_at : {-1, 0, 57, 499}) {
                std::vector<std::atomic<bool>> in_use(static_cast<std::size_t>(threads));
                std::atomic<bool> shared_index{false};
                OrderedPipeline<Number> pipeline(threads, capacity, [&](Number& n, int thread) {
                    ASSERT_GE(thread, 0);
                    ASSERT_LT(thread, threads);
                    if (in_use[static_cast<std::size_t>(thread)].exchange(true)) {
                        shared_index = true;
                    }
                    thread_local std::mt19937 random(static_cast<unsigned>(thread));
                    if (random() % 16 == 0) {
                        std::this_thread::sleep_for(std::chrono::microseconds(random() % 200));
                    }
                    n.squared = n.value * n.value;
                    in_use[static_cast<std::size_t>(thread)] = false;
                });
                int next = 0;
                std::vector<int> consumed;
                pipeline.Run(
                    [&](Number& n) {
                        if (next == 500) {
                            return false;
                        }
                        n = Number{next++, -1};
                        return true;
                    },
                    [&](Number& n) {
                        EXPECT_EQ(n.squared, n.value * n.value);
                        consumed.push_back(n.value);
                        return n.value != stop_at;
                    });
                EXPECT_FALSE(shared_index);
                const int expected_count = stop_at < 0 ? 500 : stop_at + 1;
                ASSERT_EQ(consumed.size(), static_cast<std::size_t>(expected_count))
                    << threads << " threads, capacity " << capacity;
                for (int i = 0; i < expected_count; ++i) {
                    ASSERT_EQ(consumed[static_cast<std::size_t>(i)], i);
                }
            }
        }
    }
}

TEST(OrderedPipeline, AFailedItemEndsTheRunWithItsException) {
    for (const int threads : {1, 3}) {
        OrderedPipeline<Number> pipeline(threads, 16, [](Number& n, int) {
            if (n.value == 40) {
                throw std::runtime_error("no memory");
            }
        });
        int next = 0;
        int consumed = 0;
        EXPECT_THROW(pipeline.Run(
                         [&](Number& n) {
                             n.value = next++;
                             return next <= 100;
                         },
                         [&](Number&) {
                             ++consumed;
                             return true;
                         }),
                     std::runtime_error);
        EXPECT_LE(consumed, 40);
    }
}

// A helper thread that cannot be started: the helpers that did start are joined (a running
// std::thread destroyed would end the program) and the failure says so; nothing is processed.
TEST(OrderedPipeline, ThreadsStartAllOrNone) {
    for (const int started : {0, 1, 2}) {
        FailThreadStartAfterForTesting(started);
        std::atomic<int> processed{0};
        try {
            OrderedPipeline<Number> pipeline(4, 16, [&](Number&, int) { ++processed; });
            ADD_FAILURE() << "the pipeline started without all its threads";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::resource_unavailable_try_again);
            EXPECT_NE(std::string(error.what()).find("cannot start 3 threads"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(processed, 0);
    }
    FailThreadStartAfterForTesting(-1);

    // The same for tasks run at once: the helper that started is joined before the failure
    // comes out, and the next call runs every task.
    FailThreadStartAfterForTesting(1);
    std::atomic<int> ran{0};
    std::vector<std::function<void()>> tasks(8, [&] { ++ran; });
    EXPECT_THROW(RunConcurrently(4, tasks), std::system_error);
    const int before = ran;
    RunConcurrently(4, tasks);
    EXPECT_EQ(ran, before + 8);
}

}  // namespace
}  // namespace lorvane
