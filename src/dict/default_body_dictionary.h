#pragma once

// Default issuing bodies (.ddo): rules that name the issuing body of a document whose title names
// a certain body (in the genitive) and kind, when the document's date meets the rule's condition.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/record_dictionary.h"

namespace lorvane {
// What the date-condition window sets on OK. `ranges` are the ranges left in its list, in list
// order, so removing one there (or all) is simply leaving it out.
struct DateConditionEdit {
    bool check_before = false;
    OleDate before_date;
    bool check_after = false;
    OleDate after_date;
    bool check_between = false;
    std::vector<DateRange> ranges;
};

// Takes over the edited condition; "between" stays off when no range is left.
void ApplyDateConditionEdit(DefaultBodyRule& rule, const DateConditionEdit& edit);

class DefaultBodyDictionary : public RecordDictionary<DefaultBodyRule> {
public:
    DefaultBodyDictionary() : RecordDictionary<DefaultBodyRule>(kDefaultBodiesSlot) {}

    // The replacing body of the first rule whose before, after or between test (tried in that
    // order) accepts `date` while `text` contains both its replaced body and its kind; empty when
    // no rule applies. Containment is a case-sensitive substring test; empty is always contained.
    std::string FindDefaultBody(std::string_view text, const OleDate& date) const;
    // Whether the before, after or between test of `rule` accepts `date`.
    static bool DatesApply(const DefaultBodyRule& rule, const OleDate& date);

    // 1 when a is on a later calendar day than b, -1 when earlier, 0 on the same day. A date that
    // is not valid has -1 for its year, month and day, so it is earlier than any valid date.
    static int CompareDates(const OleDate& a, const OleDate& b);
};

}  // namespace lorvane
