/*
 * Checks that an AttributeSnapshot gives back the AttributeSet it was built from and finds texts
 * and dates by index, and that ErrorList returns every part of each appended error exactly.
 * Snapshots are built from sets, then copied to show that copies share storage while separately
 * built snapshots do not. The snapshots go into ErrorList::Append through a Source, together with
 * a file name and an optional RecordLocation. The list is then read back both by iteration and by
 * the indexed accessors, which must agree with each other.
 */
#include "check/error_list.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "base/error_kind.h"
#include "check/attribute_snapshot.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

// Copies the text into an owning std::string, so literals can sit in vectors and braced lists of
// std::string.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Fills each part of the set with an edge case: an empty kind, a number holding a NUL byte, an
// impossible date, a negative number in base and an empty title line.
AttributeSet FullSet() {
    AttributeSet set;
    set.AddKind("ПРИКАЗ"_cp);
    set.AddKind("");
    set.AddBody("МИНФИН РФ"_cp);
    set.AddNumber("12-3");
    // The literal is split so that "\0" and "2" do not merge into one octal escape, and the
    // explicit length 3 keeps the NUL and the byte after it.
    set.AddNumber(
        std::string("1\0"
                    "2",
                    3));
    set.AddDate(14, 2, 2002);
    set.AddDate(31, 2, 2002);  // kept as an invalid date
    set.SetNumberInBase(-7);
    set.SetCombinationKind("ПОЛОЖЕНИЕ"_cp);
    set.SetTitleLines({Cp("ПРИКАЗ МИНФИНА"_cp), ""});
    return set;
}

// Sets past a byte of counts or two bytes of offsets are laid out wider.
AttributeSet LargeSet(bool long_line) {
    AttributeSet set = FullSet();
    if (long_line) {
        // A 70000-byte line is longer than two bytes of offset can reach (65535).
        set.SetTitleLines({"", std::string(70000, 'A'), "B"});
    } else {
        // 300 extra bodies push the count of texts past what one byte holds (255).
        for (int i = 0; i < 300; ++i) {
            set.AddBody(std::to_string(i));
        }
    }
    return set;
}

TEST(AttributeSnapshot, GivesBackTheSetItWasMadeOf) {
    // The empty set is included so the round trip also holds when nothing is stored.
    for (const AttributeSet& set : {FullSet(), LargeSet(true), LargeSet(false), AttributeSet()}) {
        const AttributeSnapshot snapshot(set);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot.ToSet(), set);
        // A copy shares the original's storage, while a snapshot built again from an equal set
        // does not, even though both hold the same values.
        const AttributeSnapshot copy = snapshot;
        EXPECT_TRUE(copy.SharesWith(snapshot));
        EXPECT_FALSE(AttributeSnapshot(set).SharesWith(snapshot));
    }
    // A default-constructed snapshot tests false, converts to an empty set and finds nothing (-1).
    const AttributeSnapshot none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.ToSet(), AttributeSet());
    EXPECT_EQ(none.FindText("A"), -1);

    // Kinds, bodies, numbers, the combination kind; never a title line.
    const AttributeSnapshot full(FullSet());
    // Text indices run through the kinds first, then bodies, numbers and the combination kind, so
    // the empty kind is index 1 and the NUL number is index 4.
    const std::vector<std::string> texts = {Cp("ПРИКАЗ"_cp),
                                            "",
                                            Cp("МИНФИН РФ"_cp),
                                            "12-3",
                                            std::string("1\0"
                                                        "2",
                                                        3),
                                            Cp("ПОЛОЖЕНИЕ"_cp)};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(full.Text(static_cast<int>(i)), texts[i]);
        EXPECT_EQ(full.FindText(texts[i]), static_cast<int>(i));
    }
    // "1" is the first byte of the NUL number but is not found, because the lookup compares whole
    // texts, including bytes past the NUL.
    EXPECT_EQ(full.FindText("1"), -1);
    EXPECT_EQ(full.FindText("ПРИКАЗ МИНФИНА"_cp), -1);
    // FullSet contributes 2 kinds and 1 body (indices 0 to 2), so added bodies "0" to "299" take
    // indices 3 to 302, and "299" lands at 3 + 299 = 302.
    EXPECT_EQ(AttributeSnapshot(LargeSet(false)).FindText("299"), 302);

    // AddDate takes only day, month and year, yet the date comes back at 10:03:02. A midnight date
    // of the same day therefore does not match, and the impossible 31.02 is kept as Invalid at
    // index 1.
    EXPECT_EQ(full.Date(0), OleDate::FromDateTime(2002, 2, 14, 10, 3, 2));
    EXPECT_EQ(full.FindDate(OleDate::FromDateTime(2002, 2, 14, 10, 3, 2)), 0);
    EXPECT_EQ(full.FindDate(OleDate::Invalid()), 1);
    EXPECT_EQ(full.FindDate(OleDate::FromDateTime(2002, 2, 14)), -1);
    EXPECT_EQ(full.FindDate(OleDate::Null()), -1);
}

// Every part of an error comes back as it was added, wherever the list keeps it: items of
// either snapshot or of none, messages of the comparison or other texts, every date.
TEST(ErrorList, GivesBackEveryPartAsAdded) {
    AttributeSet record_set;
    record_set.AddKind("ПРИКАЗ"_cp);
    record_set.AddNumber("45-3");
    record_set.AddDate(14, 2, 2002);
    AttributeSet title_set;
    title_set.AddKind("УКАЗ"_cp);
    title_set.AddDate(15, 2, 2002);
    const AttributeSnapshot record(record_set);
    const AttributeSnapshot title(title_set);
    const auto file =
        std::make_shared<const CheckedFile>(CheckedFile{"/x/a.otk", SourceEncoding::kDos, false});
    const RecordLocation where{file, 5, 61};
    const OleDate now = OleDate::FromDateTime(2024, 3, 1, 12, 30, 15);
    const OleDate day = OleDate::FromDateTime(2002, 2, 14, 10, 3, 2);
    // A Null status with a negative-zero value, so the test can check that the sign survives
    // storage.
    const OleDate odd{OleDate::kNull, -0.0};

    struct Added {
        std::string file_name;
        bool snapshots;
        ErrorKind kind;
        std::int32_t number_in_base;
        std::string message;
        std::string item;
        OleDate date;
    };
    // Rows repeat kinds, items and messages to show that shared storage does not mix them up. The
    // last three rows have no snapshots or location, and ErrorKind{42} lies outside the named
    // kinds.
    const std::vector<Added> added = {
        {"a.otk", true, ExtraKind, 1, Cp("Лишний вид документа: ПРИКАЗ"_cp), Cp("ПРИКАЗ"_cp), now},
        {"a.otk", true, MissingKind, 1, Cp("Недостающий вид документа: УКАЗ"_cp), Cp("УКАЗ"_cp),
         now},
        {"a.otk", true, MissingKind, 1, Cp("Недостающий вид документа: ЗАКОН"_cp), Cp("ЗАКОН"_cp),
         now},
        {"a.otk", true, SuspiciousNumber, 1,
         Cp("Подозрительный номер: 45-3 - цифра 3 в конце номера"_cp), "45-3", now},
        {"a.otk", true, ExtraDate, 1, Cp("Лишняя дата: 14.02.2002"_cp), "", day},
        {"a.otk", true, MissingDate, 1, Cp("Недостающая дата: 15.02.2002"_cp), "",
         OleDate::FromDateTime(2002, 2, 15, 10, 3, 2)},
        {"a.otk", true, MissingDate, 1, Cp("Недостающая дата: 16.02.2002"_cp), "",
         OleDate::FromDateTime(2002, 2, 16, 10, 3, 2)},
        // Texts the comparison would not write for these kinds and items.
        {"a.otk", true, ExtraKind, 1, "message", Cp("ПРИКАЗ"_cp), now},
        {"a.otk", true, ExtraDate, 1, Cp("Лишняя дата: 15.02.2002"_cp), "", day},
        {"b.otk", false, ErrorKind{42}, -3, Cp("Лишний вид документа: X"_cp), "X", odd},
        {"b.otk", false, MissingDate, 0, "", "", OleDate::Invalid()},
        {"a.otk", false, ExtraNumber, 9, Cp("Лишний номер: 7"_cp), "7", now},
    };
    ErrorList list;
    for (const Added& a : added) {
        // Without snapshots, both snapshot slots and the location pointer are null.
        const ErrorList::Source source{a.file_name, a.snapshots ? record : nullptr,
                                       a.snapshots ? title : nullptr,
                                       a.snapshots ? &where : nullptr};
        list.Append(source, a.kind, a.number_in_base, a.message, a.item, a.date);
    }
    // Append keeps every row, including near-duplicates, without merging any.
    ASSERT_EQ(list.size(), added.size());
    std::size_t i = 0;
    // Iteration follows the order of appending, and the indexed accessors FileName(i) and
    // Message(i) must match the entry's own fields.
    for (const ErrorEntry& entry : list) {
        const Added& a = added[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(entry.FileName, a.file_name);
        EXPECT_EQ(list.FileName(i), a.file_name);
        EXPECT_EQ(entry.Kind, a.kind);
        EXPECT_EQ(entry.NumberInBase, a.number_in_base);
        EXPECT_EQ(entry.Message, a.message);
        EXPECT_EQ(list.Message(i), a.message);
        EXPECT_EQ(entry.Item, a.item);
        EXPECT_EQ(entry.ErrorDate.status, a.date.status);
        // Negative zero compares equal to zero, so only signbit tells the two apart.
        EXPECT_EQ(std::signbit(entry.ErrorDate.value), std::signbit(a.date.value));
        EXPECT_EQ(entry.ErrorDate.value, a.date.value);
        // RepeatCount starts at 0 for every appended error.
        EXPECT_EQ(entry.RepeatCount, 0);
        // Entries share the snapshot passed in rather than holding a rebuilt one.
        EXPECT_EQ(entry.RecordAttributes.SharesWith(record), a.snapshots);
        EXPECT_EQ(entry.TitleAttributes.SharesWith(title), a.snapshots);
        // ASSERT stops the loop before Location is dereferenced on an entry that has none.
        ASSERT_EQ(static_cast<bool>(entry.Location), a.snapshots);
        if (entry.Location) {
            EXPECT_EQ(entry.Location->file, file);
            EXPECT_EQ(entry.Location->ordinal, 5);
            EXPECT_EQ(entry.Location->first_line, 61);
        }
        ++i;
    }
    // SetRepeatCount changes only the entry at index 2.
    list.SetRepeatCount(2, 4);
    EXPECT_EQ(list[2].RepeatCount, 4);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

// Documents with many values: the items are looked up through a table of the snapshot's texts,
// which must follow each new document and give back every item, also one in neither snapshot.
TEST(ErrorList, ItemsOfDocumentsWithManyValues) {
    ErrorList list;
    std::vector<std::string> expected;
    for (int document = 0; document < 3; ++document) {
        AttributeSet record_set;
        AttributeSet title_set;
        // Each record holds 1000 distinct bodies, while the title's numbers cycle through i % 10,
        // leaving only ten distinct values repeated a hundred times each.
        for (int i = 0; i < 1000; ++i) {
            record_set.AddBody("B" + std::to_string(document) + "-" + std::to_string(i));
            title_set.AddNumber("N" + std::to_string(document) + "-" + std::to_string(i % 10));
        }
        record_set.AddBody("B0-5");  // a repeat within the record
        const AttributeSnapshot record(record_set);
        const AttributeSnapshot title(title_set);
        // Items of the previous document too: they must not be found in a stale table.
        for (const std::string& item :
             {"B" + std::to_string(document) + "-999", "N" + std::to_string(document) + "-3",
              std::string("B0-5"), "B" + std::to_string(document + 1) + "-0", std::string("none"),
              "B" + std::to_string(document) + "-0"}) {
            const ErrorList::Source source{"a.otk", record, title, nullptr};
            // The items cover the following cases: the last body; a title number; "B0-5", which
            // every record holds; the next document's first body, which neither snapshot holds;
            // "none"; and this document's first body.
            list.Append(source, ExtraBody, document, "m", item, OleDate::Invalid());
            expected.push_back(item);
        }
    }
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Every item, including ones in neither snapshot, must come back exactly as appended,
        // whatever table the lookup used.
        EXPECT_EQ(list.Item(i), expected[i]) << i;
    }
}

}  // namespace
}  // namespace lorvane
