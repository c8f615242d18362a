#include "dict/date_format_dictionary.h"

namespace lorvane {

bool DateFormatDictionary::AddFormat(std::string_view format) {
    if (format.empty()) {
        return false;
    }
    for (const DateFormatRecord& record : records_) {
        if (record.format == format) {
            return false;
        }
    }
    records_.push_back({.format = std::string(format)});
    return true;
}

}  // namespace lorvane
