#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/error_kind.h"
#include "base/ole_date.h"
#include "check/attribute_snapshot.h"
#include "check/record_location.h"

namespace lorvane {

struct ErrorEntry {
    std::string FileName;
    // Snapshots of both sets as they were when the error was found; errors of one document
    // share them.
    AttributeSnapshot RecordAttributes;
    AttributeSnapshot TitleAttributes;
    ErrorKind Kind = ErrorKind::MissingKind;
    std::int32_t NumberInBase = 0;
    std::string Message;
    std::string Item;
    OleDate ErrorDate;
    std::int32_t RepeatCount = 0;
    // Where the record stands in its export, for showing it whole; shared by the errors of
    // one document, empty for errors added outside a check run.
    std::shared_ptr<const RecordLocation> Location;
};

struct CheckStatistics {
    std::array<std::int32_t, kErrorKindCount> Counts{};
    std::vector<std::string> CheckedFiles;
    // The name each checked file's errors carry (code page 1251): the file name, with its last
    // folders when another checked file has the same name.
    std::vector<std::string> CheckedFileNames;

    std::int32_t Total() const {
        std::int32_t total = 0;
        for (std::int32_t count : Counts) {
            total += count;
        }
        return total;
    }
};

}  // namespace lorvane
