#pragma once

// Correct records (.dcn): errors the user has marked as no error, for one document each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_kind.h"
#include "dict/record_dictionary.h"

namespace lorvane {
class CorrectRecordList : public RecordDictionary<CorrectRecord> {
public:
    CorrectRecordList() : RecordDictionary<CorrectRecord>(kCorrectRecordsSlot) {}

    // Appends without merging: the same error marked twice gives two records.
    void AddRecord(std::int32_t number_in_base, ErrorKind kind, std::string item,
                   const OleDate& error_date);

    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
