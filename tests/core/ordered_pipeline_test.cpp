#include "app/ordered_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace lorvane
