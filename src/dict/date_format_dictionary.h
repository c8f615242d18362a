#pragma once

// Date formats (.ddt): the formats in which a title may write a date, with the year words that
// may follow it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/record_dictionary.h"

namespace lorvane {
class DateFormatDictionary : public RecordDictionary<DateFormatRecord> {
public:
    DateFormatDictionary() : RecordDictionary<DateFormatRecord>(kDateFormatsSlot) {}

    // Appends a format with no year word; false for an empty format or one already listed.
    bool AddFormat(std::string_view format);
};

}  // namespace lorvane
