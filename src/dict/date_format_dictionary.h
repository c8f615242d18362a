#pragma once

// Date formats (.ddt) and the year-word flags they share with the phrases checked in brackets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/record_dictionary.h"

namespace lorvane {
// Forms of the year word allowed after a date; 0 means the year word is not defined.
enum YearWordFlag : std::int32_t {
    kYearWordG = 1,     // "Г"
    kYearWordGDot = 2,  // "Г."
    kYearWordGoda = 4,  // "ГОДА"
};

// "Г", "Г." and "ГОДА", in this order, for the bits set.
std::vector<std::string> YearWordsOf(std::int32_t flags);

class DateFormatRecord {
public:
    DateFormatRecord() = default;
    explicit DateFormatRecord(std::string format, std::int32_t year_flags = 0)
        : format_(std::move(format)), year_flags_(year_flags) {}

    const std::string& GetFormat() const { return format_; }
    void SetFormat(std::string format) { format_ = std::move(format); }
    std::int32_t GetYearFlags() const { return year_flags_; }
    void SetYearFlags(std::int32_t flags) { year_flags_ = flags; }
    std::vector<std::string> GetYearWords() const { return YearWordsOf(year_flags_); }

    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const DateFormatRecord&, const DateFormatRecord&) = default;

private:
    std::string format_;
    std::int32_t year_flags_ = 0;
};

class DateFormatDictionary : public RecordDictionary<DateFormatRecord> {
public:
    DateFormatDictionary() : RecordDictionary<DateFormatRecord>(kDateFormatsSlot) {}

    // Appends a format with no year word; false for an empty format or one already listed.
    bool AddFormat(std::string_view format);

    // One row per record: format, year-word flags.
    std::vector<TextRow> ToTextRows() const override;
    void FromTextRows(const std::vector<TextRow>& rows) override;
};

}  // namespace lorvane
