/*
 * Tests the default-organ dictionary: how CompareDates orders dates by calendar day, how
 * FindDefaultOrgan returns the replacing organ of the first rule whose text and date checks hold,
 * how ApplyDateConditionEdit copies an edit into a rule, the bytes that Save writes and Load reads
 * back, and the conversion to and from text rows. Each TEST_F starts from the empty
 * CDefaultOrganDict held by the fixture. Rules are added in order, and that order decides which
 * rule wins. Files live in a TempDir, and messages are caught by RecordingPrompts instead of being
 * shown.
 */
#include "dict/default_organ_dict.h"

#include <gtest/gtest.h>

#include "core/case_records.h"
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

// The hour defaults to 0, so Day(y, m, d) is midnight. Cases add an hour to show that the
// comparisons ignore the time of day.
OleDate Day(int year, int month, int day, int hour = 0) {
    return OleDate::FromDateTime(year, month, day, hour);
}

TEST(CompareDates, ComparesCalendarDaysOnly) {
    struct Case {
        OleDate a;
        OleDate b;
        int result;
    };
    // Each row expects the sign of a against b: 0 for the same calendar day whatever the hours, 1
    // when a is a later day and -1 when it is earlier. Invalid and Null both rank below every real
    // day and tie with each other. A value of 1e12 days ranks below 2000-01-01.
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
        EXPECT_EQ(CDefaultOrganDict::CompareDates(c.a, c.b), c.result)
            << c.a.value << " vs " << c.b.value;
    }
}

// Fills only the text fields. Every date check stays off, and the range test shows that a rule
// with no check on never applies.
CDefaultOrganRec Rule(std::string_view replaced, std::string_view kind,
                      std::string_view replacing) {
    CDefaultOrganRec rule;
    rule.replaced_organ = replaced;
    rule.doc_kind = kind;
    rule.replacing_organ = replacing;
    return rule;
}

class FindDefaultOrganTest : public ::testing::Test {
protected:
    // The default text holds both МИНФИНА and ПРИКАЗ, so in tests that pass only a date, the date
    // alone decides.
    std::string Find(const OleDate& date, std::string_view text = "ПРИКАЗ МИНФИНА"_cp) const {
        return dict_.FindDefaultOrgan(text, date);
    }
    CDefaultOrganDict dict_;
};

// Both checks are strict at day level. A rule before 2000-01-01 applies at 1999-12-31 23:00 but
// not on that day itself, and an after rule set on that day first applies on 2000-01-02. An empty
// result means no rule applied.
TEST_F(FindDefaultOrganTest, BeforeAndAfterExcludeTheirOwnDay) {
    CDefaultOrganRec before = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "BEFORE");
    before.check_before = 1;
    before.before_date = Day(2000, 1, 1);
    dict_.Add(before);
    EXPECT_EQ(Find(Day(1999, 12, 31, 23)), "BEFORE");
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
    EXPECT_EQ(Find(OleDate::Invalid()), "BEFORE");  // a date that is not valid is earliest

    dict_.Clear();
    CDefaultOrganRec after = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "AFTER");
    after.check_after = 5;  // any value but 0 is on
    after.after_date = Day(2000, 1, 1);
    dict_.Add(after);
    EXPECT_EQ(Find(Day(2000, 1, 2)), "AFTER");
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
    EXPECT_EQ(Find(Day(2000, 1, 1, 23)), "");
    // Null ranks below every day, so it never passes an after check.
    EXPECT_EQ(Find(OleDate::Null()), "");
}

// Day(100, 1, 1) compares later than an invalid date, so no date is ever before such a rule. The
// empty text fields match any text and do not affect the result.
TEST_F(FindDefaultOrganTest, InvalidRuleDateNeverPassesBeforeTest) {
    CDefaultOrganRec rule = Rule("", "", "X");
    rule.check_before = 1;
    rule.before_date = OleDate::Invalid();
    dict_.Add(rule);
    EXPECT_EQ(Find(Day(100, 1, 1)), "");
}

TEST_F(FindDefaultOrganTest, RangesIncludeBothEndsAndAnyRangeMayMatch) {
    CDefaultOrganRec rule = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "BETWEEN");
    rule.check_between = 1;
    // The rule applies when the date falls inside any one of the ranges. Both ends count at day
    // level, so 2000-01-31 23:00 is still inside the last range.
    rule.ranges = {{Day(1990, 1, 1), Day(1990, 12, 31)},
                   {Day(1995, 5, 1), Day(1995, 5, 2)},
                   {Day(2000, 1, 1), Day(2000, 1, 31)}};
    dict_.Add(rule);
    for (const OleDate& inside : {Day(2000, 1, 1), Day(2000, 1, 31, 23), Day(2000, 1, 15),
                                  Day(1990, 6, 1)}) {
        EXPECT_EQ(Find(inside), "BETWEEN") << inside.value;
    }
    for (const OleDate& outside : {Day(1999, 12, 31), Day(2000, 2, 1), Day(1995, 5, 3)}) {
        EXPECT_EQ(Find(outside), "") << outside.value;
    }

    // GetAt gives a reference that can be changed in place. With check_between off, the ranges
    // alone no longer make the rule apply.
    dict_.GetAt(0).check_between = 0;
    EXPECT_EQ(Find(Day(2000, 1, 15)), "");
}

// A between check with an empty range list fails for every date.
TEST_F(FindDefaultOrganTest, BetweenWithoutRangesNeverApplies) {
    CDefaultOrganRec rule = Rule("", "", "X");
    rule.check_between = 1;
    dict_.Add(rule);
    EXPECT_EQ(Find(Day(2000, 1, 1)), "");
}

// Both replaced_organ and doc_kind must occur somewhere in the text, in any order. Matching is
// byte for byte, so the lower-case cp1251 text misses. Clearing a field drops that condition, and
// once both are cleared even an empty text matches.
TEST_F(FindDefaultOrganTest, TextMustContainBodyAndKindCaseSensitively) {
    CDefaultOrganRec rule = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "MATCH");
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
    dict_.GetAt(0).replaced_organ.clear();
    EXPECT_EQ(Find(date, ""), "MATCH");
}

// Rules are tried in the order they were added. UNMET fails its date check, and FIRST holds on
// 2000-01-01, so it hides SECOND. Only on 2002-01-01, outside FIRST's range, does SECOND apply.
TEST_F(FindDefaultOrganTest, FirstApplyingRuleWins) {
    CDefaultOrganRec unmet = Rule("", "", "UNMET");
    unmet.check_before = 1;
    unmet.before_date = Day(1900, 1, 1);
    CDefaultOrganRec first = Rule("МИНФИНА"_cp, "", "FIRST");
    first.check_between = 1;
    first.ranges = {{Day(1999, 1, 1), Day(2001, 1, 1)}};
    CDefaultOrganRec second = Rule("", "ПРИКАЗ"_cp, "SECOND");
    second.check_before = 1;
    second.before_date = Day(2100, 1, 1);
    dict_.Add(unmet);
    dict_.Add(first);
    dict_.Add(second);
    EXPECT_EQ(Find(Day(2000, 1, 1)), "FIRST");
    EXPECT_EQ(Find(Day(2002, 1, 1)), "SECOND");
}

// The check boxes are stored as 1 or 0. Both dates are copied whatever their boxes say, the range
// list is replaced, and the text fields stay as they were.
TEST(ApplyDateConditionEdit, TakesFlagsDatesAndRemainingRanges) {
    CDefaultOrganRec rule;
    rule.replaced_organ = "KEPT";
    rule.check_between = 1;
    rule.ranges = {{Day(2000, 1, 1), Day(2000, 2, 1)}, {Day(2001, 1, 1), Day(2001, 2, 1)}};

    DateConditionEdit edit;
    edit.check_before = true;
    edit.before_date = Day(2010, 1, 1);
    edit.after_date = Day(1990, 1, 1);  // taken over even with its box cleared
    edit.check_between = true;
    edit.ranges = {rule.ranges[1]};
    ApplyDateConditionEdit(rule, edit);
    EXPECT_EQ(rule.replaced_organ, "KEPT");
    EXPECT_EQ(rule.check_before, 1);
    EXPECT_EQ(rule.before_date, Day(2010, 1, 1));
    EXPECT_EQ(rule.check_after, 0);
    EXPECT_EQ(rule.after_date, Day(1990, 1, 1));
    EXPECT_EQ(rule.check_between, 1);
    EXPECT_EQ(rule.ranges, edit.ranges);

    edit.ranges.clear();
    ApplyDateConditionEdit(rule, edit);
    // An empty range list turns check_between off even though the box in the edit is still set.
    EXPECT_EQ(rule.check_between, 0);
    EXPECT_TRUE(rule.ranges.empty());
}

// Gets a date's bytes from the archive itself, so the expected layout below does not spell out the
// date encoding by hand.
std::string DateBytes(const OleDate& date) {
    DictArchive archive;
    archive.WriteDate(date);
    return archive.Bytes();
}

// Save writes the rule count. For each rule it then writes the replaced organ, the replacing
// organ, the document kind, the before and after dates, the range count (or -1 when there are no
// ranges), each range's start and end, and finally check_before, check_after and check_between.
TEST(CDefaultOrganDictFile, RuleLayoutWithoutRangesWritesMinusOne) {
    TempDir dir;
    CDefaultOrganDict dict;
    CDefaultOrganRec plain = Rule("МИНФИНА"_cp, "ПРИКАЗ"_cp, "МИНИСТЕРСТВО"_cp);
    plain.before_date = Day(2000, 1, 1);
    plain.after_date = OleDate::Null();
    plain.check_before = 1;
    plain.check_between = 1;  // kept as it is even without a range
    CDefaultOrganRec ranged = Rule("A", "", "B");
    ranged.ranges = {{Day(2000, 1, 1), Day(2000, 1, 31)}};
    dict.Add(plain);
    dict.Add(ranged);
    dict.SetPath(dir.File("d.ddo"));
    RecordingPrompts prompts;
    ASSERT_TRUE(dict.Save(prompts));

    const std::string expected =
        Int32Bytes(2) + StringBytes(plain.replaced_organ) + StringBytes("МИНИСТЕРСТВО"_cp) +
        StringBytes("ПРИКАЗ"_cp) + DateBytes(Day(2000, 1, 1)) + DateBytes(OleDate::Null()) +
        Int32Bytes(-1) + Int32Bytes(1) + Int32Bytes(0) + Int32Bytes(1) +
        StringBytes("A") + StringBytes("B") + StringBytes("") + DateBytes(OleDate{}) +
        DateBytes(OleDate{}) + Int32Bytes(1) + DateBytes(Day(2000, 1, 1)) +
        DateBytes(Day(2000, 1, 31)) + Int32Bytes(0) + Int32Bytes(0) + Int32Bytes(0);
    EXPECT_EQ(ReadBytes(dict.GetPath()), expected);

    // A range count of 0 reads like -1; a cut inside the second rule keeps the first.
    std::string zero = expected;
    zero.replace(zero.find(Int32Bytes(-1)), 4, Int32Bytes(0));
    // Dropping three bytes leaves the second rule's last flag incomplete.
    WriteBytes(dict.GetPath(), zero.substr(0, zero.size() - 3));
    CDefaultOrganDict loaded;
    loaded.SetPath(dict.GetPath());
    RecordingPrompts loading;
    // Load still returns true. The damage is reported through a single message instead of the
    // return value.
    EXPECT_TRUE(loaded.Load(loading));
    EXPECT_EQ(loading.Heads(),
              std::vector<std::string>{std::string(
                  "Ошибка операции ввода/вывода словаря принявших органов по умолчанию!"_cp)});
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetAt(0), plain);
}

// The rows must carry everything the file holds: a tab inside a name, times to the second, an
// invalid date with its value, a negative flag and an all-default rule. Otherwise the copy rebuilt
// from the rows would not save to the same bytes.
TEST(CDefaultOrganDictTextRows, RoundTripGivesIdenticalFile) {
    TempDir dir;
    CDefaultOrganDict original;
    CDefaultOrganRec rule = Rule("A\tB", "", "C");
    rule.before_date = OleDate::FromDateTime(2002, 2, 14, 10, 3, 2);
    rule.after_date = OleDate{OleDate::kInvalid, -3.25};
    rule.ranges = {{OleDate::Null(), Day(1850, 1, 1, 6)}, {OleDate{}, OleDate::Invalid()}};
    rule.check_before = -7;
    rule.check_after = 1;
    original.Add(rule);
    original.Add(CDefaultOrganRec{});
    const std::vector<TextRow> rows = original.ToTextRows();
    ASSERT_EQ(rows.size(), 2u);
    // This two-range rule gives 12 fields. Field 3 is the before date, written as DD.MM.YYYY
    // HH:MM:SS.
    EXPECT_EQ(rows[0].size(), 12u);
    EXPECT_EQ(rows[0][3], "14.02.2002 10:03:02");

    CDefaultOrganDict copy;
    copy.FromTextRows(rows);
    original.SetPath(dir.File("a.ddo"));
    copy.SetPath(dir.File("b.ddo"));
    RecordingPrompts prompts;
    ASSERT_TRUE(original.Save(prompts));
    ASSERT_TRUE(copy.Save(prompts));
    EXPECT_EQ(ReadBytes(copy.GetPath()), ReadBytes(original.GetPath()));
}

// Missing trailing fields take their defaults. A two-field row sets only the replaced and
// replacing organs, and a range start with no end leaves the end at OleDate{}.
TEST(CDefaultOrganDictTextRows, ShortRowsAndBadFields) {
    CDefaultOrganDict dict;
    dict.FromTextRows({{"A", "B"}, {"", "", "", "", "", "", "", "1", "01.01.2000"}});
    ASSERT_EQ(dict.GetCount(), 2);
    CDefaultOrganRec first;
    first.replaced_organ = "A";
    first.replacing_organ = "B";
    EXPECT_EQ(dict.GetAt(0), first);
    ASSERT_EQ(dict.GetAt(1).ranges.size(), 1u);
    EXPECT_EQ(dict.GetAt(1).ranges[0].start, Day(2000, 1, 1));
    EXPECT_EQ(dict.GetAt(1).ranges[0].end, OleDate{});

    const std::vector<TextRow> bad[] = {
        {{"A"}, {"", "", "", "", "", "x"}},
        {{"", "", "", "32.01.2000"}},
    };
    // A number field holding "x" or an impossible date throws TextFormError. Its Row() is the
    // zero-based index of the bad row, and the records loaded before the call stay.
    for (const auto& rows : bad) {
        try {
            dict.FromTextRows(rows);
            ADD_FAILURE() << "accepted a malformed row";
        } catch (const TextFormError& error) {
            EXPECT_EQ(error.Row(), rows.size() - 1);
        }
        EXPECT_EQ(dict.GetCount(), 2);  // the failed call changed nothing
    }
}

}  // namespace
}  // namespace lorvane
