/*
 * Runs one form search. The text is framed by spaces, the matcher proposes candidate rows, and the
 * rows whose pattern holds "*" are merged in. Each candidate is then checked exactly, from the
 * last row back, and every hit is masked in both the framed copy and the text.
 */
#include "recognize/form_search.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/normalize.h"

namespace lorvane {

void FormSearch::Run(std::string& text, const FormSearchRule& rule,
                     std::vector<std::size_t>& matched) {
    matched.clear();
    framed_.assign(1, ' ');
    framed_ += text;
    framed_ += ' ';

    candidates_.clear();
    matcher_.FindRows(framed_, rule.pattern, candidates_);
    const std::vector<std::size_t>& sensitive = table_.MaskSensitiveRows(rule.pattern);
    if (!sensitive.empty()) {
        merged_.clear();
        // Both lists are in table order, which set_union needs; it yields one ordered list with no
        // row repeated.
        std::set_union(candidates_.begin(), candidates_.end(), sensitive.begin(), sensitive.end(),
                       std::back_inserter(merged_));
        candidates_.swap(merged_);
    }

    const std::string_view framed(framed_);
    // Walking backwards over table order means rows with more words are tried, and masked, first.
    for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
        const std::string_view pattern = table_.Pattern(*it, rule.pattern);
        if (pattern.empty()) {
            continue;
        }
        const std::size_t first = framed.find(pattern);
        std::size_t match = first;
        while (match != std::string_view::npos) {
            const std::size_t after = match + pattern.size();
            // Thanks to the framing space, a form that ends at the end of the text is still
            // followed by a space. For " LAW" in " LAWS LAW ", the hit at 0 is followed by 'S' and
            // rejected, and the one at 5 is taken.
            if (after < framed.size() &&
                (framed[after] == ' ' || (rule.quote_may_follow && framed[after] == '"'))) {
                break;
            }
            match = framed.find(pattern, match + 1);
        }
        if (match == std::string_view::npos) {
            continue;
        }
        matched.push_back(*it);
        // Position q of the framed copy is position q of the text where the matched form (or
        // its opening quote) begins: the copy has one extra leading space.
        const std::size_t start = rule.mask_from_first_match ? match : first;
        const int words = table_.PatternWords(*it, rule.pattern);
        MaskWords(framed_, start, words);
        MaskWords(text, start, words);
    }
}

}  // namespace lorvane
