#pragma once

// Correct records (.dcn): errors the user has marked as no error, for one document each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_kind.h"
#include "base/ole_date.h"
#include "dict/record_dictionary.h"

namespace lorvane {
class CorrectRecord {
public:
    CorrectRecord() = default;
    CorrectRecord(std::int32_t number_in_base, ErrorKind kind, std::string item,
                  const OleDate& error_date)
        : number_in_base_(number_in_base),
          kind_(kind),
          item_(std::move(item)),
          error_date_(error_date) {}

    std::int32_t NumberInBase() const { return number_in_base_; }
    // The kind of the excused error; a value the program does not know is kept as read.
    ErrorKind Kind() const { return kind_; }
    // The kind, body or number of the error; empty for date errors.
    const std::string& Item() const { return item_; }
    // The date of a date error; for other kinds only when the error was found.
    const OleDate& ErrorDate() const { return error_date_; }

    // The error as the window and the report describe it; empty for kinds without a text.
    std::string GetDescription() const;

    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const CorrectRecord&, const CorrectRecord&) = default;

private:
    std::int32_t number_in_base_ = 0;
    ErrorKind kind_ = ErrorKind::MissingKind;
    std::string item_;
    OleDate error_date_;
};

class CorrectRecordList : public RecordDictionary<CorrectRecord> {
public:
    CorrectRecordList() : RecordDictionary<CorrectRecord>(kCorrectRecordsSlot) {}

    // Appends without merging: the same error marked twice gives two records.
    void AddRecord(std::int32_t number_in_base, ErrorKind kind, std::string item,
                   const OleDate& error_date);

    std::optional<std::string> BuildTextReport() override;

    // One row per record: number in base, kind, item, error date.
    std::vector<TextRow> ToTextRows() const override;
    void FromTextRows(const std::vector<TextRow>& rows) override;
};

}  // namespace lorvane
