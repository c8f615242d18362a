#pragma once

// A form matcher that walks the words of a text instead of scanning every row. A pattern
// " W1 W2 ... Wn" can only be accepted where the text holds the word W1, then W2 and so on, the
// last word followed by a space or a double quote. The patterns form a trie over whole words:
// from every word start of the text the trie is followed word by word for as long as some pattern
// goes on, so a search costs a few hash lookups per word of the text however many rows share
// their first words. It reports a superset of the rows the stages accept, in table order.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recognize/form_matcher.h"

namespace lorvane {

class WordIndexFormMatcher final : public FormMatcher {
public:
    explicit WordIndexFormMatcher(const FormTable& table);

    void FindRows(std::string_view text, FormPattern pattern,
                  std::vector<std::size_t>& rows) const override;

private:
    struct Edge {
        std::uint32_t parent;
        std::string_view word;
        bool operator==(const Edge& other) const {
            return parent == other.parent && word == other.word;
        }
    };
    struct EdgeHash {
        std::size_t operator()(const Edge& edge) const {
            return std::hash<std::string_view>()(edge.word) ^
                   (static_cast<std::size_t>(edge.parent) * 0x9E3779B97F4A7C15ULL);
        }
    };
    struct Node {
        std::vector<std::uint32_t> rows;  // rows whose pattern ends with this node's word
        bool has_children = false;
    };
    // Node 0 is the root: no word read yet.
    struct Trie {
        std::vector<Node> nodes;
        std::unordered_map<Edge, std::uint32_t, EdgeHash> edges;
        const Node* Child(std::uint32_t parent, std::string_view word, std::uint32_t& id) const;
    };

    Trie tries_[kFormPatternCount];
};

}  // namespace lorvane
