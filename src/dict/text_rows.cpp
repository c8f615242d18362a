/*
 * Converts whole numbers and OleDate values to text fields and back. A field written by DateField
 * is read by ParseDateField to the same status and the same bits. DateField prefers a readable
 * calendar form and keeps it only when parsing it yields the identical day number; otherwise it
 * writes "status:number" with the shortest exact double, or a NaN's raw bits. ParseDateField tries
 * the keywords, then the calendar forms, then "status:number", and throws TextFormError for
 * anything else.
 */
#include "dict/text_rows.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <optional>

namespace lorvane {

std::string IntField(std::int32_t value) { return std::to_string(value); }

std::int32_t ParseIntField(std::string_view field, std::size_t row) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars takes no sign '+' or leading blanks; the end check refuses trailing text such as
    // "12a", and a value beyond int32 fails with result_out_of_range.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
        throw TextFormError(row, "not a whole number: \"" + std::string(field) + "\"");
    }
    return value;
}

namespace {

std::string ExactNumber(double value) {
    if (std::isnan(value)) {
        // "nan" would lose the sign and payload bits that a damaged file may hold.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char hex[24];
        // "0x" and 16 hex digits give 18 characters, the length ParseDateField looks for.
        std::snprintf(hex, sizeof hex, "0x%016llX", static_cast<unsigned long long>(bits));
        return hex;
    }
    char buffer[64];
    // With no format given, to_chars writes the shortest text that parses back to exactly this
    // double; 64 bytes hold any such text.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

// Compares bits, so -0.0 and 0.0 differ and NaNs compare by payload.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string CalendarForm(const OleDate& date, bool with_time) {
    CivilDate civil;
    if (!date.ToCivil(civil)) {
        return {};
    }
    // The part of the day ignores the sign: -1.25 gives 1 - 1.25 = 0.25, as does 1.25.
    const double fraction = date.value >= 0 ? date.value - static_cast<long long>(date.value)
                                            : static_cast<long long>(date.value) - date.value;
    // Rounded to the nearest second: 0.419 gives 36201.6 + 0.5, so 36202 seconds, printed as
    // 10:03:22.
    const long seconds = static_cast<long>(fraction * 86400.0 + 0.5);
    char buffer[48];
    if (with_time) {
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02ld:%02ld:%02ld", civil.day,
                      civil.month, civil.year, seconds / 3600, seconds / 60 % 60, seconds % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", civil.day, civil.month, civil.year);
    }
    return buffer;
}

std::optional<OleDate> ParseCalendarForm(std::string_view field) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::string text(field);
    int consumed = 0;
    // %n stores how many characters were read; comparing it with the size refuses trailing text.
    // The form with time is tried first.
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%n", &day, &month, &year, &hour, &minute,
                    &second, &consumed) == 6 &&
        consumed == static_cast<int>(text.size())) {
        return OleDate::FromDateTime(year, month, day, hour, minute, second);
    }
    // Reset so a count left by the first attempt is not taken as the count of the second.
    consumed = 0;
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d%n", &day, &month, &year, &consumed) == 3 &&
        consumed == static_cast<int>(text.size())) {
        return OleDate::FromDateTime(year, month, day);
    }
    return std::nullopt;
}

}  // namespace

std::string DateField(const OleDate& date) {
    // Only a positive zero gets a keyword, so a -0.0 day number keeps its sign through the
    // "status:number" form.
    if (date.value == 0.0 && !std::signbit(date.value)) {
        if (date.status == OleDate::kNull) {
            return "null";
        }
        if (date.status == OleDate::kInvalid) {
            return "invalid";
        }
    }
    if (date.status == OleDate::kValid) {
        // The date-only form comes first, so a whole day prints without a time; a date carrying
        // 10:03:02 needs the second form.
        for (bool with_time : {false, true}) {
            const std::string text = CalendarForm(date, with_time);
            const std::optional<OleDate> back = text.empty() ? std::nullopt
                                                             : ParseCalendarForm(text);
            // Rebuilding from day, month, year and time may not give the same bits; only an exact
            // match is written in calendar form.
            if (back && back->IsValid() && SameBits(back->value, date.value)) {
                return text;
            }
        }
    }
    // For example status 0 with 37301.419 gives "0:37301.419".
    return std::to_string(date.status) + ":" + ExactNumber(date.value);
}

OleDate ParseDateField(std::string_view field, std::size_t row) {
    if (field == "null") {
        return OleDate::Null();
    }
    if (field == "invalid") {
        return OleDate::Invalid();
    }
    // A calendar text that builds an invalid date, such as "31.02.2002", is not taken and goes on
    // to the checks below.
    if (const std::optional<OleDate> calendar = ParseCalendarForm(field);
        calendar && calendar->IsValid()) {
        return *calendar;
    }
    const std::size_t colon = field.find(':');
    // The colon must come before any dot, so "14.02.2002 10:03" is not read as "status:number"; a
    // field with no dot passes, since npos exceeds any position.
    if (colon != std::string_view::npos && field.find('.') > colon) {
        OleDate date;
        date.status = ParseIntField(field.substr(0, colon), row);
        const std::string_view number = field.substr(colon + 1);
        if (number.size() == 18 && number.starts_with("0x")) {
            std::uint64_t bits = 0;
            const auto [end, error] =
                std::from_chars(number.data() + 2, number.data() + number.size(), bits, 16);
            if (error == std::errc() && end == number.data() + number.size()) {
                std::memcpy(&date.value, &bits, sizeof bits);
                return date;
            }
        }
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), date.value);
        if (!number.empty() && error == std::errc() && end == number.data() + number.size()) {
            return date;
        }
    }
    throw TextFormError(row, "not a date: \"" + std::string(field) + "\"");
}

}  // namespace lorvane
