#include "dict/date_format_dictionary.h"

#include "text/cp1251_literal.h"

namespace lorvane {

std::vector<std::string> YearWordsOf(std::int32_t flags) {
    std::vector<std::string> words;
    if (flags & kYearWordG) {
        words.emplace_back("Г"_cp);
    }
    if (flags & kYearWordGDot) {
        words.emplace_back("Г."_cp);
    }
    if (flags & kYearWordGoda) {
        words.emplace_back("ГОДА"_cp);
    }
    return words;
}

void DateFormatRecord::Serialize(DictionaryArchive& archive) {
    archive.Serialize(format_);
    archive.Serialize(year_flags_);
}

bool DateFormatDictionary::AddFormat(std::string_view format) {
    if (format.empty()) {
        return false;
    }
    for (const DateFormatRecord& record : records_) {
        if (record.GetFormat() == format) {
            return false;
        }
    }
    records_.emplace_back(std::string(format));
    return true;
}

std::vector<TextRow> DateFormatDictionary::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const DateFormatRecord& record : records_) {
        rows.push_back({record.GetFormat(), IntField(record.GetYearFlags())});
    }
    return rows;
}

void DateFormatDictionary::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<DateFormatRecord> records;
    records.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() > 2) {
            throw TextFormError(
                i, "a date format has two fields, found " + std::to_string(rows[i].size()));
        }
        records.emplace_back(FieldAt(rows[i], 0), ParseIntField(FieldAt(rows[i], 1), i));
    }
    records_ = std::move(records);
}

}  // namespace lorvane
