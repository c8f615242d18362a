#include "dict/default_body_dictionary.h"

#include "text/cp1251_literal.h"

namespace lorvane {

void ApplyDateConditionEdit(DefaultBodyRule& rule, const DateConditionEdit& edit) {
    rule.check_before = edit.check_before ? 1 : 0;
    rule.before_date = edit.before_date;
    rule.check_after = edit.check_after ? 1 : 0;
    rule.after_date = edit.after_date;
    rule.ranges = edit.ranges;
    rule.check_between = edit.check_between && !rule.ranges.empty() ? 1 : 0;
}

namespace {

CivilDate DayParts(const OleDate& date) {
    CivilDate civil;
    if (!date.ToCivil(civil)) {
        civil = {-1, -1, -1};
    }
    return civil;
}

int Sign(int difference) {
    return (difference > 0) - (difference < 0);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

int DefaultBodyDictionary::CompareDates(const OleDate& a, const OleDate& b) {
    const CivilDate x = DayParts(a);
    const CivilDate y = DayParts(b);
    if (x.year != y.year) {
        return Sign(x.year - y.year);
    }
    if (x.month != y.month) {
        return Sign(x.month - y.month);
    }
    return Sign(x.day - y.day);
}

std::string DefaultBodyDictionary::FindDefaultBody(std::string_view text,
                                                   const OleDate& date) const {
    for (const DefaultBodyRule& rule : records_) {
        // Every test needs both texts, so a rule that misses one can never apply.
        if (Contains(text, rule.replaced_body) && Contains(text, rule.doc_kind) &&
            DatesApply(rule, date)) {
            return rule.replacing_body;
        }
    }
    return {};
}

bool DefaultBodyDictionary::DatesApply(const DefaultBodyRule& rule, const OleDate& date) {
    if (rule.check_before != 0 && CompareDates(date, rule.before_date) == -1) {
        return true;
    }
    if (rule.check_after != 0 && CompareDates(date, rule.after_date) == 1) {
        return true;
    }
    if (rule.check_between != 0) {
        for (const DateRange& range : rule.ranges) {
            if (CompareDates(date, range.start) >= 0 && CompareDates(date, range.end) <= 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace lorvane
