#pragma once

// The kinds of error a check finds. They live below the dictionaries because the correct
// records (.dcn) store the kind of each excused error.

#include <cstddef>
#include <cstdint>

namespace lorvane {

// The values are stored in the correct records and index the statistics counters: never
// renumber them. A kind read from a file may hold any other int32 value and is kept as it is.
enum class ErrorKind : std::int32_t {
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

// One of the twelve kinds above, rather than a value from a file the program does not know.
constexpr bool IsKnownErrorKind(ErrorKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    return value >= 0 && value < kErrorKindCount;
}

// The position of a known kind in per-kind counters and tables.
constexpr std::size_t Index(ErrorKind kind) {
    return static_cast<std::size_t>(kind);
}

// The kind at a position of such a table (0 .. kErrorKindCount - 1).
constexpr ErrorKind KindAt(int index) {
    return static_cast<ErrorKind>(index);
}

constexpr bool IsDateError(ErrorKind kind) {
    return kind == ErrorKind::MissingDate || kind == ErrorKind::ExtraDate;
}

}  // namespace lorvane
