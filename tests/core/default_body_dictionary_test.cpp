/*
 * Tests DefaultBodyDictionary. CompareDates orders dates by calendar day only. FindDefaultBody
 * returns the replacing body of the first rule whose body and kind appear in the text and whose
 * enabled date conditions hold. ApplyDateConditionEdit copies dialog state into a rule. The file
 * tests check the binary layout, loading a cut file, and the text-row round trip. Rules are built
 * with the Rule and Day helpers and checked either through the fixture's Find or through the saved
 * bytes.
 */
#include "dict/default_body_dictionary.h"

#include <gtest/gtest.h>

#include "core/case_records.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::Int32Bytes;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::StringBytes;
using testing::TempDir;
using testing::WriteBytes;

// Builds a date at midnight unless an hour is given, so tests can show that the time of day is
// ignored.
OleDate Day(int year, int month, int day, int hour = 0) {
    return OleDate::FromDateTime(year, month, day, hour);
}

// Each case shows the result as -1, 0 or 1. Invalid and null dates compare equal to each other and
// below any valid day. A valid value of 1e12, which is beyond any calendar day, also compares
// below 1 January 2000.
TEST(CompareDates, ComparesCalendarDaysOnly) {
    struct Case {
        OleDate a;
        OleDate b;
        int result;
    };
    const Case cases[] = {
        {Day(2000, 1, 1, 23), Day(2000, 1, 1, 0), 0},
        {Day(2000, 1, 2), Day(2000, 1, 1, 23), 1},
        {Day(1999, 12, 31, 23), Day(2000, 1, 1), -1},
        {Day(2000, 2, 1), Day(2000, 1, 31), 1},
        {Day(2001, 1, 1), Day(2000, 12, 31), 1},
        {Day(1850, 6, 1, 12), Day(1850, 6, 1, 1), 0},  // negative day numbers
        {OleDate::Invalid(), Day(100, 1, 1), -1},
        {Day(100, 1, 1), OleDate::Null(), 1},
        {OleDate::Null(), OleDate::Invalid(), 0},
        {OleDate{OleDate::kValid, 1e12}, Day(2000, 1, 1), -1},  // beyond any calendar day
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultBodyDictionary::CompareDates(c.a, c.b), c.result)
            << c.a.value << " vs " << c.b.value;
    }
}

// Sets only the three strings, so all date flags, dates and ranges keep their defaults and every
// condition is off.
DefaultBodyRule Rule(std::string_view replaced, std::string_view kind, std::string_view replacing) {
    DefaultBodyRule rule;
    rule.replaced_body = replaced;
    rule.doc_kind = kind;
    rule.replacing_body = replacing;
    return rule;
}

class FindDefaultBodyTest : public ::testing::Test {
protected:
    // The default text contains both the kind and the body that most rules here look for.
    std::string Find(const OleDate& date, std::string_view text = "ПРИКАЗ МИНФИНА"_cp) const {
        return dict_.FindDefaultBody(text, date);
    }
    DefaultBodyDictionary dict_;
};

// Before and after are strict by calendar day: the rule's own day fails both, even at 23:00 for
// after. An invalid date counts as earliest, so it passes before, while a null date fails after.
TEST_F(FindDefaultBodyTest, BeforeAndAfterExcludeTheirOwnDay) {
    DefaultBodyRule before = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "BEFORE");
    before.check_before = 1;
    before.before_date = Day(2000, 1, 1);
    dict_.Add(before);
    EXPECT_EQ(Find(Day(1999, 12, 31, 23)), "BEFORE");
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
    EXPECT_EQ(Find(OleDate::Invalid()), "BEFORE");  // a date that is not valid is earliest

    dict_.Clear();
    DefaultBodyRule after = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "AFTER");
    after.check_after = 5;  // any value but 0 is on
    after.after_date = Day(2000, 1, 1);
    dict_.Add(after);
    EXPECT_EQ(Find(Day(2000, 1, 2)), "AFTER");
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
    EXPECT_EQ(Find(Day(2000, 1, 1, 23)), "");
    EXPECT_EQ(Find(OleDate::Null()), "");
}

// No date is earlier than an invalid before_date, so even the year 100 fails.
TEST_F(FindDefaultBodyTest, InvalidRuleDateNeverPassesBeforeTest) {
    DefaultBodyRule rule = Rule("", "", "X");
    rule.check_before = 1;
    rule.before_date = OleDate::Invalid();
    dict_.Add(rule);
    EXPECT_EQ(Find(Day(100, 1, 1)), "");
}

// Each range includes both of its end days, and a date inside any one range is enough.
TEST_F(FindDefaultBodyTest, RangesIncludeBothEndsAndAnyRangeMayMatch) {
    DefaultBodyRule rule = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "BETWEEN");
    rule.check_between = 1;
    rule.ranges = {{Day(1990, 1, 1), Day(1990, 12, 31)},
                   {Day(1995, 5, 1), Day(1995, 5, 2)},
                   {Day(2000, 1, 1), Day(2000, 1, 31)}};
    dict_.Add(rule);
    for (const OleDate& inside :
         {Day(2000, 1, 1), Day(2000, 1, 31, 23), Day(2000, 1, 15), Day(1990, 6, 1)}) {
        EXPECT_EQ(Find(inside), "BETWEEN") << inside.value;
    }
    for (const OleDate& outside : {Day(1999, 12, 31), Day(2000, 2, 1), Day(1995, 5, 3)}) {
        EXPECT_EQ(Find(outside), "") << outside.value;
    }

    // With check_between off and no other condition on, the rule no longer gives a result.
    dict_.GetAt(0).check_between = 0;
    EXPECT_EQ(Find(Day(2000, 1, 15)), "");
}

// An enabled between condition with no ranges can never be met.
TEST_F(FindDefaultBodyTest, BetweenWithoutRangesNeverApplies) {
    DefaultBodyRule rule = Rule("", "", "X");
    rule.check_between = 1;
    dict_.Add(rule);
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
}

// Body and kind are matched as case-sensitive substrings anywhere in the text. Clearing a field
// lets it match any text, and once both are cleared even the empty text matches.
TEST_F(FindDefaultBodyTest, TextMustContainBodyAndKindCaseSensitively) {
    DefaultBodyRule rule = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "MATCH");
    rule.check_after = 1;
    rule.after_date = Day(1900, 1, 1);
    dict_.Add(rule);
    const OleDate date = Day(2000, 1, 1);
    EXPECT_EQ(Find(date, "ПОСТАНОВЛЕНИЕ И ПРИКАЗ МИНФИНА РФ"_cp), "MATCH");
    EXPECT_EQ(Find(date, "ПРИКАЗ МИНЮСТА"_cp), "");
    EXPECT_EQ(Find(date, "РАСПОРЯЖЕНИЕ МИНФИНА"_cp), "");
    EXPECT_EQ(Find(date, "приказ минфина"_cp), "");

    dict_.GetAt(0).doc_kind.clear();
    EXPECT_EQ(Find(date, "РАСПОРЯЖЕНИЕ МИНФИНА"_cp), "MATCH");
    dict_.GetAt(0).replaced_body.clear();
    EXPECT_EQ(Find(date, ""), "MATCH");
}

// UNMET fails its date test and is skipped. For 2000, FIRST matches through its range. For 2002,
// FIRST's range fails, so SECOND applies, needing only the kind and a date before 2100.
TEST_F(FindDefaultBodyTest, FirstApplyingRuleWins) {
    DefaultBodyRule unmet = Rule("", "", "UNMET");
    unmet.check_before = 1;
    unmet.before_date = Day(1900, 1, 1);
    DefaultBodyRule first = Rule("МИНФИНА"_cp, "", "FIRST");
    first.check_between = 1;
    first.ranges = {{Day(1999, 1, 1), Day(2001, 1, 1)}};
    DefaultBodyRule second = Rule("", "ПРИКАЗ"_cp, "SECOND");
    second.check_before = 1;
    second.before_date = Day(2100, 1, 1);
    dict_.Add(unmet);
    dict_.Add(first);
    dict_.Add(second);
    EXPECT_EQ(Find(Day(2000, 1, 1)), "FIRST");
    EXPECT_EQ(Find(Day(2002, 1, 1)), "SECOND");
}

// The edit sets the flags to 1 or 0 and copies both dates whether or not their boxes are ticked,
// along with the ranges. replaced_body is left alone.
TEST(ApplyDateConditionEdit, TakesFlagsDatesAndRemainingRanges) {
    DefaultBodyRule rule;
    rule.replaced_body = "KEPT";
    rule.check_between = 1;
    rule.ranges = {{Day(2000, 1, 1), Day(2000, 2, 1)}, {Day(2001, 1, 1), Day(2001, 2, 1)}};

    DateConditionEdit edit;
    edit.check_before = true;
    edit.before_date = Day(2010, 1, 1);
    edit.after_date = Day(1990, 1, 1);  // taken over even with its box cleared
    edit.check_between = true;
    edit.ranges = {rule.ranges[1]};
    ApplyDateConditionEdit(rule, edit);
    EXPECT_EQ(rule.replaced_body, "KEPT");
    EXPECT_EQ(rule.check_before, 1);
    EXPECT_EQ(rule.before_date, Day(2010, 1, 1));
    EXPECT_EQ(rule.check_after, 0);
    EXPECT_EQ(rule.after_date, Day(1990, 1, 1));
    EXPECT_EQ(rule.check_between, 1);
    EXPECT_EQ(rule.ranges, edit.ranges);

    // An empty range list clears check_between even though the edit still has it ticked.
    edit.ranges.clear();
    ApplyDateConditionEdit(rule, edit);
    EXPECT_EQ(rule.check_between, 0);
    EXPECT_TRUE(rule.ranges.empty());
}

std::string DateBytes(const OleDate& date) {
    DictionaryArchive archive;
    archive.WriteDate(date);
    return archive.Bytes();
}

// Each rule is written as replaced, replacing and kind strings, then the before and after dates.
// Next comes the range count, or -1 when there are no ranges, then each range's start and end.
// Last come check_before, check_after and check_between as int32.
TEST(DefaultBodyDictionaryFile, RuleLayoutWithoutRangesWritesMinusOne) {
    TempDir dir;
    DefaultBodyDictionary dict;
    DefaultBodyRule plain = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "МИНИСТЕРСТВО"_cp);
    plain.before_date = Day(2000, 1, 1);
    plain.after_date = OleDate::Null();
    plain.check_before = 1;
    plain.check_between = 1;  // kept as it is even without a range
    DefaultBodyRule ranged = Rule("A", "", "B");
    ranged.ranges = {{Day(2000, 1, 1), Day(2000, 1, 31)}};
    dict.Add(plain);
    dict.Add(ranged);
    dict.SetPath(dir.File("d.ddo"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));

    const std::string expected =
        Int32Bytes(2) + StringBytes(plain.replaced_body) + StringBytes("МИНИСТЕРСТВО"_cp) +
        StringBytes("ПРИКАЗ"_cp) + DateBytes(Day(2000, 1, 1)) + DateBytes(OleDate::Null()) +
        Int32Bytes(-1) + Int32Bytes(1) + Int32Bytes(0) + Int32Bytes(1) + StringBytes("A") +
        StringBytes("B") + StringBytes("") + DateBytes(OleDate{}) + DateBytes(OleDate{}) +
        Int32Bytes(1) + DateBytes(Day(2000, 1, 1)) + DateBytes(Day(2000, 1, 31)) + Int32Bytes(0) +
        Int32Bytes(0) + Int32Bytes(0);
    EXPECT_EQ(ReadBytes(dict.GetPath()), expected);

    // A range count of 0 reads like -1; a cut inside the second rule keeps the first.
    std::string zero = expected;
    zero.replace(zero.find(Int32Bytes(-1)), 4, Int32Bytes(0));
    WriteBytes(dict.GetPath(), zero.substr(0, zero.size() - 3));
    DefaultBodyDictionary loaded;
    loaded.SetPath(dict.GetPath());
    RecordingPrompts loading;
    EXPECT_TRUE(LoadOrWarn(loaded, loading));
    EXPECT_EQ(loading.Heads(),
              std::vector<std::string>{std::string(
                  "Ошибка операции ввода/вывода словаря принявших органов по умолчанию!"_cp)});
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetAt(0), plain);
}

TEST(DefaultBodyDictionaryTextRows, RoundTripGivesIdenticalFile) {
    TempDir dir;
    DefaultBodyDictionary original;
    // The tab inside a string, the negative flag, the invalid date with a negative value and the
    // null range start test that the text form loses nothing.
    DefaultBodyRule rule = Rule("A\tB", "", "C");
    rule.before_date = OleDate::FromDateTime(2002, 2, 14, 10, 3, 2);
    rule.after_date = OleDate{OleDate::kInvalid, -3.25};
    rule.ranges = {{OleDate::Null(), Day(1850, 1, 1, 6)}, {OleDate{}, OleDate::Invalid()}};
    rule.check_before = -7;
    rule.check_after = 1;
    original.Add(rule);
    original.Add(DefaultBodyRule{});
    const std::vector<TextRow> rows = original.ToTextRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 12u);
    EXPECT_EQ(rows[0][3], "14.02.2002 10:03:02");

    DefaultBodyDictionary copy;
    copy.FromTextRows(rows);
    original.SetPath(dir.File("a.ddo"));
    copy.SetPath(dir.File("b.ddo"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(original.Save()));
    ASSERT_TRUE(prompts.WarnOnFailure(copy.Save()));
    // Saving the original and the copy rebuilt from its text rows must give byte-identical files.
    EXPECT_EQ(ReadBytes(copy.GetPath()), ReadBytes(original.GetPath()));
}

TEST(DefaultBodyDictionaryTextRows, ShortRowsAndBadFields) {
    DefaultBodyDictionary dict;
    // Short rows fill the missing fields with defaults; the second row gets one range whose
    // missing end becomes OleDate{}.
    dict.FromTextRows({{"A", "B"}, {"", "", "", "", "", "", "", "1", "01.01.2000"}});
    ASSERT_EQ(dict.GetCount(), 2);
    DefaultBodyRule first;
    first.replaced_body = "A";
    first.replacing_body = "B";
    EXPECT_EQ(dict.GetAt(0), first);
    ASSERT_EQ(dict.GetAt(1).ranges.size(), 1u);
    EXPECT_EQ(dict.GetAt(1).ranges[0].start, Day(2000, 1, 1));
    EXPECT_EQ(dict.GetAt(1).ranges[0].end, OleDate{});

    // The first set fails on the x in its second row, the second on 32 January in its only row.
    const std::vector<TextRow> bad[] = {
        {{"A"}, {"", "", "", "", "", "x"}},
        {{"", "", "", "32.01.2000"}},
    };
    for (const auto& rows : bad) {
        try {
            dict.FromTextRows(rows);
            ADD_FAILURE() << "accepted a malformed row";
        } catch (const TextFormError& error) {
            // Row() reports the index of the failing row, which is the last row in each set.
            EXPECT_EQ(error.Row(), rows.size() - 1);
        }
        EXPECT_EQ(dict.GetCount(), 2);  // the failed call changed nothing
    }
}

}  // namespace
}  // namespace lorvane
