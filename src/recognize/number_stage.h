#pragma once

// Document numbers in a piece of a title: whatever follows the sign "N " (Latin N and a space) up
// to the next space, and first, as whole strings, the document's own numbers that hold a space.

#include <string>
#include <string_view>
#include <vector>

#include "document/attribute_set.h"

namespace lorvane {

class NumberStage {
public:
    // Starts a title: `multi_word_numbers` are the record's numbers that hold a space, fewest
    // words first. Each is found at most once per title.
    void Reset(const std::vector<std::string>& multi_word_numbers);

    // Works on its own copy of `text`.
    void FindNumbers(std::string_view text, AttributeSet& set);

    const std::vector<std::string>& MultiWordNumbers() const { return multi_word_numbers_; }

private:
    std::vector<std::string> multi_word_numbers_;
    std::string text_;
    std::string sign_;
};

}  // namespace lorvane
