#pragma once

// Items made and used in order on the calling thread, with the costly work between shared out
// among worker threads: the calling thread reads the next records while the workers check the
// ones before, and lists each as soon as it and all before it are done. With one thread
// everything runs on the calling thread, one item after the other.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace lorvane {

template <class Item>
class OrderedPipeline {
public:
    // `process` runs on any of `threads` threads, each with its own index from 0 (the calling
    // thread) to threads - 1; at most `capacity` items are in flight.
    OrderedPipeline(int threads, std::size_t capacity,
                    std::function<void(Item&, int thread)> process)
        : process_(std::move(process)), slots_(std::max<std::size_t>(capacity, 1)) {
        for (int index = 1; index < threads; ++index) {
            try {
                workers_.emplace_back([this, index] { Work(index); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the others take the work
            }
        }
    }
    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;
    ~OrderedPipeline() { Finish(); }

    // `produce` fills the next item and returns true, or returns false when there are no more;
    // `consume` uses each processed item in order and returns false to stop. Items taken past a
    // stop are processed perhaps, never consumed. An exception of `process` comes out of here.
    void Run(const std::function<bool(Item&)>& produce, const std::function<bool(Item&)>& consume) {
        bool exhausted = false;
        std::int64_t produced = 0;
        std::int64_t listed = 0;
        for (;;) {
            if (listed < produced_.load(std::memory_order_relaxed)) {
                Slot& slot = SlotOf(listed);
                if (slot.done.load(std::memory_order_acquire)) {
                    RethrowFailure();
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
                    if (produced - produced_.load(std::memory_order_relaxed) >= kChunk) {
                        Publish(produced);
                    }
                } else {
                    exhausted = true;
                }
                continue;
            }
            // Nothing more to make for now: everything made goes to the workers.
            Publish(produced);
            if (listed == produced) {
                break;  // everything made was used, and nothing more comes
            }
            std::int64_t begin = 0;
            std::int64_t end = 0;
            if (Claim(begin, end)) {
                for (std::int64_t index = begin; index < end; ++index) {
                    Process(index, 0);
                }
                continue;
            }
            SlotOf(listed).done.wait(false, std::memory_order_acquire);
        }
        Finish();
        RethrowFailure();
    }

private:
    struct Slot {
        Item item;
        std::atomic<bool> done{false};
    };

    Slot& SlotOf(std::int64_t index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    // Items are made known to the workers and taken by them a few at a time: one wake-up and
    // one exchange per record cost more than a short record's check.
    static constexpr std::int64_t kChunk = 16;

    void Publish(std::int64_t produced) {
        if (produced_.load(std::memory_order_relaxed) != produced) {
            produced_.store(produced, std::memory_order_release);
            Signal();
        }
    }

    // Takes up to kChunk made items that nobody processes yet: [begin, end).
    bool Claim(std::int64_t& begin, std::int64_t& end) {
        std::int64_t next = claimed_.load(std::memory_order_relaxed);
        for (;;) {
            const std::int64_t available = produced_.load(std::memory_order_acquire);
            if (next >= available) {
                return false;
            }
            const std::int64_t last = std::min(next + kChunk, available);
            if (claimed_.compare_exchange_weak(next, last, std::memory_order_acq_rel)) {
                begin = next;
                end = last;
                return true;
            }
        }
    }

    void Process(std::int64_t index, int thread) {
        Slot& slot = SlotOf(index);
        try {
            process_(slot.item, thread);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failure_mutex_);
            if (!failure_) {
                failure_ = std::current_exception();
            }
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
            std::int64_t begin = 0;
            std::int64_t end = 0;
            if (Claim(begin, end)) {
                for (std::int64_t index = begin; index < end; ++index) {
                    Process(index, thread);
                }
                continue;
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

    void RethrowFailure() {
        const std::lock_guard<std::mutex> lock(failure_mutex_);
        if (failure_) {
            std::rethrow_exception(std::exchange(failure_, nullptr));
        }
    }

    std::function<void(Item&, int)> process_;
    std::vector<Slot> slots_;
    std::atomic<std::int64_t> produced_{0};
    std::atomic<std::int64_t> claimed_{0};
    std::atomic<std::uint64_t> signal_{0};
    std::atomic<bool> finished_{false};
    std::mutex failure_mutex_;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

}  // namespace lorvane
