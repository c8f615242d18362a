#pragma once

// Dates in a piece of a title, read with the formats of the date-formats dictionary. A format
// string only gives three widths (the first run of D, of M and of Y) and, through its month
// width, the separator; the characters between the runs are never read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/attribute_set.h"

namespace lorvane {

class DateFormatDictionary;

struct DateFormat {
    int day_width = 0;
    int month_width = 0;
    int year_width = 0;
    char separator = '.';  // a space when the month is written as a name (width 4)
    // " Г ", " Г. ", " ГОДА ": each year word the flags allow, framed by spaces, in that order.
    // Empty when no year word is needed.
    std::vector<std::string> year_word_patterns;

    static DateFormat From(std::string_view format, std::int32_t year_flags);
};

// Reads at most one date at the first digit of `text` and adds it. Returns how far the caller
// may skip (at least up to that first digit) to go on scanning.
std::size_t ParseDate(std::string_view text, const DateFormat& format, AttributeSet& set);
// The month (1 to 12) whose genitive name `text` begins with, and the name's length; 0 when none.
int MonthFromName(std::string_view text, std::size_t& length);
bool IsValidDate(int day, int month, int year);

class DateStage {
public:
    DateStage(const DateFormatDictionary& formats, bool require_ot);

    // Every format in dictionary order over the whole text. With `allow_ot` and the option that
    // requires it, a date is only read after " ОТ "; otherwise at every run of digits.
    void FindDates(std::string_view text, AttributeSet& set, bool allow_ot) const;

private:
    std::vector<DateFormat> formats_;
    bool require_ot_;
};

}  // namespace lorvane
