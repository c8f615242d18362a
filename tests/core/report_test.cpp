/*
 * Checks the text of one report line and the writing of a whole report file. ReportLine
 * right-aligns the position in four columns, then joins the base number, file name and message
 * with " - " and ends with CRLF. The message is stored in code page 1251 and re-encoded for the
 * DOS and UTF-8 report encodings. WriteReportFile returns a result that tests false on success,
 * and one carrying a message and the path when the file cannot be written.
 */
#include "check/report.h"

#include <gtest/gtest.h>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

TEST(Report, LinePositionsAndEncodings) {
    // The fields are the number in the base, the file name and a 1251 message; the message ends in
    // "Я" so that its last byte shows which encoding was used.
    const ReportRow row{"12345", "a.otk", std::string("Лишняя дата: 14.02.2002 Я"_cp)};
    const std::string tail = " - 12345 - a.otk - ";
    EXPECT_EQ(ReportLine(1, row, ReportEncoding::kWindows),
              "   1" + tail + std::string("Лишняя дата: 14.02.2002 Я"_cp) + "\r\n");
    EXPECT_EQ(ReportLine(12, row, ReportEncoding::kWindows).substr(0, 7), "  12 - ");
    // A position wider than four columns widens the field instead of being cut: 10000 takes five
    // characters.
    EXPECT_EQ(ReportLine(10000, row, ReportEncoding::kWindows).substr(0, 8), "10000 - ");
    const std::string dos = ReportLine(1, row, ReportEncoding::kDos);
    EXPECT_EQ(dos.substr(dos.size() - 3), "\x9F\r\n");  // Я in code page 866
    EXPECT_EQ(ReportLine(1, row, ReportEncoding::kUtf8),
              "   1" + tail + "Лишняя дата: 14.02.2002 Я\r\n");
}

TEST(Report, FileFailureIsReportedAndLeavesNothingHalfWritten) {
    testing::TempDir dir;
    const std::vector<ReportRow> rows = {{"1", "a", "x"}, {"2", "b", "y"}};
    const std::string path = dir.File("report.txt");
    // Success is a result that tests false, and both rows are written whole, each with its own
    // CRLF.
    ASSERT_FALSE(WriteReportFile(path, rows, ReportEncoding::kWindows));
    EXPECT_EQ(testing::ReadBytes(path), "   1 - 1 - a - x\r\n   2 - 2 - b - y\r\n");

    // The folders on this path do not exist, so the file cannot be created.
    const std::string unwritable = dir.File("no/such/folder/report.txt");
    const FileResult failed = WriteReportFile(unwritable, rows, ReportEncoding::kWindows);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, "Ошибка записи файла-отчёта!"_cp);
    EXPECT_EQ(failed->path, unwritable);
}

}  // namespace
}  // namespace lorvane
