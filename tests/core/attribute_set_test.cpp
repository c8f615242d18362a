/*
 * Table-driven tests of AttributeSet. Kinds and bodies are upper-cased and have their blanks
 * trimmed and collapsed. Numbers lose trailing marks. Dates follow year rules and carry a fixed
 * time of day. RemoveDuplicates keeps first occurrences and honours the combination kind. Clear
 * and copying are also checked.
 */
#include "document/attribute_set.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using Texts = std::vector<std::string>;

// Copies the literal into a std::string so that it compares directly with the stored values.
std::string Cp(std::string_view text) { return std::string(text); }

TEST(AttributeSet, KindsAndBodiesAreNormalisedAndTrimmed) {
    struct Case {
        std::string input;
        Texts expected;
    };
    // A value of dots only, once trimmed, is dropped when blanks surround it (" ... ") but kept as
    // "....". Blank input still yields one empty entry.
    const Case cases[] = {
        {Cp("  постановление   правительства \t"_cp), {Cp("ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА"_cp)}},
        // One- and two-byte values lose their blanks too.
        {" a", {"A"}},
        {"a\r", {"A"}},
        {" ", {""}},
        {"", {""}},
        {" ... ", {}},
        {"....", {"...."}},
    };
    for (const auto& c : cases) {
        AttributeSet set;
        set.AddKind(c.input);
        set.AddBody(c.input);
        EXPECT_EQ(set.GetKinds(), c.expected) << c.input;
        EXPECT_EQ(set.GetBodies(), c.expected) << c.input;
        EXPECT_EQ(set.GetKindCount(), static_cast<int>(c.expected.size()));
    }
}

TEST(AttributeSet, AddNumberStripsTrailingPunctuationOnce) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // Each mark is checked once, in a fixed order. "12.," therefore loses both marks, but "12,."
    // loses only its ".". A closing bracket with its opener before it ("(1)", "<5>") stays.
    const Case cases[] = {
        {Cp("123-фз,"_cp), Cp("123-ФЗ"_cp)},
        {"N 5;", "N 5"},
        {"(1)", "(1)"},
        {"1)", "1"},
        {"<5>", "<5>"},
        {"5>", "5"},
        {"12.,", "12"},
        {"12,.", "12,"},
        {"7]", "7"},
        {"1.)", "1."},  // "." is looked at before ")" and not again
        {"1).", "1"},
        {".", ""},
        {" 7", "7"},
        {"5 .", "5"},   // trimmed again after stripping
        {" n  5 ", "N 5"},
    };
    for (const auto& c : cases) {
        AttributeSet set;
        set.AddNumber(c.input);
        EXPECT_EQ(set.GetNumbers(), Texts{c.expected}) << c.input;
    }
    AttributeSet set;
    // Unlike ".", which stores an empty number, " ..." stores nothing at all.
    set.AddNumber(" ...");
    EXPECT_TRUE(set.GetNumbers().empty());
}

TEST(AttributeSet, AddDateAppliesYearRulesAndTimeOfDay) {
    // 10:03:02 is 36182 seconds, about 0.41877 of a day.
    constexpr double kTimeOfDay = (10 * 3600 + 3 * 60 + 2) / 86400.0;
    struct Case {
        int day, month, year;
        bool added;
        std::string written;
    };
    // Years 2 and 99 gain 1900, and 100 stays as it is. Years 101 to 1910 are dropped. An
    // impossible day, month or year is still added, but as an invalid date.
    const Case cases[] = {
        {14, 2, 2, true, "14.02.1902"},
        {14, 2, 99, true, "14.02.1999"},
        {14, 2, 100, true, "14.02.100"},
        {14, 2, 101, false, ""},
        {14, 2, 1900, false, ""},
        {14, 2, 1910, false, ""},
        {14, 2, 1911, true, "14.02.1911"},
        {14, 2, 2002, true, "14.02.2002"},
        {14, 2, 0, true, "Invalid DateTime"},
        {14, 2, -5, true, "Invalid DateTime"},
        {14, 2, 10000, true, "Invalid DateTime"},
        {14, 13, 2002, true, "Invalid DateTime"},
        {31, 4, 2002, true, "Invalid DateTime"},
        {29, 2, 2001, true, "Invalid DateTime"},
        {29, 2, 2000, true, "29.02.2000"},
        {0, 1, 2002, true, "Invalid DateTime"},
    };
    for (const auto& c : cases) {
        AttributeSet set;
        set.AddDate(c.day, c.month, c.year);
        const std::string label = std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                                  std::to_string(c.year);
        ASSERT_EQ(set.GetDates().size(), c.added ? 1u : 0u) << label;
        if (!c.added) {
            continue;
        }
        const OleDate date = set.GetDates().front();
        EXPECT_EQ(date.Format(), c.written) << label;
        // Year 100 lies before day 0, so the value is negative and its fraction is read as an
        // absolute value.
        if (date.IsValid()) {
            // Before day 0 the fraction counts backwards from the day number.
            EXPECT_NEAR(std::abs(date.value - std::trunc(date.value)), kTimeOfDay, 1e-9) << label;
        } else {
            // An invalid date is stored with value 0, which RemoveDuplicates later treats as one
            // day.
            EXPECT_EQ(date.value, 0.0) << label;
        }
    }
    AttributeSet set;
    set.AddDate(14, 2, 2002);
    // 14.02.2002 is day 37301; the time of day is added as its fraction.
    EXPECT_NEAR(set.GetDates().front().value, 37301.0 + kTimeOfDay, 1e-9);
}

TEST(AttributeSet, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
    AttributeSet set;
    set.SetCombinationKind("C");
    // Both the empty kind and the kind equal to the combination kind "C" are removed by
    // RemoveDuplicates below.
    for (const char* kind : {"B", "A", "", "B", "C", "A"}) {
        set.AddKind(kind);
    }
    // "." strips to an empty number, which is removed together with the duplicate "2".
    for (const char* number : {"2", "1", ".", "2", "3"}) {
        set.AddNumber(number);
    }
    for (const char* body : {"Y", "X", "Y", ""}) {
        set.AddBody(body);
    }
    set.AddDate(2, 1, 2002);
    set.AddDate(1, 1, 2002);
    set.AddDate(31, 4, 2002);  // invalid, day number 0
    set.AddDate(2, 1, 2002);
    set.AddDate(30, 2, 2002);  // invalid again: the same day number
    // Year 2 becomes 1902, a different day number from 2002, so this date survives.
    set.AddDate(2, 1, 2);      // 1902: another day

    set.RemoveDuplicates();

    EXPECT_EQ(set.GetKinds(), (Texts{"B", "A"}));
    EXPECT_EQ(set.GetNumbers(), (Texts{"2", "1", "3"}));
    EXPECT_EQ(set.GetBodies(), (Texts{"Y", "X"}));
    std::vector<std::string> dates;
    for (const auto& date : set.GetDates()) {
        dates.push_back(date.Format());
    }
    // Only one "Invalid DateTime" remains, because both invalid dates share day number 0.
    EXPECT_EQ(dates, (Texts{"02.01.2002", "01.01.2002", "Invalid DateTime", "02.01.1902"}));
    EXPECT_EQ(set.GetCombinationKind(), "C");
}

TEST(AttributeSet, CombinationKind) {
    // A text already among the kinds is not taken.
    AttributeSet record;
    record.AddKind("Б"_cp);
    // Refused because "Б" is already a kind, so the combination kind stays empty.
    record.SetCombinationKind("Б"_cp);
    EXPECT_EQ(record.GetCombinationKind(), "");

    AttributeSet title;
    title.SetCombinationKind("Б"_cp);
    for (std::string_view kind : {"А"_cp, "Б"_cp, "А"_cp, ""_cp}) {
        title.AddKind(kind);
    }
    // Set before the kinds were added, the combination kind removes the matching "Б" along with
    // the duplicate "А" and the empty kind.
    title.RemoveDuplicates();
    EXPECT_EQ(title.GetKinds(), Texts{Cp("А"_cp)});
    EXPECT_EQ(title.GetCombinationKind(), Cp("Б"_cp));

    // The empty text clears it and then removes no kind.
    title.SetCombinationKind("");
    EXPECT_EQ(title.GetCombinationKind(), "");
    title.RemoveDuplicates();
    EXPECT_EQ(title.GetKinds(), Texts{Cp("А"_cp)});
}

TEST(AttributeSet, ClearKeepsTitleLinesAndCopiesAreIndependent) {
    AttributeSet set;
    set.AddKind("a");
    set.AddBody("b");
    set.AddNumber("1");
    set.AddDate(1, 1, 2002);
    set.SetNumberInBase(42);
    set.SetCombinationKind("c");
    // The leading blanks of the title lines survive, unlike kinds, which are trimmed.
    set.SetTitleLines({" line one", " line two"});

    const AttributeSet copy = set;
    set.Clear();

    EXPECT_TRUE(set.GetKinds().empty());
    EXPECT_TRUE(set.GetBodies().empty());
    EXPECT_TRUE(set.GetNumbers().empty());
    EXPECT_TRUE(set.GetDates().empty());
    EXPECT_EQ(set.GetNumberInBase(), 0);
    EXPECT_EQ(set.GetCombinationKind(), "");
    // Clear empties everything except the title lines.
    EXPECT_EQ(set.GetTitleLines(), (Texts{" line one", " line two"}));

    // The copy kept its own data, with the kind upper-cased when it was added.
    EXPECT_EQ(copy.GetKinds(), Texts{"A"});
    EXPECT_EQ(copy.GetNumberInBase(), 42);
    EXPECT_EQ(copy.GetCombinationKind(), "c");
    EXPECT_EQ(copy.GetDates().size(), 1u);
}

}  // namespace
}  // namespace lorvane
