#include "recognize/combination_stage.h"

#include "dict/comb_doc_dict.h"

namespace lorvane {
namespace {

// The pattern may stand after the name's leading space and at most one more byte.
constexpr std::size_t kLastStart = 2;

}  // namespace

CombinationStage::CombinationStage(const CCombDocDict& combinations, bool ignore_quotes)
    : ignore_quotes_(ignore_quotes) {
    for (const CCombDocRec& record : combinations.Records()) {
        for (const CombPair& pair : record.Pairs()) {
            patterns_.push_back(
                {record.GetPhrase() + ' ' + pair.kind_in_text, pair.extracted_kind});
        }
    }
}

bool CombinationStage::Search(std::string_view name, AttributeSet& set) const {
    for (const Pattern& pattern : patterns_) {
        const std::size_t at = name.find(pattern.text);
        if (at != std::string_view::npos && at <= kLastStart) {
            set.SetCombinationKind(pattern.extracted_kind);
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
