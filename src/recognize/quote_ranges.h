#pragma once

// Double quotes that belong to an issuing body's own name (a body called by a name in quotes)
// rather than enclose the document's name.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvane {

class QuoteRanges {
public:
    // For each quoted body form that occurs in `text`, the range from its first occurrence s to
    // s + its length, both ends included (so the byte after the form is covered too). Blank forms
    // are passed over: they would occur in any text.
    void Build(std::string_view text, const std::vector<std::string>& quoted_body_forms);
    bool Contains(std::size_t position) const;

private:
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
};

}  // namespace lorvane
