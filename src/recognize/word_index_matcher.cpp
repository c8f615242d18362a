#include "recognize/word_index_matcher.h"

#include <algorithm>
#include <cstring>

namespace lorvane {

const WordIndexFormMatcher::Node* WordIndexFormMatcher::Trie::Child(std::uint32_t parent,
                                                                    std::string_view word,
                                                                    std::uint32_t& id) const {
    const auto it = edges.find(Edge{parent, word});
    if (it == edges.end()) {
        return nullptr;
    }
    id = it->second;
    return &nodes[id];
}

WordIndexFormMatcher::WordIndexFormMatcher(const FormTable& table) {
    for (std::size_t kind = 0; kind < kFormPatternCount; ++kind) {
        Trie& trie = tries_[kind];
        trie.nodes.emplace_back();
        for (std::size_t row = 0; row < table.Size(); ++row) {
            const std::string_view pattern = table.Pattern(row, static_cast<FormPattern>(kind));
            if (pattern.empty()) {
                continue;
            }
            // Every pattern starts with the space that stands for a word boundary; the words are
            // split at every space, so doubled spaces give empty words as they do in a text.
            std::uint32_t node = 0;
            std::size_t begin = 1;
            while (true) {
                const std::size_t end = std::min(pattern.find(' ', begin), pattern.size());
                const auto [it, added] =
                    trie.edges.try_emplace(Edge{node, pattern.substr(begin, end - begin)},
                                           static_cast<std::uint32_t>(trie.nodes.size()));
                if (added) {
                    trie.nodes[node].has_children = true;
                    trie.nodes.emplace_back();
                }
                node = it->second;
                if (end == pattern.size()) {
                    break;
                }
                begin = end + 1;
            }
            trie.nodes[node].rows.push_back(static_cast<std::uint32_t>(row));
        }
    }
}

void WordIndexFormMatcher::FindRows(std::string_view text, FormPattern pattern,
                                    std::vector<std::size_t>& rows) const {
    const Trie& trie = tries_[static_cast<std::size_t>(pattern)];
    if (!trie.nodes.front().has_children) {
        return;
    }
    const std::size_t first_new = rows.size();
    const auto append = [&rows](const Node& node) {
        rows.insert(rows.end(), node.rows.begin(), node.rows.end());
    };
    // Words start after each space and run to the next space; doubled spaces give empty words.
    for (std::size_t space = text.find(' '); space != std::string_view::npos;
         space = text.find(' ', space + 1)) {
        std::uint32_t node = 0;
        std::size_t begin = space + 1;
        while (true) {
            const std::size_t end = std::min(text.find(' ', begin), text.size());
            const std::string_view word = text.substr(begin, end - begin);
            // The last word of a form may be followed by a quote inside the text's word; only
            // this word is searched for quotes, which keeps a search linear in the text.
            for (const char* quote =
                     static_cast<const char*>(std::memchr(word.data(), '"', word.size()));
                 quote != nullptr;
                 quote = static_cast<const char*>(std::memchr(
                     quote + 1, '"',
                     static_cast<std::size_t>(word.data() + word.size() - (quote + 1))))) {
                std::uint32_t id = 0;
                if (const Node* ending = trie.Child(
                        node, word.substr(0, static_cast<std::size_t>(quote - word.data())), id)) {
                    append(*ending);
                }
            }
            std::uint32_t id = 0;
            const Node* next = trie.Child(node, word, id);
            if (next == nullptr) {
                break;
            }
            append(*next);
            if (!next->has_children || end == text.size()) {
                break;
            }
            node = id;
            begin = end + 1;
        }
    }
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end());
    rows.erase(std::unique(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end()),
               rows.end());
}

}  // namespace lorvane
