#pragma once

#include <cstdint>

namespace lorvane {

// The twelve kinds of error; the values index the statistics counters.
enum ErrorKind : std::int32_t {
    MissingKind = 0,
    ExtraKind = 1,
    MissingBody = 2,
    ExtraBody = 3,
    MissingDate = 4,
    ExtraDate = 5,
    MissingNumber = 6,
    ExtraNumber = 7,
    MissingCombinationKind = 8,
    UnknownKind = 9,
    UnknownBody = 10,
    SuspiciousNumber = 11,
};

inline constexpr int kErrorKindCount = 12;

inline bool IsDateError(std::int32_t kind) { return kind == MissingDate || kind == ExtraDate; }

}  // namespace lorvane
