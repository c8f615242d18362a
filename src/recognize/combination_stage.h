#pragma once

// The combination kind of a title: a phrase of the combinations dictionary and one of its kinds
// as written in the text, at the very start of the document's name.

#include <string>
#include <string_view>
#include <vector>

#include "check/attribute_set.h"

namespace lorvane {

class CCombDocDict;

class CombinationStage {
public:
    CombinationStage(const CCombDocDict& combinations, bool ignore_quotes);

    // `name`: the name part as prepared for matching, so position 1 is its first word.
    void FindCombinationKind(std::string_view name, AttributeSet& set);

private:
    struct Pattern {
        std::string text;  // phrase, a space, the kind in the text
        std::string extracted_kind;
    };

    bool Search(std::string_view name, AttributeSet& set) const;

    std::vector<Pattern> patterns_;  // records in dictionary order, pairs in record order
    bool ignore_quotes_;
    std::string unquoted_;
};

}  // namespace lorvane
