#pragma once

// A set of byte strings, built once and then only asked whether it holds a text: every name of a
// kind or body dictionary is looked up for every document. The strings lie in one block and the
// table is open-addressed, so a lookup costs a hash and a probe or two in one array, where a
// node-based set followed a pointer to its node and another to the string.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

class TextSet {
public:
    TextSet() = default;
    // Repeats are kept once.
    explicit TextSet(const std::vector<std::string_view>& texts);

    bool Contains(std::string_view text) const;
    std::size_t Size() const { return size_; }

private:
    struct Slot {
        std::uint32_t offset = 0;  // into block_
        std::uint32_t length = 0;
        std::uint32_t hash = 0;  // the upper half of the text's hash, to skip most comparisons
        bool used = false;
    };

    const Slot* Find(std::string_view text, std::uint64_t hash) const;

    std::string block_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace lorvane
