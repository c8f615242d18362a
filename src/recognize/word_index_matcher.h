#pragma once

// A form matcher that looks up the words of a text instead of scanning every row: a pattern
// " W1 W2 ... Wn" can only be accepted where a word of the text equals W1 (or, for a one-word
// pattern, starts with W1 and a double quote follows), so each word of the text is looked up
// once in a hash of first words. It reports a superset of the rows the stages accept, in table
// order, and nothing that the plain scan would miss among those.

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
    using Index = std::unordered_map<std::string_view, std::vector<std::size_t>>;
    struct PatternIndex {
        Index one_word;    // first word -> rows whose pattern is that word alone
        Index many_words;  // first word -> rows whose pattern has further words
    };

    PatternIndex indexes_[kFormPatternCount];
};

}  // namespace lorvane
