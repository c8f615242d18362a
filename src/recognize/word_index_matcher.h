#pragma once

// A form matcher that looks up the words of a text instead of scanning every row. A pattern
// " W1 W2 ... Wn" can only be accepted where the text holds the word W1, then W2 and so on, the
// last word followed by a space or a double quote. Patterns are hashed by their first word (one
// word) or by their first two words (longer ones), and each word and each pair of neighbouring
// words of the text is looked up once. It reports a superset of the rows the stages accept, in
// table order.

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
        Index one_word;     // "W1" -> rows whose pattern is that word alone
        Index two_words;    // "W1 W2" -> rows whose pattern is exactly those two words
        Index more_words;   // "W1 W2" -> rows whose pattern goes on after those two words
    };

    PatternIndex indexes_[kFormPatternCount];
};

}  // namespace lorvane
