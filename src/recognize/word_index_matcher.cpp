#include "recognize/word_index_matcher.h"

#include <algorithm>

namespace lorvane {
namespace {

void Append(const std::unordered_map<std::string_view, std::vector<std::size_t>>& index,
            std::string_view word, std::vector<std::size_t>& rows) {
    const auto it = index.find(word);
    if (it != index.end()) {
        rows.insert(rows.end(), it->second.begin(), it->second.end());
    }
}

}  // namespace

WordIndexFormMatcher::WordIndexFormMatcher(const FormTable& table) {
    for (std::size_t kind = 0; kind < kFormPatternCount; ++kind) {
        for (std::size_t row = 0; row < table.Size(); ++row) {
            const std::string_view pattern = table.Pattern(row, static_cast<FormPattern>(kind));
            if (pattern.empty()) {
                continue;
            }
            // Every pattern starts with the space that stands for a word boundary.
            const std::string_view words = pattern.substr(1);
            const std::size_t space = words.find(' ');
            Index& index = space == std::string_view::npos ? indexes_[kind].one_word
                                                           : indexes_[kind].many_words;
            index[words.substr(0, space)].push_back(row);
        }
    }
}

void WordIndexFormMatcher::FindRows(std::string_view text, FormPattern pattern,
                                    std::vector<std::size_t>& rows) const {
    const PatternIndex& index = indexes_[static_cast<std::size_t>(pattern)];
    const std::size_t first_new = rows.size();
    for (std::size_t space = text.find(' '); space != std::string_view::npos;) {
        const std::size_t next = text.find(' ', space + 1);
        const std::string_view word =
            text.substr(space + 1, next == std::string_view::npos ? next : next - space - 1);
        Append(index.many_words, word, rows);
        Append(index.one_word, word, rows);
        // A one-word form may also be followed directly by a double quote.
        for (std::size_t quote = word.find('"'); quote != std::string_view::npos;
             quote = word.find('"', quote + 1)) {
            Append(index.one_word, word.substr(0, quote), rows);
        }
        space = next;
    }
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end());
    rows.erase(std::unique(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end()),
               rows.end());
}

}  // namespace lorvane
