/*
 * Finds the bodies a text names and adds them to an AttributeSet, including bodies picked by dated
 * default rules. DefaultBodyRules numbers every distinct replaced-body and doc-kind text, builds a
 * texts_ searcher over them, and in Find returns the first rule, by record order, whose two texts
 * both occur and whose dates apply. BodyStage runs the table search for genitive or instrumental
 * forms. A matched row whose key normalises to "..." adds its genitive and is remembered, and
 * ResolveDatedForms later swaps each such body for the one its dated rules give on the set's first
 * date, or today.
 */
#include "recognize/body_stage.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/local_date.h"
#include "text/normalize.h"

namespace lorvane {

DefaultBodyRules::DefaultBodyRules(const DefaultBodyDictionary& default_bodies)
    : rules_(default_bodies.Records()) {
    std::map<std::string_view, std::uint32_t> numbers;
    std::vector<std::string_view> texts;
    // Gives each distinct text a number in first-seen order and grows rules_of_ alongside, so
    // rules_of_[n] lists the rules whose replaced body is text n; a text that serves as both body
    // and kind gets one number.
    const auto number_of = [&](std::string_view text) {
        const auto [it, added] = numbers.emplace(text, static_cast<std::uint32_t>(texts.size()));
        if (added) {
            texts.push_back(text);
            rules_of_.emplace_back();
        }
        return it->second;
    };
    for (std::size_t r = 0; r < rules_.size(); ++r) {
        const std::uint32_t replaced = number_of(rules_[r].replaced_body);
        rules_of_[replaced].push_back(static_cast<std::uint32_t>(r));
        kind_of_.push_back(number_of(rules_[r].doc_kind));
    }
    texts_.emplace(texts);
}

std::string DefaultBodyRules::Find(std::string_view text, const OleDate& date) {
    // binary_search below requires occurring_ sorted ascending.
    texts_->Occurring(text, marks_, occurring_);
    candidates_.clear();
    for (const std::uint32_t replaced : occurring_) {
        for (const std::uint32_t r : rules_of_[replaced]) {
            if (std::binary_search(occurring_.begin(), occurring_.end(), kind_of_[r])) {
                candidates_.push_back(r);
            }
        }
    }
    // Sorting rule indices makes the earliest record that applies win, whatever order the texts
    // were found in.
    std::sort(candidates_.begin(), candidates_.end());
    for (const std::uint32_t r : candidates_) {
        if (DefaultBodyDictionary::DatesApply(rules_[r], date)) {
            return rules_[r].replacing_body;
        }
    }
    return {};
}

BodyStage::BodyStage(const FormTable& bodies, const FormMatcher& matcher,
                     const DefaultBodyDictionary& default_bodies, TodayClock today,
                     DictionarySearch search)
    : search_(bodies, matcher), default_bodies_(default_bodies), today_(std::move(today)) {
    // An empty clock falls back to the local date.
    if (!today_) {
        today_ = CurrentLocalDate;
    }
    // Without the indexed rules, FindDefaultBody asks the dictionary directly.
    if (search.Indexes(default_bodies.Records().size())) {
        default_rules_.emplace(default_bodies);
    }
    const std::vector<DefaultBodyRule>& rules = default_bodies.Records();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        std::string replaced = NormalizedCopy(rules[r].replaced_body);
        // Only rules whose doc kind normalises to empty are keyed here, in record order, so
        // ResolveDatedForms takes the first record that applies.
        if (!replaced.empty() && NormalizedCopy(rules[r].doc_kind).empty()) {
            dated_rules_[std::move(replaced)].push_back(r);
        }
    }
}

const std::vector<std::size_t>* BodyStage::DatedRules(const FormEntry& row) const {
    // The cheap find("...") skips normalising most keys; the row qualifies only when its whole key
    // normalises to "...".
    if (dated_rules_.empty() || row.key.find("...") == std::string::npos ||
        NormalizedCopy(row.key) != "...") {
        return nullptr;
    }
    const auto it = dated_rules_.find(row.genitive);
    return it == dated_rules_.end() ? nullptr : &it->second;
}

void BodyStage::FindBodies(std::string& text, AttributeSet& set, BodyCase mode) {
    FormSearchRule rule{mode == BodyCase::kGenitive ? FormPattern::kGenitive
                                                    : FormPattern::kInstrumental};
    rule.mask_from_first_match = true;
    search_.Run(text, rule, matched_);
    for (const std::size_t row : matched_) {
        const FormEntry& entry = search_.Table().Row(row);
        if (const std::vector<std::size_t>* rules = DatedRules(entry)) {
            const std::size_t index = set.GetBodies().size();
            set.AddBody(entry.genitive);
            // The position is remembered only when AddBody actually grew the list, so each index
            // in dated_forms_ points at the body it added.
            if (set.GetBodies().size() > index) {
                dated_forms_.push_back({index, rules});
            }
        } else {
            set.AddBody(entry.key);
        }
    }
}

void BodyStage::FindDefaultBody(std::string_view head, AttributeSet& set) {
    const std::vector<OleDate>& dates = set.GetDates();
    // The set's first date, or today when it has none.
    const OleDate date = dates.empty() ? today_() : dates.front();
    const std::string body = default_rules_ ? default_rules_->Find(head, date)
                                            : default_bodies_.FindDefaultBody(head, date);
    if (!body.empty()) {
        set.AddBody(body);
    }
}

void BodyStage::ResolveDatedForms(AttributeSet& set) {
    if (dated_forms_.empty()) {
        return;
    }
    const std::vector<OleDate>& dates = set.GetDates();
    const OleDate date = dates.empty() ? today_() : dates.front();
    const std::vector<DefaultBodyRule>& rules = default_bodies_.Records();
    // From the last, so that a stand-in that is removed leaves the places of the others as
    // they were.
    for (auto form = dated_forms_.rbegin(); form != dated_forms_.rend(); ++form) {
        // Stays empty when no rule's dates apply, and is passed to ReplaceBody as it is.
        std::string_view body;
        for (const std::size_t r : *form->rules) {
            if (DefaultBodyDictionary::DatesApply(rules[r], date)) {
                body = rules[r].replacing_body;
                break;
            }
        }
        set.ReplaceBody(form->index, body);
    }
    // Cleared so the next text starts with no pending forms.
    dated_forms_.clear();
}

}  // namespace lorvane
