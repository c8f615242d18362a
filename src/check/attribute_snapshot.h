#pragma once

// An attribute set frozen as it was when an error was found. A check keeps one or two of these
// per document with errors, for as long as its errors are kept, so the set is packed into one
// block of bytes (see the .cpp). Copies share the block; making one touches nothing but the
// given set, so any thread may make them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/ole_date.h"
#include "document/attribute_set.h"

namespace lorvane {

class AttributeSnapshot {
public:
    // No set at all, as errors added without one have.
    AttributeSnapshot() = default;
    AttributeSnapshot(std::nullptr_t) {}
    explicit AttributeSnapshot(const AttributeSet& set);
    AttributeSnapshot(const AttributeSnapshot& other) noexcept;
    AttributeSnapshot(AttributeSnapshot&& other) noexcept : block_(other.block_) {
        other.block_ = nullptr;
    }
    AttributeSnapshot& operator=(AttributeSnapshot other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~AttributeSnapshot();

    explicit operator bool() const { return block_ != nullptr; }
    // True when both are copies of one snapshot (or both are empty).
    bool SharesWith(const AttributeSnapshot& other) const { return block_ == other.block_; }

    // The set as it was frozen; an empty set when there is none.
    AttributeSet ToSet() const;

    // The kinds, bodies, numbers and the combination kind, counted together in that order; title
    // lines are not among them. FindText gives the position of the first one equal to `text`,
    // -1 when none is (or there is no set).
    int FindText(std::string_view text) const;
    // How many texts FindText searches (0 when there is no set).
    int TextCount() const;
    std::string_view Text(int position) const;
    // The dates likewise; equal means the same status and the same bits of the day number.
    int FindDate(const OleDate& date) const;
    OleDate Date(int position) const;

private:
    struct View;

    // The block starts with its count of references; the bytes follow.
    using References = std::atomic<std::uint32_t>;

    const char* Bytes() const { return block_ + sizeof(References); }
    View Read() const;
    static std::string_view TextOf(const View& view, std::uint32_t position);
    static OleDate DateOf(const View& view, std::uint32_t position);

    // A count of its own rather than a shared_ptr: it saves the control block, a sizeable
    // share of the small blocks most documents need.
    char* block_ = nullptr;
};

}  // namespace lorvane
