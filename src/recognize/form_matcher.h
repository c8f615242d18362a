#pragma once

// Finds which rows of a form table occur in a text. The kind and body stages ask it once per
// search and then check each reported row themselves, so a matcher may be any index that reports
// at least the rows whose pattern occurs; the plain scan is the reference.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "recognize/form_tables.h"

namespace lorvane {

class FormMatcher {
public:
    virtual ~FormMatcher() = default;

    // Appends to `rows`, in table order, every row whose `pattern` occurs in `text`.
    virtual void FindRows(std::string_view text, FormPattern pattern,
                          std::vector<std::size_t>& rows) const = 0;
};

// One substring search per row.
class ScanFormMatcher final : public FormMatcher {
public:
    explicit ScanFormMatcher(const FormTable& table) : table_(table) {}

    void FindRows(std::string_view text, FormPattern pattern,
                  std::vector<std::size_t>& rows) const override;

private:
    const FormTable& table_;
};

enum class FormMatcherKind {
    kWordIndex,  // a trie over the words of the forms: what checks use
    kScan,       // one substring search per row: the reference
};

// The matcher the recogniser uses for a table.
// `threads` may share out the building of the index. Only the `indexed` patterns are indexed:
// the others are still answered, with every row that has the pattern.
std::unique_ptr<FormMatcher> MakeFormMatcher(const FormTable& table,
                                             FormMatcherKind kind = FormMatcherKind::kWordIndex,
                                             int threads = 1,
                                             FormPatternSet indexed = kAllFormPatterns);

}  // namespace lorvane
