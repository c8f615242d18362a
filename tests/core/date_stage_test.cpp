#include "recognize/date_stage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "dict/date_format_dictionary.h"
#include "recognizer_fixture.h"

namespace lorvane {
namespace {

using testing::Describe;
using testing::W;

struct DateCase {
    std::vector<DateFormatRecord> formats;
    bool require_ot;
    bool allow_ot;
    std::string_view text;  // UTF-8
    std::string_view expected;
};

std::string FindDatesIn(const DateCase& c) {
    DateFormatDictionary formats;
    for (const DateFormatRecord& format : c.formats) {
        formats.Add(format);
    }
    AttributeSet set;
    DateStage(formats, c.require_ot).FindDates(W(c.text), set, c.allow_ot);
    return Describe(set);
}

TEST(DateStage, ReadsTheShapesItsFormatsDescribe) {
    const DateFormatRecord dd_mm_yyyy{"DD.MM.YYYY"};
    const DateFormatRecord dd_mm_yy{"DD.MM.YY"};
    const DateFormatRecord d_m_yyyy{"D.M.YYYY"};
    const DateFormatRecord month_name{"D MMMM YYYY"};
    const DateFormatRecord month_name_goda{"D MMMM YYYY", kYearWordGoda};
    const DateFormatRecord month_name_g{"D MMMM YYYY", kYearWordG | kYearWordGDot};
    const DateCase cases[] = {
        {{dd_mm_yyyy}, false, true, " ОТ 01.02.2002 N 12 ", "dates: 01.02.2002"},
        {{dd_mm_yyyy}, true, true, " ОТ 01.02.2002 N 12 ", "dates: 01.02.2002"},
        // The year width is a minimum.
        {{dd_mm_yyyy}, false, true, "01.02.02", ""},
        {{dd_mm_yy}, false, true, "01.02.2002", "dates: 01.02.2002"},
        {{d_m_yyyy}, false, true, "1.2.2002", "dates: 01.02.2002"},
        {{d_m_yyyy}, false, true, "01.02.2002", "dates: 01.02.2002"},
        {{month_name}, false, true, "1 ФЕВРАЛЯ 2002", "dates: 01.02.2002"},
        {{month_name}, false, true, "15 ФЕВРАЛЯ 2002", "dates: 15.02.2002"},
        {{month_name}, false, true, "15 ФЕВ 2002", ""},
        {{month_name_goda}, false, true, "15 ФЕВРАЛЯ 2002 ГОДА ", "dates: 15.02.2002"},
        {{month_name_goda}, false, true, "15 ФЕВРАЛЯ 2002 ", ""},
        // The year word has to follow the year; at the very end it needs its closing space.
        {{month_name_g}, false, true, " 12 МАЯ 2002 Г. N 5 ", "dates: 12.05.2002"},
        {{month_name_g}, false, true, " 12 МАЯ 2002 N 5 ", ""},
        {{month_name_g}, false, true, " 12 МАЯ 2002 Г.", ""},
        {{dd_mm_yyyy}, false, true, "31.04.2002", ""},
        {{dd_mm_yyyy}, false, true, "29.02.2000", "dates: 29.02.2000"},
        {{dd_mm_yyyy}, false, true, "29.02.1900", ""},
        // Tested as the year 96, counted from 1900 only when added.
        {{dd_mm_yy}, false, true, "29.02.96", "dates: 29.02.1996"},
        // Years 101 to 1910 pass the date test but are refused when added.
        {{dd_mm_yyyy}, false, true, "01.02.1905", ""},
        {{dd_mm_yyyy}, true, true, "N 12 01.02.2002", ""},
        {{dd_mm_yyyy}, true, true, "N 12 ОТ 01.02.2002", "dates: 01.02.2002"},
        // The attempt after " ОТ " starts at the 5 and fails; no further " ОТ " follows.
        {{dd_mm_yyyy}, true, true, " ОТ ИМЕНИ N 5 01.02.2002", ""},
        // Without the flag the option does not apply.
        {{dd_mm_yyyy}, true, false, "N 12 01.02.2002", "dates: 01.02.2002"},
        {{dd_mm_yyyy}, false, true, "1.2.", ""},
        {{}, false, true, "01.02.2002", ""},
        // A run of digits that fails is skipped whole: the 23 of 123 starts nothing.
        {{dd_mm_yyyy}, false, true, "123.01.2002", ""},
        {{dd_mm_yyyy}, false, true, "01.02.2002 И 03.04.2005", "dates: 01.02.2002, 03.04.2005"},
        // Every format runs over the whole text, in dictionary order; repeats are kept.
        {{dd_mm_yy, d_m_yyyy},
         false,
         true,
         "3.4.2005 И 01.02.2002",
         "dates: 01.02.2002, 03.04.2005, 01.02.2002"},
        {{dd_mm_yyyy}, true, true, " ОТ 01.02.2002 ОТ 03.04.2005", "dates: 01.02.2002, 03.04.2005"},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(FindDatesIn(c), c.expected) << c.text;
    }
}

TEST(DateStage, ParseDateTellsHowFarToSkip) {
    struct Case {
        std::string_view format;
        std::int32_t flags;
        std::string_view text;
        std::size_t skip;
    };
    const Case cases[] = {
        {"DD.MM.YYYY", 0, "AB", 2},               // shorter than 5 bytes
        {"DD.MM.YYYY", 0, "X 01.02.2002 Y", 12},  // past the year
        {"DD.MM.YYYY", 0, "X 1.02.2002", 2},      // no separator after two digits: the day's start
        {"DD.MM.YYYY", 0, "01.13.2002", 3},       // bad month: where the month starts
        {"DD.MM.YYYY", 0, "01.02.20", 8},         // year too short: past its digits
        {"DD.MM.YYYY", 0, "31.04.2002", 6},       // no such day: where the year starts
        // From the year's start: the year word's length and 2, not past the year word.
        {"D MMMM YYYY", kYearWordGDot, "1 МАЯ 2002 Г. ", 10},
        {"D MMMM YYYY", kYearWordGDot, "1 МАЯ 2002", 6},  // no space after the year
    };
    for (const Case& c : cases) {
        AttributeSet set;
        EXPECT_EQ(ParseDate(W(c.text), DateFormat::From(c.format, c.flags), set), c.skip)
            << c.format << " " << c.text;
    }
}

TEST(DateStage, FormatWidthsAndMonthNames) {
    const DateFormat numeric = DateFormat::From("DD.MM.YYYY", 0);
    EXPECT_EQ((std::vector<int>{numeric.day_width, numeric.month_width, numeric.year_width}),
              (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(numeric.separator, '.');
    const DateFormat named = DateFormat::From("D MMMM YYYY", kYearWordG | kYearWordGoda);
    EXPECT_EQ((std::vector<int>{named.day_width, named.month_width, named.year_width}),
              (std::vector<int>{1, 4, 4}));
    EXPECT_EQ(named.separator, ' ');
    EXPECT_EQ(named.year_word_patterns, (std::vector<std::string>{W(" Г "), W(" ГОДА ")}));
    // Only the first run of a letter counts.
    const DateFormat odd = DateFormat::From("D.DD.M.YYY", 0);
    EXPECT_EQ((std::vector<int>{odd.day_width, odd.month_width, odd.year_width}),
              (std::vector<int>{1, 1, 3}));

    std::size_t length = 99;
    EXPECT_EQ(MonthFromName(W("ДЕКАБРЯ 2002"), length), 12);
    EXPECT_EQ(length, W("ДЕКАБРЯ").size());
    EXPECT_EQ(MonthFromName(W("МАЯ"), length), 5);
    EXPECT_EQ(MonthFromName(W("МАЙ"), length), 0);
    EXPECT_EQ(length, 0u);
}

TEST(DateStage, IsValidDate) {
    struct Case {
        int day, month, year;
        bool valid;
    };
    const Case cases[] = {
        {31, 1, 2002, true}, {31, 4, 2002, false}, {29, 2, 2000, true},  {29, 2, 1900, false},
        {29, 2, 96, true},   {29, 2, 2001, false}, {30, 2, 2000, false}, {0, 1, 2002, false},
        {1, 0, 2002, false}, {1, 13, 2002, false}, {1, 1, 0, false},     {1, 1, -5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidDate(c.day, c.month, c.year), c.valid)
            << c.day << "." << c.month << "." << c.year;
    }
}

}  // namespace
}  // namespace lorvane
