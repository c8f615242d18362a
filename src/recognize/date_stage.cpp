/*
 * Reads day-month-year dates out of title text using the widths that a DateFormat takes from each
 * dictionary format string. DateStage builds one DateFormat per dictionary record, and FindDates
 * hands each of them every start point in the text: either each place after " ОТ " or each digit.
 * ParseDate walks through the day, a separator, the month, a separator and the year, checks the
 * result with IsValidDate, may demand a year word after it, and adds the date to the AttributeSet.
 * Its return value tells the caller how far to skip.
 */
#include "recognize/date_stage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "dict/date_format_dictionary.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// Month names in calendar order, so index plus one is the month number; MonthFromName takes the
// first one the text starts with.
constexpr std::array<std::string_view, 12> kMonthNames{
    "ЯНВАРЯ"_cp, "ФЕВРАЛЯ"_cp, "МАРТА"_cp,    "АПРЕЛЯ"_cp,  "МАЯ"_cp,    "ИЮНЯ"_cp,
    "ИЮЛЯ"_cp,   "АВГУСТА"_cp, "СЕНТЯБРЯ"_cp, "ОКТЯБРЯ"_cp, "НОЯБРЯ"_cp, "ДЕКАБРЯ"_cp,
};
// February has 28 days here; IsValidDate admits the 29th only in a leap year.
constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::string_view kOt = " ОТ "_cp;

// A date needs at least a day, a month and a year with their separators.
constexpr std::size_t kShortestDate = 5;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks the C library skips before a number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Only the first run of `letter` counts: for "DD.MM.YYYY" and 'Y' the run starts at 6 and ends at
// 10, giving 4. A letter absent from the format gives 0.
int RunLength(std::string_view format, char letter) {
    const std::size_t start = format.find(letter);
    if (start == std::string_view::npos) {
        return 0;
    }
    std::size_t end = start;
    while (end < format.size() && format[end] == letter) {
        ++end;
    }
    return static_cast<int>(end - start);
}

// The decimal integer written at `at`: blanks skipped, an optional sign, 0 when there are no
// digits. Titles never hold numbers beyond 32 bits; longer ones saturate.
int IntegerAt(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::int64_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        // Each step caps the value at one past INT_MAX, so the 64-bit product never overflows;
        // "99999999999" then clamps to INT_MAX, while "-2147483648" keeps INT_MIN.
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), kLimit + 1);
        ++at;
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<std::int64_t>(value, -kLimit - 1, kLimit));
}

// Length of the digit run from `at`; 0 when `at` is past the end or not on a digit.
std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - at;
}

}  // namespace

DateFormat DateFormat::From(std::string_view format, std::int32_t year_flags) {
    DateFormat result;
    result.day_width = RunLength(format, 'D');
    result.month_width = RunLength(format, 'M');
    result.year_width = RunLength(format, 'Y');
    // A month of width 4 is read as a name followed by a space; numeric months are followed by a
    // dot.
    result.separator = result.month_width == 4 ? ' ' : '.';
    for (const std::string& word : YearWordsOf(year_flags)) {
        result.year_word_patterns.push_back(' ' + word + ' ');
    }
    return result;
}

int MonthFromName(std::string_view text, std::size_t& length) {
    for (std::size_t month = 0; month < kMonthNames.size(); ++month) {
        if (text.starts_with(kMonthNames[month])) {
            length = kMonthNames[month].size();
            return static_cast<int>(month) + 1;
        }
    }
    length = 0;
    return 0;
}

bool IsValidDate(int day, int month, int year) {
    if (year <= 0 || month < 1 || month > 12 || day <= 0) {
        return false;
    }
    if (day <= kDaysInMonth[static_cast<std::size_t>(month - 1)]) {
        return true;
    }
    // Gregorian rule: 2000 is leap (divisible by 400) and 1900 is not (divisible by 100 only), so
    // 29.02.1900 fails.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && day == 29 && leap;
}

std::size_t ParseDate(std::string_view text, const DateFormat& format, AttributeSet& set) {
    // Too short to hold a date, so the caller skips the whole text.
    if (text.size() < kShortestDate) {
        return text.size();
    }
    const auto is_separator = [&](std::size_t at) {
        return at < text.size() && text[at] == format.separator;
    };
    // Steps past a day or month of width 1 (one or two digits) or 2; false when no separator
    // follows where the width says.
    const auto pass_number = [&](int width, std::size_t& at) {
        // Width 1 tries one digit, then two: for "5.03.2020" the dot at 1 moves `at` to 2, and for
        // "15.03.2020" the dot at 2 moves it to 3. Any width other than 1 or 2 leaves `at` where
        // it is and succeeds.
        if (width == 1) {
            if (is_separator(at + 1)) {
                at += 2;
            } else if (is_separator(at + 2)) {
                at += 3;
            } else {
                return false;
            }
        } else if (width == 2) {
            if (!is_separator(at + 2)) {
                return false;
            }
            at += 3;
        }
        return true;
    };

    std::size_t i = 0;
    while (i < text.size() && !IsDigit(text[i])) {
        ++i;
    }
    const int day = IntegerAt(text, i);
    if (!pass_number(format.day_width, i)) {
        return i;
    }

    std::size_t name_length = 0;
    const int month =
        format.month_width == 4 ? MonthFromName(text.substr(i), name_length) : IntegerAt(text, i);
    // A missing month name, or a number outside 1 to 12, ends the attempt at the month's start.
    if (month < 1 || month > 12) {
        return i;
    }
    if (format.month_width == 4) {
        if (!is_separator(i + name_length)) {
            return i;
        }
        i += name_length + 1;
    } else if (!pass_number(format.month_width, i)) {
        return i;
    }

    const std::size_t digits = DigitsFrom(text, i);
    // Fewer digits than the year width means the caller skips past them. Extra digits are accepted
    // and are all read as the year.
    if (digits < static_cast<std::size_t>(format.year_width)) {
        return i + digits;
    }
    const int year = IntegerAt(text, i);
    if (!IsValidDate(day, month, year)) {
        return i;
    }
    // When no year word is required, the date ends right after the year digits.
    if (format.year_word_patterns.empty()) {
        set.AddDate(day, month, year);
        return i + digits;
    }
    const std::string_view rest = text.substr(i);
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) {
        return i;
    }
    // A pattern starts with a space and `space` is the first one of `rest`: the first occurrence
    // of a pattern is at `space` exactly when `rest` holds it there, which needs no search of the
    // rest of a long title.
    for (const std::string& pattern : format.year_word_patterns) {
        if (rest.substr(space).starts_with(pattern)) {
            set.AddDate(day, month, year);
            return i + pattern.size();
        }
    }
    return i;
}

DateStage::DateStage(const DateFormatDictionary& formats, bool require_ot)
    : require_ot_(require_ot) {
    for (const DateFormatRecord& record : formats.Records()) {
        formats_.push_back(DateFormat::From(record.format, record.year_flags));
    }
}

void DateStage::FindDates(std::string_view text, AttributeSet& set, bool allow_ot) const {
    for (const DateFormat& format : formats_) {
        // This path runs only when both the caller and the stage option ask for it. Each search
        // for " ОТ " resumes after what ParseDate consumed. Because " ОТ " holds no digit, the
        // skip is at least its length, so the loop moves on.
        if (allow_ot && require_ot_) {
            std::size_t at = 0;
            while (at < text.size()) {
                const std::size_t ot = text.find(kOt, at);
                if (ot == std::string_view::npos) {
                    break;
                }
                at = ot + ParseDate(text.substr(ot), format, set);
            }
            continue;
        }
        // ParseDate starts at the digit itself and may return 0. Skipping the digit run that
        // follows, then the loop's ++at, keeps the scan moving forward.
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (IsDigit(text[at])) {
                at += ParseDate(text.substr(at), format, set);
                at += DigitsFrom(text, at);
            }
        }
    }
}

}  // namespace lorvane
