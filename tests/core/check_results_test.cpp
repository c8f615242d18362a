/*
 * Tests how CheckResults files check errors and reports them to a listener. Errors matching a
 * correct record or an exact hidden item are excused and never counted. The rest are counted per
 * kind and passed to the listener as row indices, through the side filter and display flags.
 * StartNewCheck moves the current run into a single previous generation. CountRepeats fills in
 * repeat counts per error, and errors take the record location set before them. The fixture
 * attaches the dictionaries and the listener before any error is added.
 */
#include "check/check_results.h"

#include <gtest/gtest.h>

#include "dict/correct_record_list.h"
#include "dict/word_lists.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

// Records the row indices passed to it and the last pane counts. The counts start at -1, so a test
// can tell whether UpdateCountPanes was ever called.
class RecordingListener : public CheckResultsListener {
public:
    void ClearRows() override { rows.clear(); }
    void AddErrorRow(const ErrorEntry&, int index) override { rows.push_back(index); }
    void UpdateCountPanes(int total_count, int shown_count) override {
        total = total_count;
        shown = shown_count;
    }
    std::vector<int> rows;
    int total = -1;
    int shown = -1;
};

class CheckResultsTest : public ::testing::Test {
protected:
    CheckResultsTest() {
        results_.SetDictionaries(&correct_, &hidden_);
        results_.SetListener(&listener_);
    }

    // Every error comes from the same file, with null pointers and the same message, so only the
    // kind, item, number in base and date differ between calls. The default date is the one used
    // by the excusing record in the first test.
    void Add(ErrorKind kind, std::string item, std::int32_t number_in_base = 1,
             OleDate date = OleDate::FromDateTime(2020, 5, 5, 10, 3, 2)) {
        results_.AddError("a.otk", nullptr, nullptr, kind, number_in_base, "message",
                          std::move(item), date);
    }

    CorrectRecordList correct_;
    HiddenErrorList hidden_;
    RecordingListener listener_;
    CheckResults results_;
};

// An excuse needs the number, kind, item and full date and time of a correct record to match,
// while the hidden list matches the item exactly. Of the seven errors, three are excused, so four
// are listed as rows 0 to 3 and counted.
TEST_F(CheckResultsTest, ExcusedErrorsAreNeitherListedNorCounted) {
    correct_.AddRecord(12345, ExtraKind, std::string("ПРИКАЗ"_cp), OleDate{});
    correct_.AddRecord(12345, ExtraDate, "", OleDate::FromDateTime(2002, 2, 14, 10, 3, 2));
    hidden_.Add(std::string("ПРИКАЗ ФСБ"_cp));

    Add(ExtraKind, std::string("ПРИКАЗ"_cp), 12345);                          // excused
    Add(ExtraKind, std::string("ПРИКАЗ"_cp), 54321);                          // other document
    Add(MissingKind, std::string("ПРИКАЗ"_cp), 12345);                        // other kind
    Add(ExtraDate, "", 12345, OleDate::FromDateTime(2002, 2, 14, 10, 3, 2));  // excused
    Add(ExtraDate, "", 12345, OleDate::FromDateTime(2002, 2, 14, 11, 0, 0));  // other time
    Add(MissingBody, std::string("ПРИКАЗ ФСБ"_cp));                           // hidden
    Add(MissingBody, std::string("ПРИКАЗ"_cp));  // not hidden: exact only

    EXPECT_EQ(results_.TotalCount(), 4);
    EXPECT_EQ(results_.CurrentStatistics().Counts[Index(ExtraKind)], 1);
    EXPECT_EQ(results_.CurrentStatistics().Counts[Index(ExtraDate)], 1);
    EXPECT_EQ(results_.CurrentStatistics().Counts[Index(MissingBody)], 1);
    EXPECT_EQ(listener_.rows, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(listener_.total, 4);
}

// During a run the correct records are looked up by number in base; records marked meanwhile
// excuse the errors after them, and once the run is over any change counts.
TEST_F(CheckResultsTest, CorrectRecordsMarkedDuringOrAfterARunCount) {
    // The record for number 1 exists before its error is added, so that error is excused. Number 2
    // has records for B and A, so of the three errors only C is counted, giving a total of 1.
    results_.StartNewCheck();
    correct_.AddRecord(1, ExtraKind, "A", OleDate{});
    Add(ExtraKind, "A", 1);
    correct_.AddRecord(2, ExtraKind, "B", OleDate{});
    correct_.AddRecord(2, ExtraKind, "A", OleDate{});
    Add(ExtraKind, "A", 2);
    Add(ExtraKind, "B", 2);
    Add(ExtraKind, "C", 2);
    EXPECT_EQ(results_.TotalCount(), 1);
    results_.CountRepeats();

    // Renumbering record 0 in place, from 1 to 3, changes IsCorrectRecord at once. In the new run
    // that follows, only the error for number 2 is counted, because the cleared list now holds
    // number 4 alone.
    correct_.GetAt(0) = CorrectRecord{3, ExtraKind, "A", OleDate{}};
    EXPECT_FALSE(results_.IsCorrectRecord(1, ExtraKind, "A", OleDate{}));
    EXPECT_TRUE(results_.IsCorrectRecord(3, ExtraKind, "A", OleDate{}));
    results_.StartNewCheck();
    correct_.Clear();
    correct_.AddRecord(4, ExtraKind, "A", OleDate{});
    Add(ExtraKind, "A", 2);
    Add(ExtraKind, "A", 4);
    EXPECT_EQ(results_.TotalCount(), 1);
}

// With one error of each kind, side 1 keeps the odd kinds up to 7 and side 2 the even kinds up to
// 6, so kinds from 8 up fall on neither side. Side 3 matches none, and side 0 shows all.
TEST_F(CheckResultsTest, SideFilterAndFlagsDecideWhatIsShown) {
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        Add(KindAt(kind), "X");
    }
    EXPECT_EQ(results_.ShownCount(), kErrorKindCount);

    results_.SetSideFilter(1);
    EXPECT_EQ(results_.ShownErrors(), (std::vector<int>{1, 3, 5, 7}));
    results_.SetSideFilter(2);
    EXPECT_EQ(results_.ShownErrors(), (std::vector<int>{0, 2, 4, 6}));
    results_.SetSideFilter(3);
    EXPECT_TRUE(results_.ShownErrors().empty());

    results_.SetSideFilter(0);
    DisplayFilter filter = results_.GetDisplayFilter();
    filter.flags[DisplayFilter::ShowKindErrors] = 0;
    filter.flags[DisplayFilter::ShowSuspiciousNumberErrors] = 0;
    results_.SetDisplayFilter(filter);
    // After RefreshShown, kinds 0 and 1 are hidden and nine rows remain. The listener's rows equal
    // the shown indices.
    results_.RefreshShown();
    EXPECT_EQ(results_.ShownErrors(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(listener_.rows, results_.ShownErrors());
    EXPECT_EQ(listener_.shown, 9);
    // Nothing is recounted by a filter.
    EXPECT_EQ(results_.TotalCount(), kErrorKindCount);
}

// Only one earlier run is kept. The second StartNewCheck replaces the first run's errors and
// statistics with the second run's two ExtraKind errors, and it empties the current statistics,
// files and listener rows.
TEST_F(CheckResultsTest, PreviousCheckIsKeptOneGeneration) {
    results_.AddCheckedFile("first.otk");
    Add(MissingKind, "A");
    results_.StartNewCheck();
    results_.AddCheckedFile("second.otk");
    Add(ExtraKind, "B");
    Add(ExtraKind, "C");
    EXPECT_EQ(results_.PreviousErrors().size(), 1u);
    EXPECT_EQ(results_.PreviousStatistics().Counts[Index(MissingKind)], 1);
    EXPECT_EQ(results_.PreviousStatistics().CheckedFiles, std::vector<std::string>{"first.otk"});
    results_.StartNewCheck();
    EXPECT_EQ(results_.PreviousErrors().size(), 2u);
    EXPECT_EQ(results_.PreviousStatistics().Counts[Index(MissingKind)], 0);
    EXPECT_EQ(results_.TotalCount(), 0);
    EXPECT_TRUE(results_.CurrentStatistics().CheckedFiles.empty());
    EXPECT_TRUE(listener_.rows.empty());
}

// RepeatCount counts errors with the same kind and item across all errors. The three MissingKind
// "A" errors each get 3, and a single occurrence gets 1. MissingDate and both MissingNumber "5"
// errors get 0, even though the latter occur twice.
TEST_F(CheckResultsTest, RepeatsCountSameKindAndItem) {
    Add(MissingKind, "A", 1);
    Add(MissingKind, "A", 2);
    Add(MissingDate, "", 2);
    Add(MissingKind, "B", 3);
    Add(ExtraKind, "A", 3);
    Add(MissingKind, "A", 4);
    Add(MissingNumber, "5", 4);
    Add(MissingNumber, "5", 5);
    results_.CountRepeats();
    std::vector<int> repeats;
    for (const ErrorEntry& entry : results_.AllErrors()) {
        repeats.push_back(entry.RepeatCount);
    }
    EXPECT_EQ(repeats, (std::vector<int>{3, 3, 0, 1, 1, 3, 0, 0}));
}

// The errors of a record carry its location, never that of a record before it without errors,
// and a new check starts without one.
TEST_F(CheckResultsTest, ErrorsOfOneRecordShareItsLocation) {
    const auto file =
        std::make_shared<const CheckedFile>(CheckedFile{"/x/a.otk", SourceEncoding::kDos, false});
    results_.SetRecordLocation({file, 0, 2});
    results_.SetRecordLocation({file, 3, 40});
    Add(ExtraKind, "A");
    Add(MissingKind, "B");
    results_.SetRecordLocation({file, 4, 60});
    Add(ExtraKind, "C");
    const auto& errors = results_.AllErrors();
    ASSERT_EQ(errors.size(), 3u);
    ASSERT_TRUE(errors[0].Location);
    for (std::size_t i : {0u, 1u}) {
        ASSERT_TRUE(errors[i].Location);
        EXPECT_EQ(errors[i].Location->ordinal, 3);
        EXPECT_EQ(errors[i].Location->first_line, 40);
    }
    EXPECT_EQ(errors[2].Location->ordinal, 4);
    EXPECT_EQ(errors[2].Location->file, file);

    // Starting a new check drops the current location, so the next error has none until a location
    // is set again.
    results_.StartNewCheck();
    Add(ExtraKind, "A");
    EXPECT_FALSE(results_.AllErrors()[0].Location);
}

}  // namespace
}  // namespace lorvane
