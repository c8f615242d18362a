#pragma once

// Rows of text fields: the form in which lorvane-dict prints a dictionary and reads it back.
// Fields are code page 1251 texts; numbers and dates have the field forms below.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date.h"

namespace lorvane {

using TextRow = std::vector<std::string>;

class TextFormError : public std::runtime_error {
public:
    TextFormError(std::size_t row, const std::string& what, std::size_t column = 0)
        : std::runtime_error(what), row_(row), column_(column) {}
    std::size_t Row() const { return row_; }
    // The character from 1 where the fault is, or 0 when it concerns a whole field or row.
    std::size_t Column() const { return column_; }

private:
    std::size_t row_;
    std::size_t column_;
};

std::string IntField(std::int32_t value);
// A decimal int32; throws TextFormError for the row otherwise.
std::int32_t ParseIntField(std::string_view field, std::size_t row);

// A date as "14.02.2002" or "14.02.2002 10:03:02" when that gives back exactly the same day
// number, "null" or "invalid" for those with the day number 0, and otherwise "status:number"
// with the exact day number (for example "0:37301.419" or "1:-3"; a NaN as its bits,
// "0:0x7FF8000000000001").
std::string DateField(const OleDate& date);
OleDate ParseDateField(std::string_view field, std::size_t row);

// The field at `index`, or an empty text when the row is shorter (spreadsheets drop trailing
// empty cells).
inline const std::string& FieldAt(const TextRow& row, std::size_t index) {
    static const std::string kEmpty;
    return index < row.size() ? row[index] : kEmpty;
}

// Number of groups of `width` fields after the first `fixed` fields of a row.
inline std::size_t GroupCount(const TextRow& row, std::size_t fixed, std::size_t width) {
    return row.size() <= fixed ? 0 : (row.size() - fixed + width - 1) / width;
}

}  // namespace lorvane
