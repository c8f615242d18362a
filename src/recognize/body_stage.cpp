#include "recognize/body_stage.h"

#include <utility>

#include "check/compare_attributes.h"
#include "dict/default_organ_dict.h"

namespace lorvane {

BodyStage::BodyStage(const FormTable& bodies, const FormMatcher& matcher,
                     const CDefaultOrganDict& default_bodies, TodayClock today)
    : search_(bodies, matcher), default_bodies_(default_bodies), today_(std::move(today)) {
    if (!today_) {
        today_ = CurrentLocalDate;
    }
}

void BodyStage::FindBodies(std::string& text, AttributeSet& set, BodyCase mode) {
    FormSearchRule rule{mode == BodyCase::kGenitive ? FormPattern::kGenitive
                                                    : FormPattern::kInstrumental};
    rule.mask_from_first_match = true;
    search_.Run(text, rule, matched_);
    for (const std::size_t row : matched_) {
        set.AddBody(search_.Table().Row(row).key);
    }
}

void BodyStage::FindDefaultBody(std::string_view head, AttributeSet& set) const {
    const std::vector<OleDate>& dates = set.GetDates();
    const OleDate date = dates.empty() ? today_() : dates.front();
    const std::string body = default_bodies_.FindDefaultOrgan(head, date);
    if (!body.empty()) {
        set.AddBody(body);
    }
}

}  // namespace lorvane
