/*
 * Checks how error entries become ExportRows and how rows are written as CSV or JSON. Texts stored
 * in code page 1251 come out as UTF-8 in both formats. The CSV output is a fixed byte prefix, a
 * header line and one ';'-separated line per row, each ending in CRLF. The JSON output is an array
 * with one object per line, separated by commas. WriteExportFile returns a FileResult that tests
 * true only on failure and then carries a message and the path.
 */
#include "check/report_export.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "check/error_entry.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

// Texts that break naive writers: the field separator, quotes, a line break, a backslash, a
// control character and letters outside ASCII.
const ExportRow kAwkwardRow{7,
                            -3,
                            "a;b.otk",
                            "/x/a;b.otk",
                            UnknownBody,
                            std::string("ОРГАН \"А\"\\Б"_cp),
                            std::string("Принявший орган \"А\"; \r\n\t\x01"_cp),
                            4};

// The four free texts are quoted, with inner quotes doubled, while the line break and control
// character stay raw inside the quotes. Numbers and the kind id are written bare, and the empty
// side leaves nothing between its separators.
TEST(ReportExport, CsvQuotesEveryTextField) {
    EXPECT_EQ(BuildCsvExport({kAwkwardRow}),
              "\xEF\xBB\xBF"
              "position;number_in_base;file;path;kind;side;item;message;repeat_count\r\n"
              "7;-3;\"a;b.otk\";\"/x/a;b.otk\";unknown_body;;\"ОРГАН \"\"А\"\"\\Б\";"
              "\"Принявший орган \"\"А\"\"; \r\n\t\x01\";4\r\n");
    EXPECT_EQ(BuildCsvExport({}),
              "\xEF\xBB\xBFposition;number_in_base;file;path;kind;side;item;message;"
              "repeat_count\r\n");
}

TEST(ReportExport, JsonEscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(BuildJsonExport({kAwkwardRow, kAwkwardRow}).substr(0, 2), "[\n");
    const std::string expected_object =
        "{\"position\":7,\"number_in_base\":-3,\"file\":\"a;b.otk\",\"path\":\"/x/a;b.otk\","
        "\"kind\":\"unknown_body\",\"side\":\"\",\"item\":\"ОРГАН \\\"А\\\"\\\\Б\","
        "\"message\":\"Принявший орган \\\"А\\\"; \\r\\n\\t\\u0001\",\"repeat_count\":4}";
    EXPECT_EQ(BuildJsonExport({kAwkwardRow}), "[\n" + expected_object + "\n]\n");
    EXPECT_EQ(BuildJsonExport({kAwkwardRow, kAwkwardRow}),
              "[\n" + expected_object + ",\n" + expected_object + "\n]\n");
    EXPECT_EQ(BuildJsonExport({}), "[\n]\n");
}

// Each kind from 0 up to kErrorKindCount gets its own id. A number outside the named kinds falls
// back to "kind_" and the number, as with 40. The side is "missing", "extra" or empty depending on
// the kind.
TEST(ReportExport, KindIdentifiersAreDistinctAndSidesFollowTheKind) {
    std::set<std::string> ids;
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        ids.insert(ErrorKindId(KindAt(kind)));
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kErrorKindCount));
    EXPECT_EQ(ErrorKindId(MissingKind), "missing_kind");
    EXPECT_EQ(ErrorKindId(SuspiciousNumber), "suspicious_number");
    EXPECT_EQ(ErrorKindId(ErrorKind{40}), "kind_40");
    EXPECT_EQ(ErrorSideId(MissingNumber), "missing");
    EXPECT_EQ(ErrorSideId(ExtraDate), "extra");
    EXPECT_EQ(ErrorSideId(MissingCombinationKind), "");
}

// The path is that of the file the error was found in, also when another checked file has the
// same name; an error no check found has none.
TEST(ReportExport, RowTakesTheDateOfDateErrorsAndThePathOfItsOwnFile) {
    ErrorEntry entry;
    entry.FileName = "акт.otk"_cp;
    entry.Kind = MissingDate;
    entry.ErrorDate = OleDate::FromDateTime(2002, 2, 14, 10, 3, 2);
    const auto located_in = [](std::string path) {
        return std::make_shared<const RecordLocation>(RecordLocation{
            std::make_shared<const CheckedFile>(CheckedFile{std::move(path), SourceEncoding::kDos, false}), 0, 1});
    };
    // Each path is normalised lexically, so "/c/./d/../акт.otk" becomes "/c/акт.otk", and a file
    // sharing its name with another still gets its own path.
    for (const std::string path : {"/b/акт.otk", "/c/акт.otk", "/c/./d/../акт.otk"}) {
        entry.Location = located_in(path);
        const ExportRow row = ExportRow::FromEntry(1, entry);
        EXPECT_EQ(row.item, "14.02.2002");
        EXPECT_EQ(row.file_path, std::filesystem::path(path).lexically_normal().string());
    }
    // A relative path is made absolute against the current directory.
    entry.Location = located_in("relative/акт.otk");
    EXPECT_EQ(ExportRow::FromEntry(1, entry).file_path,
              (std::filesystem::current_path() / "relative/акт.otk").string());
    // Bytes that are not UTF-8 stay visible, and the path stays valid UTF-8.
    entry.Location = located_in("/in/b\xFF\xC3(\xE2\x82.otk");
    EXPECT_EQ(ExportRow::FromEntry(1, entry).file_path, "/in/b\\xFF\\xC3(\\xE2\\x82.otk");
    entry.Location = located_in("/in/акт\xD0.otk");
    EXPECT_EQ(ExportRow::FromEntry(1, entry).file_path, "/in/акт\\xD0.otk");
    entry.Kind = ExtraKind;
    entry.Item = "УКАЗ"_cp;
    // For a kind that is not about dates, item is Item unchanged, and an entry without a location
    // gets an empty path.
    entry.Location = nullptr;
    EXPECT_EQ(ExportRow::FromEntry(1, entry).item, "УКАЗ"_cp);
    EXPECT_EQ(ExportRow::FromEntry(1, entry).file_path, "");
}

TEST(ReportExport, UnwritableFileIsReportedAndNothingIsLeft) {
    testing::TempDir dir;
    const std::string path = dir.File("report.csv");
    // Success returns an empty result, and the file then holds exactly the CSV text.
    ASSERT_FALSE(WriteExportFile(path, {kAwkwardRow}, ReportFormat::kCsv));
    EXPECT_EQ(testing::ReadBytes(path), BuildCsvExport({kAwkwardRow}));

    // A folder in the way of the file: unwritable even for root.
    std::filesystem::create_directory(dir.Path() / "taken.json");
    EXPECT_TRUE(WriteExportFile(dir.File("taken.json"), {kAwkwardRow}, ReportFormat::kJson));
    // A missing parent folder also fails, and the failure names the path that was asked for.
    const FileResult failed =
        WriteExportFile(dir.File("no/such/report.json"), {kAwkwardRow}, ReportFormat::kJson);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, "Ошибка записи файла-отчёта!"_cp);
    EXPECT_EQ(failed->path, dir.File("no/such/report.json"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "taken.json"));
    // Only report.csv and the taken.json folder remain, so a failed write leaves no extra file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2)
        << "a temporary file was left behind";
}

}  // namespace
}  // namespace lorvane
