/*
 * Tests CorrectRecordList: its binary layout, loading and saving, handling of unknown kinds and
 * cut files, the description text for each kind, the exported report and conversion to and from
 * text rows. Records are built with AddRecord and compared through Records(). The testing helpers
 * Stored, LoadFromBytes and ExportedReport stand between the list and its bytes or report text.
 * Expected bytes are assembled from I32, Str and Date pieces in the order the list writes them.
 */
#include "dict/correct_record_list.h"

#include <gtest/gtest.h>

#include "dict_test_util.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

// Copies the literal into an owning std::string so that EXPECT_EQ compares string values rather
// than views.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Encodes one date through a fresh DictionaryArchive, so expected layouts use exactly the encoding
// the list writes.
std::string Date(const OleDate& date) {
    DictionaryArchive archive;
    archive.WriteDate(date);
    return archive.Bytes();
}

const OleDate kFound = OleDate::FromDateTime(2002, 2, 14, 10, 3, 2);

TEST(CorrectRecordList, FileLayout) {
    CorrectRecordList dict;
    // The same record is added twice on purpose, because the list keeps duplicates and the layout
    // below must show both.
    dict.AddRecord(12345, ErrorKind{5}, "", kFound);
    dict.AddRecord(12345, ErrorKind{5}, "", kFound);
    dict.AddRecord(-7, ErrorKind{1}, Cp("ПРИКАЗ"_cp), OleDate::Null());
    // The layout is a count of 3, then each record in insertion order as first int32, kind int32,
    // string and date.
    const std::string expected = I32(3) + I32(12345) + I32(5) + Str("") + Date(kFound) +
                                 I32(12345) + I32(5) + Str("") + Date(kFound) + I32(-7) + I32(1) +
                                 Str("ПРИКАЗ"_cp) + Date(OleDate::Null());
    EXPECT_EQ(testing::Stored(dict), expected);

    // The same error twice stays twice.
    TempDir dir;
    RecordingPrompts prompts;
    CorrectRecordList loaded;
    // Loading the expected bytes must recreate the same records without showing any prompt
    // message.
    ASSERT_TRUE(testing::LoadFromBytes(loaded, expected, prompts, dir));
    EXPECT_EQ(loaded.Records(), dict.Records());
    EXPECT_TRUE(prompts.messages.empty());
}

// A kind this program does not know (written by a later one, or damaged) is kept as it was and
// written back unchanged.
TEST(CorrectRecordList, UnknownKindSurvivesLoadAndSave) {
    // Kinds 99 and -5 are written straight into the bytes, because AddRecord is never used here.
    const std::string bytes = I32(2) + I32(1) + I32(99) + Str("X") + Date(kFound) + I32(2) +
                              I32(-5) + Str("") + Date(OleDate::Null());
    TempDir dir;
    RecordingPrompts prompts;
    CorrectRecordList loaded;
    ASSERT_TRUE(testing::LoadFromBytes(loaded, bytes, prompts, dir));
    ASSERT_EQ(loaded.Records().size(), 2u);
    EXPECT_EQ(static_cast<std::int32_t>(loaded.Records()[0].kind), 99);
    EXPECT_EQ(static_cast<std::int32_t>(loaded.Records()[1].kind), -5);
    // Saving must give back the input bytes exactly, so the stored kind value is written as read,
    // not mapped to a known kind.
    EXPECT_EQ(testing::Stored(loaded), bytes);
}

TEST(CorrectRecordList, TruncatedFileKeepsCompleteRecords) {
    CorrectRecordList dict;
    dict.AddRecord(1, ErrorKind{0}, "A", kFound);
    dict.AddRecord(2, ErrorKind{4}, "", kFound);
    dict.AddRecord(3, ErrorKind{6}, "98", kFound);
    // The helper cuts the saved file and expects whole records to survive, with this I/O error
    // message reported.
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        dict, "Ошибка операции ввода/вывода словаря правильных записей!"_cp);
}

TEST(CorrectRecord, DescriptionByKind) {
    const std::string item = Cp("ПРИКАЗ"_cp);
    struct Case {
        ErrorKind kind;
        std::string_view expected;
    };
    // The Missing and Extra date kinds show the record's date as DD.MM.YYYY in place of the item.
    // UnknownKind, SuspiciousNumber and the out-of-range -1 have no message and give an empty
    // string.
    const Case cases[] = {
        {ErrorKind::MissingKind, "Нехватает вида документа \"ПРИКАЗ\""_cp},
        {ErrorKind::ExtraKind, "Лишний вид документа \"ПРИКАЗ\""_cp},
        {ErrorKind::MissingBody, "Нехватает принявшего органа \"ПРИКАЗ\""_cp},
        {ErrorKind::ExtraBody, "Лишний принявший орган \"ПРИКАЗ\""_cp},
        {ErrorKind::MissingDate, "В реквизитах нехватает даты - 14.02.2002"_cp},
        {ErrorKind::ExtraDate, "В реквизитах лишняя дата - 14.02.2002"_cp},
        {ErrorKind::MissingNumber, "В реквизитах нехватает номера - ПРИКАЗ"_cp},
        {ErrorKind::ExtraNumber, "В реквизитах лишний номер - ПРИКАЗ"_cp},
        {ErrorKind::MissingCombinationKind,
         "В реквизитах нехватает вида документа \"ПРИКАЗ\" из словаря правильных комбинаций"_cp},
        {ErrorKind::UnknownKind, ""},
        {ErrorKind::SuspiciousNumber, ""},
        {ErrorKind{-1}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorDescription(CorrectRecord{1, c.kind, item, kFound}), c.expected)
            << static_cast<int>(c.kind);
    }
    // A single-digit day and month are zero-padded: 5 March 2002 gives 05.03.2002.
    EXPECT_EQ(ErrorDescription(
                  CorrectRecord{1, ErrorKind::MissingDate, "", OleDate::FromDateTime(2002, 3, 5)}),
              Cp("В реквизитах нехватает даты - 05.03.2002"_cp));
}

TEST(CorrectRecordList, Report) {
    CorrectRecordList dict;
    dict.SetPath("/d/r.dcn");
    dict.AddRecord(7, ErrorKind{11}, "45-3", kFound);
    dict.AddRecord(1234567, ErrorKind{1}, "X", kFound);
    dict.AddRecord(12345, ErrorKind{6}, "98", kFound);
    TempDir dir;
    RecordingPrompts prompts;
    // After the title and path lines, each row is its 1-based number padded to width 4, then the
    // first field padded to width 5. A wider value such as 1234567 prints in full, followed by two
    // spaces, the description and CRLF.
    EXPECT_EQ(testing::ExportedReport(dict, prompts, dir),
              Cp("\t\tСловарь правильных записей\r\n\r\n\tПуть к словарю: /d/r.dcn\r\n\r\n"
                 "   1     7  \r\n"
                 "   2 1234567  Лишний вид документа \"X\"\r\n"
                 "   3 12345  В реквизитах нехватает номера - 98\r\n"_cp));
    // The save prompt suggests the dictionary's title as the file name.
    EXPECT_EQ(prompts.save_requests[0].default_name, Cp("Словарь правильных записей"_cp));

    // With no records and no path set, only the header is exported, with an empty path.
    CorrectRecordList empty;
    EXPECT_EQ(testing::ExportedReport(empty, prompts, dir),
              Cp("\t\tСловарь правильных записей\r\n\r\n\tПуть к словарю: \r\n\r\n"_cp));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(CorrectRecordList, TextRowsRoundTrip) {
    CorrectRecordList dict;
    dict.AddRecord(12345, ErrorKind{5}, "", kFound);
    dict.AddRecord(-1, ErrorKind{99}, Cp("Ж\"Б"_cp), OleDate::Null());
    // An invalid date with a negative value and a date with a tiny fraction check that the text
    // form keeps status and value exactly.
    dict.AddRecord(0, ErrorKind{0}, "", OleDate{OleDate::kInvalid, -3.25});
    dict.AddRecord(2, ErrorKind{4}, "", OleDate{OleDate::kValid, 37301.0000001});
    // A text row has four fields: first value, kind number, item and the date with its time.
    EXPECT_EQ(dict.ToTextRows()[0], (TextRow{"12345", "5", "", "14.02.2002 10:03:02"}));
    testing::ExpectTextRowsRoundTrip(dict);

    CorrectRecordList keep = dict;
    // Each bad form is rejected: a non-numeric kind, three fields, five fields, and 31 February,
    // which is not a real date.
    const std::vector<std::vector<TextRow>> bad = {
        {{"1", "x", "", "null"}},
        {{"1", "2", ""}},
        {{"1", "2", "", "null", "extra"}},
        {{"1", "2", "", "31.02.2002"}},
    };
    for (const auto& rows : bad) {
        EXPECT_THROW(keep.FromTextRows(rows), TextFormError);
    }
    // None of the failed calls changed keep, so FromTextRows replaces the records only on full
    // success.
    EXPECT_EQ(keep.Records(), dict.Records());
}

}  // namespace
}  // namespace lorvane
