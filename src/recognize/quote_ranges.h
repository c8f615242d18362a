#pragma once

// Double quotes that belong to an issuing body's own name (a body called by a name in quotes)
// rather than enclose the document's name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lorvane {

// An exact prefilter for the quoted body forms. Where a form holding a quote occurs, its first
// quote stands on a quote of the text; so only the forms whose bytes around their first quote
// are the bytes around some quote of the text need comparing, and a title is read once instead
// of once per form.
class QuotedFormIndex {
public:
    explicit QuotedFormIndex(const std::vector<std::string>& forms);

private:
    friend class QuoteRanges;
    struct Shape {
        std::size_t before;  // bytes of the key before the quote
        std::size_t after;   // and after it
    };

    const std::vector<std::string>& forms_;
    std::vector<std::size_t> first_quote_;  // per form
    std::vector<Shape> shapes_;             // the distinct shapes of the keys
    // Shape, then the key's bytes -> forms, in form order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> by_key_;
    std::vector<std::uint32_t> without_quote_;  // searched in full, in form order
};

class QuoteRanges {
public:
    // For each quoted body form that occurs in `text`, the range from its first occurrence s to
    // s + its length, both ends included (so the byte after the form is covered too). Blank forms
    // are passed over: they would occur in any text.
    void Build(std::string_view text, const std::vector<std::string>& quoted_body_forms);
    // The same ranges through the index, which must outlive nothing beyond this call.
    void Build(std::string_view text, const QuotedFormIndex& index);
    bool Contains(std::size_t position) const;

private:
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
    // Working state of the indexed build.
    std::vector<std::pair<std::uint32_t, std::size_t>> found_;  // form, first occurrence
    std::vector<std::uint32_t> seen_;                           // per form: generation found in
    std::uint32_t generation_ = 0;
    std::string key_;
};

}  // namespace lorvane
