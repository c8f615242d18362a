#pragma once

// The combination kind of a title: a phrase of the combinations dictionary and one of its kinds
// as written in the text, at the very start of the document's name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/attribute_set.h"
#include "recognize/dictionary_search.h"
#include "recognize/first_word_index.h"

namespace lorvane {

class KindCombinationDictionary;

class CombinationStage {
public:
    // Indexed, only the patterns whose first word stands at the start of the name are compared;
    // the plain scan searches every pattern in the whole name.
    CombinationStage(const KindCombinationDictionary& combinations, bool ignore_quotes,
                     DictionarySearch search = kSearchBySize);
    // The index points into the patterns.
    CombinationStage(const CombinationStage&) = delete;
    CombinationStage& operator=(const CombinationStage&) = delete;

    // `name`: the name part as prepared for matching, so position 1 is its first word.
    void FindCombinationKind(std::string_view name, AttributeSet& set);

private:
    struct Pattern {
        std::string text;  // phrase, a space, the kind in the text
        std::string extracted_kind;
    };

    bool Search(std::string_view name, AttributeSet& set);

    std::vector<Pattern> patterns_;  // records in dictionary order, pairs in record order
    bool ignore_quotes_;
    std::optional<FirstWordIndex> index_;
    std::string unquoted_;
    std::vector<std::pair<std::uint32_t, std::size_t>> candidates_;  // pattern, position
};

}  // namespace lorvane
