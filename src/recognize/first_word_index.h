#pragma once

// An exact prefilter for the small dictionaries whose entries are searched in every title
// (phrases in brackets, ignored brackets, combinations). Where a pattern occurs, the text holds,
// right after the pattern's fixed leading bytes, the pattern's first word followed by a space; so
// a text is read word by word and only the patterns of the word found there are compared, instead
// of every pattern being searched in the whole text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lorvane {

class FirstWordIndex {
public:
    // `skip`: the leading bytes every pattern has before its first word (an opening bracket, a
    // space), or 0. Every pattern must hold a space after those bytes: its first word ends there.
    // The patterns must outlive the index.
    FirstWordIndex(const std::vector<std::string_view>& patterns, std::size_t skip);

    // The patterns, in their order, whose first word is the one starting at `at` in `text`: the
    // bytes from `at` up to the next space. None when no space follows within the longest first
    // word, so a run of bytes without spaces is never read further than that.
    std::span<const std::uint32_t> PatternsAt(std::string_view text, std::size_t at) const;

private:
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> by_word_;
    std::size_t longest_ = 0;
};

}  // namespace lorvane
