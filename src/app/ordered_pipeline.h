#pragma once

// Items made and used in order on the calling thread, with the costly work between done by
// worker threads: the calling thread reads the next records while the workers check the ones
// before, and lists each as soon as it and all before it are done. With one thread everything
// runs on the calling thread, one item after the other.
//
// Each worker owns every n-th run of kChunk items, so an item's memory is made and released on
// one thread: handing items to whichever thread was free made the allocator move memory between
// threads, which cost more than it saved.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/first_exception.h"

namespace lorvane {

template <class Item>
class OrderedPipeline {
public:
    // `process` runs on `threads` workers with their index from 0 to threads - 1, or, for one
    // thread, on the calling thread with index 0; at most `capacity` items are in flight.
    OrderedPipeline(int threads, std::size_t capacity,
                    std::function<void(Item&, int thread)> process)
        : process_(std::move(process)), slots_(std::max<std::size_t>(capacity, 1)) {
        if (threads < 2) {
            return;
        }
        for (int index = 0; index < threads; ++index) {
            try {
                workers_.emplace_back([this, index, threads] { Work(index, threads); });
            } catch (const std::system_error&) {
                if (workers_.empty()) {
                    return;  // no thread to be had: the calling thread does the work
                }
                Finish();  // the started ones own chunks that others would have had
                break;
            }
        }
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
        std::int64_t processed = 0;  // by the calling thread, when there are no workers
        std::int64_t listed = 0;
        for (;;) {
            if (listed < produced_.load(std::memory_order_relaxed)) {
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
                    if (produced % kChunk == 0) {
                        Publish(produced);
                    }
                } else {
                    exhausted = true;
                    Publish(produced);
                    exhausted_.store(true, std::memory_order_release);
                    Signal();
                }
                continue;
            }
            // Nothing more to make for now: everything made goes to the workers.
            Publish(produced);
            if (listed == produced) {
                break;  // everything made was used, and nothing more comes
            }
            if (workers_.empty()) {
                Process(processed++, 0);
                continue;
            }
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

    // Items go to the workers a run at a time: one wake-up per record cost more than a short
    // record's check.
    static constexpr std::int64_t kChunk = 16;

    Slot& SlotOf(std::int64_t index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    void Publish(std::int64_t produced) {
        if (produced_.load(std::memory_order_relaxed) != produced) {
            produced_.store(produced, std::memory_order_release);
            Signal();
        }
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

    // Worker `thread` of `threads` processes runs thread, thread + threads, ... in order.
    void Work(int thread, int threads) {
        std::int64_t chunk = thread;
        std::int64_t next = chunk * kChunk;
        for (;;) {
            const std::uint64_t seen = signal_.load(std::memory_order_acquire);
            if (finished_.load(std::memory_order_acquire)) {
                return;
            }
            const bool exhausted = exhausted_.load(std::memory_order_acquire);
            const std::int64_t available = produced_.load(std::memory_order_acquire);
            if (next < available) {
                const std::int64_t end = std::min(available, (chunk + 1) * kChunk);
                for (; next < end; ++next) {
                    Process(next, thread);
                }
                if (next == (chunk + 1) * kChunk) {
                    chunk += threads;
                    next = chunk * kChunk;
                }
                continue;
            }
            if (exhausted) {
                return;  // read before the count, so the count was final
            }
            signal_.wait(seen, std::memory_order_acquire);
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
    std::atomic<std::int64_t> produced_{0};
    std::atomic<bool> exhausted_{false};
    std::atomic<std::uint64_t> signal_{0};
    std::atomic<bool> finished_{false};
    FirstException failure_;
    std::vector<std::thread> workers_;
};

}  // namespace lorvane
