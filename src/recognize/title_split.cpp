/*
 * Locates the document's name inside a title. NameStartOf passes over a leading "<KIND>" whose
 * content is a kind's nominative, then takes the first "<" after it; failing that, the first
 * double quote outside the quoted body ranges; failing that, the title's length. The two
 * FindNameStart overloads differ only in how that kind test is done. FindNameEnd scans backward
 * from before any "(ВМЕСТЕ С" for the closing mark of the chosen mode.
 */
#include "recognize/title_split.h"

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

template <class IsKind>
NameStart NameStartOf(std::string_view title, const IsKind& is_kind, const QuoteRanges& ranges) {
    if (title.empty()) {
        return {};
    }
    std::size_t start = 0;
    // The leading-kind test applies only when the title begins with "<".
    if (title.front() == '<') {
        const std::size_t close = title.find('>');
        // The content lies between the leading "<" and the first ">". When it is a kind, the
        // search resumes at ">": in "<K> <N>" the close is at 2, and the name starts at the "<" at
        // 4.
        if (close != std::string_view::npos && is_kind(title.substr(1, close - 1))) {
            start = close;
        }
    }
    const std::size_t angle = title.find('<', start);
    if (angle != std::string_view::npos) {
        return {angle, NameMode::kAngle};
    }
    std::size_t quote = title.find('"', start);
    // Quotes inside a quoted body form belong to the body's name, so the search moves past them.
    while (quote != std::string_view::npos && ranges.Contains(quote)) {
        quote = title.find('"', quote + 1);
    }
    if (quote != std::string_view::npos) {
        return {quote, NameMode::kQuote};
    }
    // With no opening mark, the position is the title's length, and the whole title becomes the
    // head.
    return {title.size(), NameMode::kQuote};
}

}  // namespace

KindNominatives::KindNominatives(const FormTable& kinds) {
    for (const FormEntry& row : kinds.Rows()) {
        nominatives_.insert(row.nominative);
    }
}

NameStart FindNameStart(std::string_view title, const FormTable& kinds, const QuoteRanges& ranges) {
    const auto is_kind = [&](std::string_view inside) {
        for (const FormEntry& row : kinds.Rows()) {
            if (row.nominative == inside) {
                return true;
            }
        }
        return false;
    };
    return NameStartOf(title, is_kind, ranges);
}

NameStart FindNameStart(std::string_view title, const KindNominatives& kinds,
                        const QuoteRanges& ranges) {
    return NameStartOf(
        title, [&](std::string_view inside) { return kinds.Contains(inside); }, ranges);
}

std::ptrdiff_t FindNameEnd(std::string_view title, NameMode mode, const QuoteRanges& ranges) {
    const std::size_t with = title.find("(ВМЕСТЕ С"_cp);
    const auto size = static_cast<std::ptrdiff_t>(title.size());
    const std::ptrdiff_t limit =
        with == std::string_view::npos ? size : static_cast<std::ptrdiff_t>(with);
    // The backward scan returns the last mark before the limit. Position 0 is excluded, so an
    // opening mark there is never taken for the closing one. An empty title runs no loop and gives
    // -1.
    for (std::ptrdiff_t at = limit - 1; at >= 1; --at) {
        const char c = title[static_cast<std::size_t>(at)];
        if (mode == NameMode::kAngle ? c == '>'
                                     : c == '"' && !ranges.Contains(static_cast<std::size_t>(at))) {
            return at;
        }
    }
    return size - 1;
}

}  // namespace lorvane
