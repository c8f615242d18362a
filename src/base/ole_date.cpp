#include "base/ole_date.h"

#include <cmath>
#include <cstdio>

namespace lorvane {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1 March of year 0 (proleptic Gregorian); from Howard Hinnant's civil calendar.
constexpr long long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400) + (m <= 2);
    return {y, m, d};
}

// Day 0 of the day numbers, 30 December 1899, counted from the Unix epoch. Constant-initialised,
// so that dates built by other files' static initialisers do not see it still zero.
constexpr long long kEpochOffset = DaysFromCivil(1899, 12, 30);

constexpr double kMaxDayNumber = 2958465.0;   // 31 December 9999
constexpr double kMinDayNumber = -657434.0;   // 1 January 100

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

OleDate OleDate::FromDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return Invalid();
    }
    const long long days = DaysFromCivil(year, month, day) - kEpochOffset;
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day 0 the fraction still counts forward in time, so it is subtracted.
    return {kValid, static_cast<double>(days) + (days >= 0 ? time : -time)};
}

bool OleDate::ToCivil(CivilDate& out) const {
    if (status != kValid || !(value >= kMinDayNumber - 1 && value <= kMaxDayNumber + 1)) {
        return false;
    }
    // Round to the nearest second first, so that 23:59:59.9 does not fall to the day before.
    const double half_second = 0.5 / 86400.0;
    const double nudged = value + (value > 0 ? half_second : -half_second);
    out = CivilFromDays(static_cast<long long>(std::trunc(nudged)) + kEpochOffset);
    return true;
}

std::string OleDate::Format() const {
    if (status == kNull) {
        return {};
    }
    CivilDate civil;
    if (!ToCivil(civil)) {
        return "Invalid DateTime";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%d", civil.day, civil.month, civil.year);
    return buffer;
}

}  // namespace lorvane
