/*
 * Tests CompareAttributes, which sets the attributes read from a document record against those
 * found in its title and writes each difference to CheckResults. The fixture fills a kinds
 * dictionary with four kinds and a bodies dictionary with one body; Compare builds
 * ComparisonTables over these and the two unchecked lists, starts a new check so only that call's
 * errors are seen, and keeps the title as the comparison left it. The tests fix the order of
 * errors, what a combination kind or an unchecked kind excuses, how joint numbers pair off, how
 * messages are rebuilt and when error entries share attribute snapshots.
 */
#include "check/compare_attributes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "check/check_results.h"
#include "check/error_list.h"
#include "dict/correct_record_list.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

std::string Cp(std::string_view text) { return std::string(text); }

struct Found {
    ErrorKind kind;
    std::string message;
};

class CompareAttributesTest : public ::testing::Test {
protected:
    // Only these nominative forms are known; any other kind or body in a record draws an unknown
    // error at the end of the list.
    CompareAttributesTest() {
        AddKind(Cp("ПОСТАНОВЛЕНИЕ"_cp));
        AddKind(Cp("ПРИКАЗ"_cp));
        AddKind(Cp("РАСПОРЯЖЕНИЕ"_cp));
        AddKind(Cp("ПОЛОЖЕНИЕ"_cp));
        IssuingBodyRecord body;
        body.cases.SetForm(Cp("ПРАВИТЕЛЬСТВО РФ"_cp), 1);
        bodies_.Add(body);
        // The correct-record and hidden-error lists, empty here, are handed to the results before
        // any error is added.
        results_.SetDictionaries(&correct_, &hidden_);
    }

    void AddKind(const std::string& nominative) {
        DocumentKindRecord record;
        record.cases.SetForm(nominative, 1);
        kinds_.Add(record);
    }

    // The title is taken by value because the comparison may change it, adding the combination
    // kind to the title's kinds or clearing it; last_title_ keeps that result for the checks.
    std::vector<Found> Compare(const AttributeSet& record, AttributeSet title) {
        const ComparisonTables tables(unchecked_kinds_, unchecked_bodies_, kinds_, bodies_);
        results_.StartNewCheck();
        CompareAttributes(tables, results_, record, title, 12345, "a.otk",
                          OleDate::FromDateTime(2020, 1, 1));
        last_title_ = title;
        std::vector<Found> found;
        for (const ErrorEntry& entry : results_.AllErrors()) {
            found.push_back({entry.Kind, entry.Message});
        }
        return found;
    }

    DocumentKindDictionary kinds_;
    IssuingBodyDictionary bodies_;
    UncheckedKindList unchecked_kinds_;
    UncheckedBodyList unchecked_bodies_;
    CorrectRecordList correct_;
    HiddenErrorList hidden_;
    CheckResults results_;
    AttributeSet last_title_;
};

MATCHER_P2(IsError, kind, message, "") { return arg.kind == kind && arg.message == message; }

// Every set also gets the one known body, so bodies match on both sides and only kinds, dates and
// numbers make errors.
AttributeSet Kinds(std::initializer_list<std::string_view> kinds) {
    AttributeSet set;
    for (auto kind : kinds) {
        set.AddKind(kind);
    }
    set.AddBody("ПРАВИТЕЛЬСТВО РФ"_cp);
    return set;
}

TEST_F(CompareAttributesTest, ExtraThenMissingKinds) {
    const auto found = Compare(Kinds({"ПОСТАНОВЛЕНИЕ"_cp, "ПРИКАЗ"_cp}),
                               Kinds({"ПРИКАЗ"_cp, "РАСПОРЯЖЕНИЕ"_cp}));
    // Extra kinds are reported before missing ones.
    EXPECT_THAT(found, ::testing::ElementsAre(
                           IsError(ExtraKind, Cp("Лишний вид документа: ПОСТАНОВЛЕНИЕ"_cp)),
                           IsError(MissingKind, Cp("Недостающий вид документа: РАСПОРЯЖЕНИЕ"_cp))));
}

TEST_F(CompareAttributesTest, CombinationKindExcusesAndIsAddedToTheTitle) {
    AttributeSet title = Kinds({"ПОСТАНОВЛЕНИЕ"_cp});
    title.SetCombinationKind("ПОЛОЖЕНИЕ"_cp);
    // A record holding the combination kind gives no error, and the kind is appended after the
    // title's own kinds.
    EXPECT_TRUE(Compare(Kinds({"ПОСТАНОВЛЕНИЕ"_cp, "ПОЛОЖЕНИЕ"_cp}), title).empty());
    EXPECT_EQ(last_title_.GetKinds().back(), Cp("ПОЛОЖЕНИЕ"_cp));

    // title is still the local set with its combination kind, not the copy the first call changed.
    const auto found = Compare(Kinds({"ПОСТАНОВЛЕНИЕ"_cp, "ПРИКАЗ"_cp}), title);
    EXPECT_THAT(found,
                ::testing::ElementsAre(
                    IsError(MissingCombinationKind,
                            Cp("Недостающий вид документа из словаря комбинаций видов документов: ПОЛОЖЕНИЕ"_cp)),
                    IsError(ExtraKind, Cp("Лишний вид документа: ПРИКАЗ"_cp))));
    // The error entries show the combination kind among the title's kinds.
    EXPECT_EQ(results_.AllErrors()[0].TitleAttributes.ToSet().GetKinds().size(), 2u);
}

TEST_F(CompareAttributesTest, CombinationKindExcusesOneExtraBody) {
    AttributeSet record = Kinds({"ПРИКАЗ"_cp});
    record.AddBody("ПОЛОЖЕНИЕ"_cp);
    record.AddBody("МИНФИН"_cp);
    AttributeSet title = Kinds({"ПРИКАЗ"_cp});
    title.SetCombinationKind("ПОЛОЖЕНИЕ"_cp);
    // ПОЛОЖЕНИЕ among the record's bodies is excused by the combination kind, leaving МИНФИН as
    // the only extra body, while the record still lacks ПОЛОЖЕНИЕ as a kind; the title's
    // combination kind is cleared afterwards.
    const auto found = Compare(record, title);
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[0].kind, MissingCombinationKind);
    EXPECT_THAT(found[1], IsError(ExtraBody, Cp("Лишний принявший орган: МИНФИН"_cp)));
    EXPECT_TRUE(last_title_.GetCombinationKind().empty());
}

TEST_F(CompareAttributesTest, UncheckedKindSilencesTheDocument) {
    unchecked_kinds_.Add(Cp("ПИСЬМО"_cp));
    AttributeSet record = Kinds({"ПИСЬМО"_cp});
    record.AddDate(1, 2, 2003);
    // An unchecked kind on either side, record or title, stops every error for the document, even
    // the date only the record has.
    EXPECT_TRUE(Compare(record, Kinds({"ПРИКАЗ"_cp})).empty());
    EXPECT_TRUE(Compare(Kinds({"ПРИКАЗ"_cp}), Kinds({"ПИСЬМО"_cp})).empty());
    // Exact match only.
    EXPECT_FALSE(Compare(Kinds({"ПИСЬМО ЦБ РФ"_cp}), Kinds({})).empty());
}

TEST_F(CompareAttributesTest, DatesAndNumbersInTheirOrder) {
    AttributeSet record = Kinds({"ПРИКАЗ"_cp});
    record.AddDate(14, 2, 2002);
    record.AddNumber("123/45");
    record.AddNumber("12");
    record.AddNumber("45-3");
    AttributeSet title = Kinds({"ПРИКАЗ"_cp});
    title.AddDate(15, 2, 2002);
    title.AddNumber("45-3");
    title.AddNumber("123");
    title.AddNumber("45");
    title.AddNumber("120-0");
    // Dates come first, then the title's numbers in title order, each followed by its suspicious
    // note where it ends in a digit after a dash, and the record's unmatched numbers last.
    EXPECT_THAT(
        Compare(record, title),
        ::testing::ElementsAre(
            IsError(ExtraDate, Cp("Лишняя дата: 14.02.2002"_cp)),
            IsError(MissingDate, Cp("Недостающая дата: 15.02.2002"_cp)),
            IsError(SuspiciousNumber, Cp("Подозрительный номер: 45-3 - цифра 3 в конце номера"_cp)),
            // Covering 123/45 does not pair the title's 123 and 45 off.
            IsError(MissingNumber, Cp("Недостающий номер: 123"_cp)),
            IsError(MissingNumber, Cp("Недостающий номер: 45"_cp)),
            IsError(MissingNumber, Cp("Недостающий номер: 120-0"_cp)),
            IsError(SuspiciousNumber,
                    Cp("Подозрительный номер: 120-0 - цифра 0 в конце номера"_cp)),
            IsError(ExtraNumber, Cp("Лишний номер: 12"_cp))));
    // The extra date's error keeps that date in ErrorDate and leaves Item empty.
    EXPECT_EQ(results_.AllErrors()[0].ErrorDate, OleDate::FromDateTime(2002, 2, 14, 10, 3, 2));
    EXPECT_TRUE(results_.AllErrors()[0].Item.empty());
}

TEST_F(CompareAttributesTest, UnknownKindsAndBodiesComeLast) {
    AttributeSet record = Kinds({"УКАЗ"_cp});
    record.AddBody("ПРЕЗИДЕНТ РФ"_cp);
    // The record is compared with itself, so no comparison errors arise and only the dictionary
    // lookups of its kind and body remain.
    EXPECT_THAT(Compare(record, record),
                ::testing::ElementsAre(
                    IsError(UnknownKind,
                            Cp("Вид документа \"УКАЗ\" не не найден в словаре видов документов"_cp)),
                    IsError(UnknownBody, Cp("Принявший орган \"ПРЕЗИДЕНТ РФ\" не найден в "
                                            "словаре принявших органов"_cp))));
    // A title kind alone is not looked up.
    EXPECT_THAT(Compare(Kinds({}), Kinds({"УКАЗ"_cp})),
                ::testing::ElementsAre(IsError(MissingKind, Cp("Недостающий вид документа: УКАЗ"_cp))));
}

// A joint act: the title writes the bodies' numbers as one, the record one by one.
TEST_F(CompareAttributesTest, JointTitleNumberPairsWithTheRecordsNumbers) {
    AttributeSet record;
    record.AddNumber("24-Р"_cp);
    record.AddNumber("398-3"_cp);
    AttributeSet title;
    title.AddNumber("24-Р/398-3"_cp);
    // The joint title number pairs with both record numbers, so nothing is missing or extra; only
    // the suspicious note on 398-3 remains.
    EXPECT_THAT(Compare(record, title),
                ::testing::ElementsAre(IsError(
                    SuspiciousNumber, Cp("Подозрительный номер: 398-3 - цифра 3 в конце номера"_cp))));

    AttributeSet other;
    other.AddNumber("24-Р/399-Р"_cp);
    // With one part differing there is no pairing: the title number is missing, both record
    // numbers are extra, and 398-3 is still suspicious.
    EXPECT_THAT(Compare(record, other),
                ::testing::ElementsAre(IsError(MissingNumber, Cp("Недостающий номер: 24-Р/399-Р"_cp)),
                                       IsError(ExtraNumber, Cp("Лишний номер: 24-Р"_cp)),
                                       IsError(ExtraNumber, Cp("Лишний номер: 398-3"_cp)),
                                       IsError(SuspiciousNumber,
                                               Cp("Подозрительный номер: 398-3 - цифра 3 в конце "
                                                  "номера"_cp))));
}

// The kept errors rebuild their messages from kind and item or date; every kind the
// comparison writes must come out as it wrote it, or each of its errors keeps its own text.
TEST_F(CompareAttributesTest, EveryKindsMessageIsTheOneRebuiltFromItsItemOrDate) {
    AttributeSet record = Kinds({"ПОСТАНОВЛЕНИЕ"_cp, "НЕИЗВЕСТНЫЙ ВИД"_cp});
    record.AddBody("МИНФИН"_cp);
    record.AddDate(14, 2, 2002);
    record.AddNumber("12");
    record.AddNumber("45-3");
    AttributeSet title;
    title.AddKind("ПРИКАЗ"_cp);
    title.SetCombinationKind("ПОЛОЖЕНИЕ"_cp);
    title.AddBody("ПРЕЗИДЕНТ РФ"_cp);
    title.AddDate(15, 2, 2002);
    title.AddNumber("45-3");
    title.AddNumber("120-0");
    // The sets are built so that each ErrorKind appears at least once, which the size check below
    // proves.
    Compare(record, title);

    std::set<ErrorKind> kinds;
    for (const ErrorEntry& entry : results_.AllErrors()) {
        kinds.insert(entry.Kind);
        // ComparisonMessage must give back the stored Message from kind, Item and ErrorDate alone.
        EXPECT_EQ(ComparisonMessage(entry.Kind, entry.Item, entry.ErrorDate), entry.Message)
            << "kind " << static_cast<int>(entry.Kind);
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kErrorKindCount));
}

// One record snapshot for the errors of a document, one title snapshot until the title
// changes; the next document has its own.
TEST_F(CompareAttributesTest, SnapshotsAreSharedUntilTheTitleChanges) {
    AttributeSet record = Kinds({"ПРИКАЗ"_cp, "УКАЗ"_cp});
    record.AddBody("ПОЛОЖЕНИЕ"_cp);
    record.AddBody("МИНФИН"_cp);
    record.SetTitleLines({Cp("ПРИКАЗ"_cp), Cp("О ПОРЯДКЕ"_cp)});
    AttributeSet title = Kinds({"ПРИКАЗ"_cp});
    title.SetCombinationKind("ПОЛОЖЕНИЕ"_cp);
    Compare(record, title);
    const ErrorList& errors = results_.AllErrors();
    // Combination kind and extra kind, then (the combination kind excusing ПОЛОЖЕНИЕ and
    // leaving the title) the extra body and the unknown kind and bodies.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[1].Kind, ExtraKind);
    EXPECT_EQ(errors[2].Kind, ExtraBody);
    for (std::size_t i = 1; i < errors.size(); ++i) {
        EXPECT_TRUE(errors[i].RecordAttributes.SharesWith(errors[0].RecordAttributes));
        // Errors 0 and 1 are written while the title still holds the combination kind; once it
        // excuses the body it leaves the title, so later errors get a different title snapshot,
        // equal to the final title.
        EXPECT_EQ(errors[i].TitleAttributes.SharesWith(errors[0].TitleAttributes), i < 2) << i;
    }
    EXPECT_EQ(errors[0].RecordAttributes.ToSet(), record);
    EXPECT_EQ(errors[1].TitleAttributes.ToSet().GetCombinationKind(), Cp("ПОЛОЖЕНИЕ"_cp));
    EXPECT_EQ(errors[2].TitleAttributes.ToSet(), last_title_);

    const ComparisonTables tables(unchecked_kinds_, unchecked_bodies_, kinds_, bodies_);
    AttributeSet next_title = Kinds({"ПРИКАЗ"_cp});
    // Without StartNewCheck the new errors are appended after the six; the next document gets
    // fresh snapshots even though its record has the same attributes.
    CompareAttributes(tables, results_, record, next_title, 12346, "a.otk", OleDate{});
    ASSERT_GT(errors.size(), 6u);
    EXPECT_FALSE(errors[6].RecordAttributes.SharesWith(errors[5].RecordAttributes));
    EXPECT_FALSE(errors[6].TitleAttributes.SharesWith(errors[5].TitleAttributes));
}

}  // namespace
}  // namespace lorvane
