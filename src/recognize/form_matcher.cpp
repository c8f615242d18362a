/*
 * Implements the plain scan matcher and the factory that chooses between it and the word-index
 * matcher.
 */
#include "recognize/form_matcher.h"

#include "recognize/word_index_matcher.h"

namespace lorvane {

void ScanFormMatcher::FindRows(std::string_view text, FormPattern pattern,
                               std::vector<std::size_t>& rows) const {
    for (std::size_t row = 0; row < table_.Size(); ++row) {
        const std::string_view form = table_.Pattern(row, pattern);
        // Empty patterns are skipped: finding an empty view succeeds at 0 in any text, so every
        // row would be reported.
        if (!form.empty() && text.find(form) != std::string_view::npos) {
            rows.push_back(row);
        }
    }
}

std::unique_ptr<FormMatcher> MakeFormMatcher(const FormTable& table, FormMatcherKind kind,
                                             int threads, FormPatternSet indexed) {
    // The scan matcher uses neither `threads` nor `indexed`.
    if (kind == FormMatcherKind::kScan) {
        return std::make_unique<ScanFormMatcher>(table);
    }
    return std::make_unique<WordIndexFormMatcher>(table, threads, indexed);
}

}  // namespace lorvane
