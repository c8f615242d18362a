/*
 * Checks OleDate day numbers, where day 0 is the OLE epoch and each hour adds 1/24, and checks
 * which calendar inputs are accepted. It also checks the day.month.year text that Format gives for
 * valid, null, impossible and out-of-range dates.
 */
#include "base/ole_date.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(OleDate, DayNumbersFollowTheOleConvention) {
    EXPECT_DOUBLE_EQ(OleDate::FromDateTime(1899, 12, 30).value, 0.0);
    EXPECT_DOUBLE_EQ(OleDate::FromDateTime(1900, 1, 1).value, 2.0);
    EXPECT_DOUBLE_EQ(OleDate::FromDateTime(2002, 2, 14).value, 37301.0);
    EXPECT_DOUBLE_EQ(OleDate::FromDateTime(2002, 2, 14, 12).value, 37301.5);
    // Before day 0 the time of day still counts forward: 29.12.1899 06:00 is -1.25.
    EXPECT_DOUBLE_EQ(OleDate::FromDateTime(1899, 12, 29, 6).value, -1.25);
}

// Years 100 through 9999 are accepted. A month, a day or a leap day that does not exist is
// rejected.
TEST(OleDate, ImpossibleDatesAreInvalidWithDayNumberZero) {
    const int cases[][3] = {{2002, 13, 1}, {2002, 0, 1}, {2001, 2, 29}, {2002, 4, 31},
                            {99, 1, 1},    {10000, 1, 1}, {2002, 1, 0}};
    for (const auto& c : cases) {
        const OleDate date = OleDate::FromDateTime(c[0], c[1], c[2]);
        EXPECT_EQ(date.status, OleDate::kInvalid) << c[0] << "-" << c[1] << "-" << c[2];
        EXPECT_EQ(date.value, 0.0);
        EXPECT_EQ(date.Format(), "Invalid DateTime");
    }
    EXPECT_TRUE(OleDate::FromDateTime(2000, 2, 29).IsValid());
    EXPECT_TRUE(OleDate::FromDateTime(100, 1, 1).IsValid());
}

TEST(OleDate, FormatsDayMonthYear) {
    EXPECT_EQ(OleDate::FromDateTime(2002, 2, 14, 10, 3, 2).Format(), "14.02.2002");
    EXPECT_EQ(OleDate::FromDateTime(1899, 12, 29, 23, 59, 59).Format(), "29.12.1899");
    EXPECT_EQ(OleDate::FromDateTime(100, 1, 1, 10, 3, 2).Format(), "01.01.100");
    EXPECT_EQ(OleDate::Null().Format(), "");
    // The date is marked valid, but its day number lies beyond what Format can show, so Format
    // still reports it as invalid.
    EXPECT_EQ((OleDate{OleDate::kValid, 1e12}).Format(), "Invalid DateTime");
}

}  // namespace
}  // namespace lorvane
