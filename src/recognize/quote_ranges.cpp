#include "recognize/quote_ranges.h"

#include "recognize/form_tables.h"

namespace lorvane {

void QuoteRanges::Build(std::string_view text, const std::vector<std::string>& quoted_body_forms) {
    ranges_.clear();
    for (const std::string& form : quoted_body_forms) {
        if (IsBlankForm(form)) {
            continue;
        }
        const std::size_t start = text.find(form);
        if (start != std::string_view::npos) {
            ranges_.emplace_back(start, start + form.size());
        }
    }
}

bool QuoteRanges::Contains(std::size_t position) const {
    for (const auto& [start, end] : ranges_) {
        if (start <= position && position <= end) {
            return true;
        }
    }
    return false;
}

}  // namespace lorvane
