/*
 * Builds an immutable set of byte strings and answers membership queries. The constructor copies
 * every distinct text once into block_ and records its offset, length and upper hash half in a
 * power-of-two slot array with linear probing. Find walks that same probe sequence and stops at
 * the first unused slot. Contains is the only public query and rests entirely on Find.
 */
#include "text/text_set.h"

#include <functional>
#include <stdexcept>

namespace lorvane {
namespace {

std::uint64_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

std::uint32_t UpperHalf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

TextSet::TextSet(const std::vector<std::string_view>& texts) {
    std::size_t bytes = 0;
    for (const std::string_view text : texts) {
        bytes += text.size();
    }
    // Offsets and lengths are stored as 32-bit values, so the combined text must fit in them.
    if (bytes > UINT32_MAX) {
        throw std::length_error("TextSet: more than 4 GB of text");
    }
    block_.reserve(bytes);
    // At most half full, so that a missing text ends its probe soon.
    std::size_t capacity = 16;
    while (capacity < texts.size() * 2) {
        capacity *= 2;
    }
    slots_.resize(capacity);
    const std::size_t mask = capacity - 1;
    for (const std::string_view text : texts) {
        const std::uint64_t hash = HashOf(text);
        // A repeat is dropped here, so size_ counts distinct texts only.
        if (Find(text, hash) != nullptr) {
            continue;
        }
        std::size_t at = static_cast<std::size_t>(hash) & mask;
        while (slots_[at].used) {
            at = (at + 1) & mask;
        }
        slots_[at] = {static_cast<std::uint32_t>(block_.size()),
                      static_cast<std::uint32_t>(text.size()), UpperHalf(hash), true};
        block_ += text;
        ++size_;
    }
}

const TextSet::Slot* TextSet::Find(std::string_view text, std::uint64_t hash) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const std::size_t mask = slots_.size() - 1;
    // The index comes from the low bits and the slot stores the high bits, so an equal slot hash
    // says more than the index alone.
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (!slot.used) {
            // An unused slot ends the probe; a default-constructed set has no slots and returns
            // before this loop.
            return nullptr;
        }
        if (slot.hash == UpperHalf(hash) && slot.length == text.size() &&
            std::string_view(block_).substr(slot.offset, slot.length) == text) {
            return &slot;
        }
    }
}

bool TextSet::Contains(std::string_view text) const { return Find(text, HashOf(text)) != nullptr; }

}  // namespace lorvane
