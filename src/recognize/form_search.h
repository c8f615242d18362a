#pragma once

// The search the kind and the body stages share: the rows of a form table are tried from the last
// (most words) to the first against the text framed by one space on each side; each row matches
// at most once, and its match is masked in the framed copy and in the text, so that no later,
// shorter row matches the same words again.

#include <cstddef>
#include <string>
#include <vector>

#include "recognize/form_matcher.h"
#include "recognize/form_tables.h"

namespace lorvane {

struct FormSearchRule {
    FormPattern pattern;
    // The pattern must be followed by a space, or (kinds in quoted names) also by a double quote.
    bool quote_may_follow = false;
    // Masking starts at the first occurrence of the pattern itself (kinds), or at the first one
    // that is followed as required (bodies, whose pattern ends in its space).
    bool mask_from_first_match = false;
};

class FormSearch {
public:
    FormSearch(const FormTable& table, const FormMatcher& matcher)
        : table_(table), matcher_(matcher) {}

    // Masks `text`; `matched` receives the matching rows in the order they matched.
    void Run(std::string& text, const FormSearchRule& rule, std::vector<std::size_t>& matched);

    const FormTable& Table() const { return table_; }

private:
    const FormTable& table_;
    const FormMatcher& matcher_;
    std::string framed_;
    std::vector<std::size_t> candidates_;
    std::vector<std::size_t> merged_;
};

}  // namespace lorvane
