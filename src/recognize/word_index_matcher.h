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
#include <vector>

#include "recognize/form_matcher.h"

namespace lorvane {

class WordIndexFormMatcher final : public FormMatcher {
public:
    // The table must outlive the matcher: the trie's words point into its patterns.
    // The tries of the patterns are independent: up to `threads` build them at once. A pattern
    // outside `indexed` gets no trie; a search for it reports every row that has the pattern,
    // which keeps the contract at the cost of a scan.
    explicit WordIndexFormMatcher(const FormTable& table, int threads = 1,
                                  FormPatternSet indexed = kAllFormPatterns);

    void FindRows(std::string_view text, FormPattern pattern,
                  std::vector<std::size_t>& rows) const override;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct Node {
        std::uint32_t rows_begin = 0;  // rows whose pattern ends here: rows_[begin, end)
        std::uint32_t rows_end = 0;
        bool has_children = false;
    };
    // An edge from `parent` by `word` to `child`, in an open-addressing table: one probe sequence
    // in one array, where a chained hash map spent most of a search chasing its nodes. Sixteen
    // bytes, four to a cache line: the word is an offset into the table's patterns.
    struct Slot {
        std::uint32_t word = 0;
        std::uint32_t length = 0;
        std::uint32_t parent = kNone;
        std::uint32_t child = kNone;
    };
    // Node 0 is the root: no word read yet.
    struct Trie {
        bool indexed = false;
        const char* words = nullptr;  // the table's pattern block
        std::vector<Node> nodes;
        std::vector<std::uint32_t> rows;
        std::vector<Slot> slots;
        std::size_t edges = 0;

        std::uint32_t Child(std::uint32_t parent, std::string_view word) const;
        std::uint32_t Child(std::uint32_t parent, std::string_view word,
                            std::uint32_t hash) const;
        std::uint32_t AddChild(std::uint32_t parent, std::string_view word);
        void Grow(std::size_t at_least);
        void Build(const FormTable& table, FormPattern pattern);
    };

    const FormTable& table_;
    Trie tries_[kFormPatternCount];
};

}  // namespace lorvane
