#pragma once

// A date as the dictionary files and the attribute sets hold it: a status and a day number that
// counts days since midnight of 30 December 1899, its fraction being the time of day.

#include <cstdint>
#include <string>

namespace lorvane {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct OleDate {
    enum Status : std::int32_t { kValid = 0, kInvalid = 1, kNull = 2 };

    std::int32_t status = kValid;
    double value = 0.0;

    // Year 100 to 9999, month 1 to 12, a day the month has, a time of day within 24 hours;
    // anything else gives an invalid date with the day number 0.
    static OleDate FromDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                int second = 0);
    static OleDate Invalid() { return {kInvalid, 0.0}; }
    static OleDate Null() { return {kNull, 0.0}; }

    bool IsValid() const { return status == kValid; }
    // The calendar day of a valid date whose day number is in range.
    bool ToCivil(CivilDate& out) const;
    // "%d.%m.%Y" (14.02.2002); "Invalid DateTime" for an invalid date, empty for a null one.
    std::string Format() const;

    friend bool operator==(const OleDate&, const OleDate&) = default;
};

// Days in a month of the proleptic Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace lorvane
