#include "dict/default_body_dictionary.h"

#include "text/cp1251_literal.h"

namespace lorvane {

void DefaultBodyRule::Serialize(DictionaryArchive& archive) {
    archive.Serialize(replaced_body);
    archive.Serialize(replacing_body);
    archive.Serialize(doc_kind);
    archive.Serialize(before_date);
    archive.Serialize(after_date);
    SerializeList(archive, ranges, -1);
    archive.Serialize(check_before);
    archive.Serialize(check_after);
    archive.Serialize(check_between);
}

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

namespace {

std::int32_t FlagAt(const TextRow& row, std::size_t index, std::size_t row_number) {
    const std::string& field = FieldAt(row, index);
    return field.empty() ? 0 : ParseIntField(field, row_number);
}

OleDate DateAt(const TextRow& row, std::size_t index, std::size_t row_number) {
    const std::string& field = FieldAt(row, index);
    return field.empty() ? OleDate{} : ParseDateField(field, row_number);
}

constexpr std::size_t kFixedFields = 8;

}  // namespace

std::vector<TextRow> DefaultBodyDictionary::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const DefaultBodyRule& rule : records_) {
        TextRow row = {
            rule.replaced_body,          rule.replacing_body,         rule.doc_kind,
            DateField(rule.before_date), DateField(rule.after_date),  IntField(rule.check_before),
            IntField(rule.check_after),  IntField(rule.check_between)};
        for (const DateRange& range : rule.ranges) {
            row.push_back(DateField(range.start));
            row.push_back(DateField(range.end));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void DefaultBodyDictionary::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<DefaultBodyRule> rules;
    rules.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TextRow& row = rows[r];
        DefaultBodyRule rule;
        rule.replaced_body = FieldAt(row, 0);
        rule.replacing_body = FieldAt(row, 1);
        rule.doc_kind = FieldAt(row, 2);
        rule.before_date = DateAt(row, 3, r);
        rule.after_date = DateAt(row, 4, r);
        rule.check_before = FlagAt(row, 5, r);
        rule.check_after = FlagAt(row, 6, r);
        rule.check_between = FlagAt(row, 7, r);
        const std::size_t count = GroupCount(row, kFixedFields, 2);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = kFixedFields + 2 * i;
            rule.ranges.push_back({DateAt(row, at, r), DateAt(row, at + 1, r)});
        }
        rules.push_back(std::move(rule));
    }
    records_ = std::move(rules);
}

}  // namespace lorvane
