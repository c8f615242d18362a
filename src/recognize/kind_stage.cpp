#include "recognize/kind_stage.h"

#include <algorithm>
#include <utility>

#include "dict/word_list_dict.h"

namespace lorvane {

void KindStage::FindKinds(std::string& text, AttributeSet& set, KindCase mode) {
    FormSearchRule rule{FormPattern::kNominative};
    switch (mode) {
        case KindCase::kNominative:
            break;
        case KindCase::kInstrumental:
            rule.pattern = FormPattern::kInstrumental;
            break;
        case KindCase::kQuotedInstrumental:
            rule.pattern = FormPattern::kQuotedInstrumental;
            rule.quote_may_follow = true;
            break;
    }
    search_.Run(text, rule, matched_);
    for (const std::size_t row : matched_) {
        set.AddKind(search_.Table().Row(row).key);
    }
}

bool ContainsAcceptingWord(std::string_view tail, const CAcceptWordDict& accepting_words) {
    for (const std::string& word : accepting_words.Records()) {
        if (!IsBlankForm(word) && tail.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

AcceptingWords::AcceptingWords(const CAcceptWordDict& accepting_words, bool indexed)
    : accepting_words_(accepting_words), indexed_(indexed) {
    if (!indexed_) {
        return;
    }
    std::vector<std::pair<std::uint32_t, std::string_view>> keyed;
    for (const std::string& word : accepting_words.Records()) {
        if (IsBlankForm(word)) {
            continue;
        }
        if (word.size() == 1) {
            single_.set(static_cast<unsigned char>(word[0]));
            continue;
        }
        const auto pair = static_cast<std::uint32_t>(PairOf(word[0], word[1]));
        pairs_.set(pair);
        keyed.emplace_back(pair, word);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [pair, word] : keyed) {
        pair_keys_.push_back(pair);
        pair_words_.emplace_back(word);
    }
}

bool AcceptingWords::In(std::string_view tail) const {
    if (!indexed_) {
        return ContainsAcceptingWord(tail, accepting_words_);
    }
    for (std::size_t at = 0; at < tail.size(); ++at) {
        if (single_.test(static_cast<unsigned char>(tail[at]))) {
            return true;
        }
        if (at + 1 == tail.size()) {
            break;
        }
        const std::size_t pair = PairOf(tail[at], tail[at + 1]);
        if (!pairs_.test(pair)) {
            continue;
        }
        const auto first = std::lower_bound(pair_keys_.begin(), pair_keys_.end(), pair);
        for (auto it = first; it != pair_keys_.end() && *it == pair; ++it) {
            if (tail.substr(at).starts_with(
                    pair_words_[static_cast<std::size_t>(it - pair_keys_.begin())])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace lorvane
