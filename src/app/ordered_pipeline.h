#pragma once

// Items made and used in order on the calling thread, with the costly work between shared by the
// calling thread and helper threads: while the helpers check records, the calling thread reads
// the next ones, lists each record as soon as it and all before it are done, and in between
// checks records itself. With one thread everything runs on the calling thread, one item after
// the other.
//
// The calling thread works too, rather than only feeding the helpers, so that `threads` threads
// keep `threads` processors busy: a reading thread beside one helper per processor made the
// processors take turns, and the time they lost switching was more than the reading saved.
// Items are handed out a run at a time to whichever thread asks first, so none waits while
// another still has a queue.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "base/first_exception.h"
#include "base/thread_start.h"

namespace lorvane {

template <class Item>
class OrderedPipeline {
public:
    // `process` runs on `threads` threads with their index from 0 to threads - 1, index 0 being
    // the calling thread; at most `capacity` items are in flight.
    OrderedPipeline(int threads, std::size_t capacity,
                    std::function<void(Item&, int thread)> process)
        : process_(std::move(process)), slots_(std::max<std::size_t>(capacity, 1)) {
        // All helpers or none: when one cannot be started, those that did are stopped and
        // joined, and std::system_error says so.
        workers_ = StartThreads(
            threads - 1, [this](int index) { Work(index + 1); },
            [this] {
                finished_.store(true, std::memory_order_release);
                Signal();
            });
    }
    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;
    ~OrderedPipeline() { Finish(); }

    // `produce` fills the next item and returns true, or returns false when there are no more;
    // `consume` uses each processed item in order and returns false to stop. Items made past a
    // stop are perhaps processed, never consumed. An exception of `process` comes out of here.
    void Run(const std::function<bool(Item&)>& produce, const std::function<bool(Item&)>& consume) {
        bool exhausted = false;
        std::int64_t produced = 0;
        std::int64_t listed = 0;
        for (;;) {
            if (listed < produced) {
                Slot& slot = SlotOf(listed);
                if (slot.done.load(std::memory_order_acquire)) {
                    failure_.RethrowIfAny();
                    const bool go_on = consume(slot.item);
                    slot.done.store(false, std::memory_order_relaxed);
                    ++listed;
                    if (!go_on) {
                        break;
                    }
                    continue;
                }
            }
            if (!exhausted && produced - listed < static_cast<std::int64_t>(slots_.size())) {
                if (produce(SlotOf(produced).item)) {
                    ++produced;
                    if (produced % kRun == 0) {
                        Publish(produced);
                    }
                } else {
                    exhausted = true;
                }
                continue;
            }
            // Nothing more to make for now: everything made may be taken.
            Publish(produced);
            if (listed == produced) {
                break;  // everything made was used, and nothing more comes
            }
            if (ProcessRun(0)) {
                continue;
            }
            // Every item made is taken, the next to list by a helper: wait for it.
            SlotOf(listed).done.wait(false, std::memory_order_acquire);
        }
        Finish();
        failure_.RethrowIfAny();
    }

private:
    struct Slot {
        Item item;
        std::atomic<bool> done{false};
    };

    // Items are taken a run at a time: one hand-over per record cost more than a short record's
    // check.
    static constexpr std::int64_t kRun = 16;

    Slot& SlotOf(std::int64_t index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    void Publish(std::int64_t produced) {
        if (produced_.load(std::memory_order_relaxed) != produced) {
            produced_.store(produced, std::memory_order_release);
            Signal();
        }
    }

    // Takes the next items made and not yet taken, up to the end of their run, and processes
    // them; false when there are none.
    bool ProcessRun(int thread) {
        std::int64_t begin = taken_.load(std::memory_order_relaxed);
        std::int64_t end = 0;
        do {
            const std::int64_t available = produced_.load(std::memory_order_acquire);
            if (begin >= available) {
                return false;
            }
            end = std::min(available, (begin / kRun + 1) * kRun);
        } while (!taken_.compare_exchange_weak(begin, end, std::memory_order_acq_rel,
                                               std::memory_order_relaxed));
        for (; begin < end; ++begin) {
            Process(begin, thread);
        }
        return true;
    }

    void Process(std::int64_t index, int thread) {
        Slot& slot = SlotOf(index);
        try {
            process_(slot.item, thread);
        } catch (...) {
            failure_.Capture();
        }
        slot.done.store(true, std::memory_order_release);
        slot.done.notify_one();
    }

    void Work(int thread) {
        for (;;) {
            const std::uint64_t seen = signal_.load(std::memory_order_acquire);
            if (finished_.load(std::memory_order_acquire)) {
                return;
            }
            if (!ProcessRun(thread)) {
                signal_.wait(seen, std::memory_order_acquire);
            }
        }
    }

    void Signal() {
        signal_.fetch_add(1, std::memory_order_release);
        signal_.notify_all();
    }

    void Finish() {
        if (workers_.empty()) {
            return;
        }
        finished_.store(true, std::memory_order_release);
        Signal();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        workers_.clear();
    }

    std::function<void(Item&, int)> process_;
    std::vector<Slot> slots_;
    std::atomic<std::int64_t> produced_{0};  // items that may be taken
    std::atomic<std::int64_t> taken_{0};     // items a thread has taken
    std::atomic<std::uint64_t> signal_{0};
    std::atomic<bool> finished_{false};
    FirstException failure_;
    std::vector<std::thread> workers_;
};

}  // namespace lorvane
