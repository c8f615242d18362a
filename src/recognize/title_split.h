#pragma once

// Where the document's name lies in a title: after the requisites (head), enclosed in double
// quotes or angle brackets, before the tail.

#include <cstddef>
#include <string_view>
#include <unordered_set>

#include "recognize/form_tables.h"
#include "recognize/quote_ranges.h"

namespace lorvane {

enum class NameMode { kQuote, kAngle };

struct NameStart {
    std::size_t position = 0;  // the opening quote or "<", or the title's length when none
    NameMode mode = NameMode::kQuote;
};

// The nominatives of a kind table, for the test of a leading "<KIND>": one lookup instead of a
// pass over the table. The table must outlive the set.
class KindNominatives {
public:
    explicit KindNominatives(const FormTable& kinds);
    bool Contains(std::string_view text) const { return nominatives_.contains(text); }

private:
    std::unordered_set<std::string_view> nominatives_;
};

// The first "<" wins over any double quote. A leading "<KIND>" whose content is the nominative of
// a row of `kinds` is not taken for the name.
NameStart FindNameStart(std::string_view title, const FormTable& kinds, const QuoteRanges& ranges);
// The same, the nominatives looked up instead of compared row by row.
NameStart FindNameStart(std::string_view title, const KindNominatives& kinds,
                        const QuoteRanges& ranges);
// The last closing quote (quote mode) or ">" (angle mode) before any "(ВМЕСТЕ С", position 0
// excluded; the title's last position when there is none (-1 for an empty title).
std::ptrdiff_t FindNameEnd(std::string_view title, NameMode mode, const QuoteRanges& ranges);

}  // namespace lorvane
