#include "recognize/word_index_matcher.h"

#include <algorithm>

namespace lorvane {
namespace {

void Append(const std::unordered_map<std::string_view, std::vector<std::size_t>>& index,
            std::string_view key, std::vector<std::size_t>& rows) {
    const auto it = index.find(key);
    if (it != index.end()) {
        rows.insert(rows.end(), it->second.begin(), it->second.end());
    }
}

// Looks up `text` from `begin` to the end of `last_word`, and every shorter form of it that ends
// where a double quote stands in `last_word`: the last word of a form may be followed by a quote.
void AppendEndingWord(const std::unordered_map<std::string_view, std::vector<std::size_t>>& index,
                      std::string_view text, std::size_t begin, std::size_t last_word,
                      std::size_t last_end, std::vector<std::size_t>& rows) {
    Append(index, text.substr(begin, last_end - begin), rows);
    for (std::size_t quote = text.find('"', last_word); quote < last_end;
         quote = text.find('"', quote + 1)) {
        Append(index, text.substr(begin, quote - begin), rows);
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
            const std::size_t first_space = words.find(' ');
            if (first_space == std::string_view::npos) {
                indexes_[kind].one_word[words].push_back(row);
                continue;
            }
            const std::size_t second_space = words.find(' ', first_space + 1);
            if (second_space == std::string_view::npos) {
                indexes_[kind].two_words[words].push_back(row);
            } else {
                indexes_[kind].more_words[words.substr(0, second_space)].push_back(row);
            }
        }
    }
}

void WordIndexFormMatcher::FindRows(std::string_view text, FormPattern pattern,
                                    std::vector<std::size_t>& rows) const {
    const PatternIndex& index = indexes_[static_cast<std::size_t>(pattern)];
    const std::size_t first_new = rows.size();
    // Words start after each space and run to the next space; doubled spaces give empty words.
    std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return;
    }
    std::size_t begin = space + 1;
    std::size_t end = std::min(text.find(' ', begin), text.size());
    while (true) {
        AppendEndingWord(index.one_word, text, begin, begin, end, rows);
        if (end == text.size()) {
            break;
        }
        const std::size_t next_begin = end + 1;
        const std::size_t next_end = std::min(text.find(' ', next_begin), text.size());
        Append(index.more_words, text.substr(begin, next_end - begin), rows);
        AppendEndingWord(index.two_words, text, begin, next_begin, next_end, rows);
        begin = next_begin;
        end = next_end;
    }
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end());
    rows.erase(std::unique(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end()),
               rows.end());
}

}  // namespace lorvane
