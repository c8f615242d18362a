/*
 * Implements the out-of-line RecordFormat specialisations. For each record kind, Serialize visits
 * the fields in one fixed order and either reads or writes each one, as the archive decides; ToRow
 * lays out the same fields as text and FromRow takes them back by position. The anonymous helpers
 * share the common work: a group of case forms always fills kCaseCount fields, and a flag or date
 * field that is empty reads as 0 or a default OleDate instead of being parsed. Lists inside a
 * record go through SerializeList in binary and become trailing fixed-width groups in text,
 * counted with GroupCount.
 */
#include "dict/record_format.h"

#include <string>

namespace lorvane {
namespace {

// Appends every form from 1 to kCaseCount, empty ones included, so each group has a fixed width;
// ReadRow depends on that width to find where each alias starts.
void AppendCaseForms(const CaseForms& cases, TextRow& row) {
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        row.push_back(cases.GetForm(number));
    }
}

// The six fields from `first` on, missing ones empty.
CaseForms CaseFormsAt(const TextRow& row, std::size_t first) {
    CaseForms cases;
    // Case number n comes from field first + n - 1; with six cases and first = 6, the forms come
    // from fields 6 through 11.
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        cases.SetForm(FieldAt(row, first + static_cast<std::size_t>(number - 1)), number);
    }
    return cases;
}

// An empty field gives 0 rather than being parsed; any other text goes to ParseIntField along with
// the row index.
std::int32_t FlagAt(const TextRow& row, std::size_t index, std::size_t row_index) {
    const std::string& field = FieldAt(row, index);
    return field.empty() ? 0 : ParseIntField(field, row_index);
}

// An empty field gives a default-constructed OleDate; only non-empty text is parsed.
OleDate DateAt(const TextRow& row, std::size_t index, std::size_t row_index) {
    const std::string& field = FieldAt(row, index);
    return field.empty() ? OleDate{} : ParseDateField(field, row_index);
}

}  // namespace

// Only rows with more than one field are refused; a row with no fields still passes through
// FieldAt.
std::string RecordFormat<std::string>::FromRow(const TextRow& row, std::size_t row_index) {
    if (row.size() > 1) {
        throw TextFormError(row_index,
                            "an entry is one field, found " + std::to_string(row.size()));
    }
    return FieldAt(row, 0);
}

void RecordFormat<CaseForms>::Serialize(DictionaryArchive& archive, CaseForms& cases) {
    // One loop serves both directions: the forms are read or written in the order 1 to kCaseCount,
    // and the file layout depends on that order.
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        if (archive.IsLoading()) {
            cases.SetForm(archive.ReadString(), number);
        } else {
            archive.WriteString(cases.GetForm(number));
        }
    }
}

TextRow RecordFormat<CaseForms>::ToRow(const CaseForms& cases) {
    TextRow row;
    row.reserve(CaseForms::kCaseCount);
    AppendCaseForms(cases, row);
    return row;
}

// No field is parsed, so the row index is not needed; fields after the sixth are ignored.
CaseForms RecordFormat<CaseForms>::FromRow(const TextRow& row, std::size_t /*row_index*/) {
    return CaseFormsAt(row, 0);
}

void InflectedNameFormat::Serialize(DictionaryArchive& archive, InflectedNameRecord& record) {
    RecordFormat<CaseForms>::Serialize(archive, record.cases);
    // An empty alias list is written as -1; SerializeList reads any count of 0 or less as empty.
    SerializeList(archive, record.aliases, -1);
}

TextRow InflectedNameFormat::ToRow(const InflectedNameRecord& record) {
    TextRow row;
    // Room for the main group plus one group per alias: with two aliases that is 6 × 3 = 18
    // fields.
    row.reserve(CaseForms::kCaseCount * (1 + record.aliases.size()));
    AppendCaseForms(record.cases, row);
    for (const CaseForms& alias : record.aliases) {
        AppendCaseForms(alias, row);
    }
    return row;
}

void InflectedNameFormat::ReadRow(const TextRow& row, InflectedNameRecord& record) {
    constexpr std::size_t kWidth = CaseForms::kCaseCount;
    record.cases = CaseFormsAt(row, 0);
    // Counts the alias groups that follow the main name's first kCaseCount fields; alias i then
    // starts at field 6 × (i + 1), so at 6 and then 12.
    const std::size_t count = GroupCount(row, kWidth, kWidth);
    // Cleared first so aliases the record already held do not survive next to the ones read from
    // the row.
    record.aliases.clear();
    record.aliases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        record.aliases.push_back(CaseFormsAt(row, kWidth * (i + 1)));
    }
}

// The binary order puts the ranges between the dates and the flags, while the text form puts them
// last; each order must stay as it is for existing files and rows to read back.
void RecordFormat<DefaultBodyRule>::Serialize(DictionaryArchive& archive, DefaultBodyRule& rule) {
    archive.Serialize(rule.replaced_body);
    archive.Serialize(rule.replacing_body);
    archive.Serialize(rule.doc_kind);
    archive.Serialize(rule.before_date);
    archive.Serialize(rule.after_date);
    SerializeList(archive, rule.ranges, -1);
    archive.Serialize(rule.check_before);
    archive.Serialize(rule.check_after);
    archive.Serialize(rule.check_between);
}

namespace {

// Three names, two dates and three flags; the ranges start at field 8.
constexpr std::size_t kRuleFixedFields = 8;

}  // namespace

TextRow RecordFormat<DefaultBodyRule>::ToRow(const DefaultBodyRule& rule) {
    TextRow row = {
        rule.replaced_body,          rule.replacing_body,         rule.doc_kind,
        DateField(rule.before_date), DateField(rule.after_date),  IntField(rule.check_before),
        IntField(rule.check_after),  IntField(rule.check_between)};
    for (const DateRange& range : rule.ranges) {
        row.push_back(DateField(range.start));
        row.push_back(DateField(range.end));
    }
    return row;
}

DefaultBodyRule RecordFormat<DefaultBodyRule>::FromRow(const TextRow& row, std::size_t row_index) {
    DefaultBodyRule rule;
    rule.replaced_body = FieldAt(row, 0);
    rule.replacing_body = FieldAt(row, 1);
    rule.doc_kind = FieldAt(row, 2);
    rule.before_date = DateAt(row, 3, row_index);
    rule.after_date = DateAt(row, 4, row_index);
    rule.check_before = FlagAt(row, 5, row_index);
    rule.check_after = FlagAt(row, 6, row_index);
    rule.check_between = FlagAt(row, 7, row_index);
    // Each range takes two fields after the fixed ones: a rule with two ranges is written as
    // twelve fields, with its ranges at 8–9 and 10–11.
    const std::size_t count = GroupCount(row, kRuleFixedFields, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kRuleFixedFields + 2 * i;
        rule.ranges.push_back({DateAt(row, at, row_index), DateAt(row, at + 1, row_index)});
    }
    return rule;
}

void RecordFormat<KindCombination>::Serialize(DictionaryArchive& archive, KindCombination& record) {
    archive.Serialize(record.phrase);
    // An empty pair list is written as 0 here, not -1 as for aliases and ranges.
    SerializeList(archive, record.pairs, 0);
}

TextRow RecordFormat<KindCombination>::ToRow(const KindCombination& record) {
    TextRow row{record.phrase};
    for (const CombPair& pair : record.pairs) {
        row.push_back(pair.kind_in_text);
        row.push_back(pair.extracted_kind);
    }
    return row;
}

KindCombination RecordFormat<KindCombination>::FromRow(const TextRow& row,
                                                       std::size_t /*row_index*/) {
    KindCombination record{FieldAt(row, 0), {}};
    // Pair j comes from fields 1 + 2j and 2 + 2j, so from 1–2 and then 3–4; unlike AddPair, no
    // duplicate check is made.
    for (std::size_t j = 0; j < GroupCount(row, 1, 2); ++j) {
        record.pairs.push_back({FieldAt(row, 1 + 2 * j), FieldAt(row, 2 + 2 * j)});
    }
    return record;
}

void RecordFormat<CorrectRecord>::Serialize(DictionaryArchive& archive, CorrectRecord& record) {
    archive.Serialize(record.number_in_base);
    // The enum goes through an int32 copy because Serialize works on an int32; when loading, the
    // value read is cast back whatever it is, and when saving it is written unchanged.
    auto kind = static_cast<std::int32_t>(record.kind);
    archive.Serialize(kind);
    record.kind = static_cast<ErrorKind>(kind);
    archive.Serialize(record.item);
    archive.Serialize(record.error_date);
}

TextRow RecordFormat<CorrectRecord>::ToRow(const CorrectRecord& record) {
    return {IntField(record.number_in_base), IntField(static_cast<std::int32_t>(record.kind)),
            record.item, DateField(record.error_date)};
}

// Each of the four fields is parsed as it stands, with no empty-means-zero rule as in FlagAt and
// DateAt.
CorrectRecord RecordFormat<CorrectRecord>::FromRow(const TextRow& row, std::size_t row_index) {
    if (row.size() > 4) {
        throw TextFormError(
            row_index, "a correct record has four fields, found " + std::to_string(row.size()));
    }
    return {ParseIntField(FieldAt(row, 0), row_index),
            static_cast<ErrorKind>(ParseIntField(FieldAt(row, 1), row_index)), FieldAt(row, 2),
            ParseDateField(FieldAt(row, 3), row_index)};
}

void RecordFormat<DateFormatRecord>::Serialize(DictionaryArchive& archive,
                                               DateFormatRecord& record) {
    archive.Serialize(record.format);
    archive.Serialize(record.year_flags);
}

TextRow RecordFormat<DateFormatRecord>::ToRow(const DateFormatRecord& record) {
    return {record.format, IntField(record.year_flags)};
}

DateFormatRecord RecordFormat<DateFormatRecord>::FromRow(const TextRow& row,
                                                         std::size_t row_index) {
    // Rows longer than two fields are refused; the flags field is always parsed.
    if (row.size() > 2) {
        throw TextFormError(row_index,
                            "a date format has two fields, found " + std::to_string(row.size()));
    }
    return {FieldAt(row, 0), ParseIntField(FieldAt(row, 1), row_index)};
}

void RecordFormat<BracketPhrase>::Serialize(DictionaryArchive& archive, BracketPhrase& record) {
    archive.Serialize(record.phrase);
    archive.Serialize(record.year_flags);
    SerializeList(archive, record.date_formats, 0);
}

TextRow RecordFormat<BracketPhrase>::ToRow(const BracketPhrase& record) {
    TextRow row{record.phrase, IntField(record.year_flags)};
    // Every date format takes one field after the phrase and the flags, with no upper limit.
    row.insert(row.end(), record.date_formats.begin(), record.date_formats.end());
    return row;
}

BracketPhrase RecordFormat<BracketPhrase>::FromRow(const TextRow& row, std::size_t row_index) {
    BracketPhrase record;
    record.phrase = FieldAt(row, 0);
    record.year_flags = ParseIntField(FieldAt(row, 1), row_index);
    // Checked because row.begin() + 2 would lie beyond the end of a row with fewer than two
    // fields.
    if (row.size() > 2) {
        record.date_formats.assign(row.begin() + 2, row.end());
    }
    return record;
}

}  // namespace lorvane
