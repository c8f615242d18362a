/*
 * Maps each pattern's first word, taken after `skip` leading bytes, to the indices of the patterns
 * that share it. It also keeps the longest such word, so PatternsAt only reads a bounded window.
 */
#include "recognize/first_word_index.h"

#include <algorithm>

namespace lorvane {

FirstWordIndex::FirstWordIndex(const std::vector<std::string_view>& patterns, std::size_t skip) {
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const std::string_view rest = patterns[k].substr(std::min(skip, patterns[k].size()));
        const std::string_view word = rest.substr(0, rest.find(' '));
        longest_ = std::max(longest_, word.size());
        by_word_[word].push_back(static_cast<std::uint32_t>(k));
    }
}

std::span<const std::uint32_t> FirstWordIndex::PatternsAt(std::string_view text,
                                                          std::size_t at) const {
    if (by_word_.empty() || at >= text.size()) {
        return {};
    }
    // The window is one byte longer than the longest word, so a space right after that word is
    // still inside. With a longest word of 5 bytes, "ABCDE X" gives the window "ABCDE " and the
    // key "ABCDE".
    const std::string_view window = text.substr(at, longest_ + 1);
    const std::size_t space = window.find(' ');
    if (space == std::string_view::npos) {
        return {};
    }
    const auto it = by_word_.find(window.substr(0, space));
    if (it == by_word_.end()) {
        return {};
    }
    return it->second;
}

}  // namespace lorvane
