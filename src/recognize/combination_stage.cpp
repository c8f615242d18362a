#include "recognize/combination_stage.h"

#include <algorithm>

#include "dict/kind_combination_dictionary.h"

namespace lorvane {
namespace {

// The pattern may stand after the name's leading space and at most one more byte.
constexpr std::size_t kLastStart = 2;

}  // namespace

CombinationStage::CombinationStage(const KindCombinationDictionary& combinations,
                                   bool ignore_quotes, DictionarySearch search)
    : ignore_quotes_(ignore_quotes) {
    for (const KindCombination& record : combinations.Records()) {
        for (const CombPair& pair : record.pairs) {
            patterns_.push_back({record.phrase + ' ' + pair.kind_in_text, pair.extracted_kind});
        }
    }
    if (search.Indexes(patterns_.size())) {
        std::vector<std::string_view> texts;
        for (const Pattern& pattern : patterns_) {
            texts.push_back(pattern.text);
        }
        index_.emplace(texts, 0);
    }
}

// The first occurrence of a pattern begins at most at kLastStart exactly when the pattern occurs
// at one of the first positions, so only those need comparing, and only for the patterns whose
// first word stands there.
bool CombinationStage::Search(std::string_view name, AttributeSet& set) {
    if (!index_) {
        for (const Pattern& pattern : patterns_) {
            const std::size_t at = name.find(pattern.text);
            if (at != std::string_view::npos && at <= kLastStart) {
                set.SetCombinationKind(pattern.extracted_kind);
                return true;
            }
        }
        return false;
    }
    // A pattern can stand at a position only when its first word does.
    candidates_.clear();
    std::size_t buckets = 0;
    for (std::size_t at = 0; at <= kLastStart && at < name.size(); ++at) {
        const auto found = index_->PatternsAt(name, at);
        for (const std::uint32_t k : found) {
            candidates_.push_back({k, at});
        }
        buckets += found.empty() ? 0 : 1;
    }
    if (buckets > 1) {
        std::sort(candidates_.begin(), candidates_.end());
    }
    for (const auto& [k, at] : candidates_) {
        if (name.substr(at).starts_with(patterns_[k].text)) {
            set.SetCombinationKind(patterns_[k].extracted_kind);
            return true;
        }
    }
    return false;
}

void CombinationStage::FindCombinationKind(std::string_view name, AttributeSet& set) {
    if (Search(name, set) || !ignore_quotes_ || name.size() <= 4) {
        return;
    }
    unquoted_.clear();
    for (const char c : name) {
        if (c != '"') {
            unquoted_ += c;
        }
    }
    Search(unquoted_, set);
}

}  // namespace lorvane
