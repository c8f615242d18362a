/*
 * Runs the kind search in the case the caller names and reports each matched row's key. It also
 * tests a tail for accepting words, either by plain search or through a SubstringIndex.
 */
#include "recognize/kind_stage.h"

#include "dict/word_lists.h"

namespace lorvane {

void KindStage::FindKinds(std::string& text, AttributeSet& set, KindCase mode) {
    // Kinds are masked from the pattern's first occurrence; only the quoted case lets a double
    // quote end a match.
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

bool ContainsAcceptingWord(std::string_view tail, const AcceptingWordList& accepting_words) {
    for (const std::string& word : accepting_words.Records()) {
        if (!IsBlankForm(word) && tail.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

AcceptingWords::AcceptingWords(const AcceptingWordList& accepting_words, DictionarySearch search)
    : accepting_words_(accepting_words) {
    // The threshold is compared with the count of all entries, blank ones included, while only
    // non-blank entries go into the index.
    if (search.Indexes(accepting_words.Records().size())) {
        std::vector<std::string_view> words;
        for (const std::string& word : accepting_words.Records()) {
            if (!IsBlankForm(word)) {
                words.push_back(word);
            }
        }
        index_.emplace(words);
    }
}

bool AcceptingWords::In(std::string_view tail) const {
    // Without an index, each non-blank entry is searched in the tail in turn, stopping at the
    // first one found.
    return index_ ? index_->Any(tail) : ContainsAcceptingWord(tail, accepting_words_);
}

}  // namespace lorvane
