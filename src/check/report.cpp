/*
 * Builds the text error report: one line per row, numbered from 1, with the base number, file name
 * and message joined by " - ", converted from code page 1251 to the chosen encoding and written to
 * disk in one atomic write.
 */
#include "check/report.h"

#include <cstdio>

#include "base/file_io.h"
#include "check/error_entry.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {

ReportRow ReportRow::FromEntry(const ErrorEntry& entry) {
    return {std::to_string(entry.NumberInBase), entry.FileName, entry.Message};
}

std::string ReportLine(int position, const ReportRow& row, ReportEncoding encoding) {
    char number[16];
    // Right-aligned to four places, so position 7 gives "   7 - 1234 - a.txt - text".
    std::snprintf(number, sizeof number, "%4i", position);
    std::string line = number;
    line.append(" - ").append(row.number_in_base);
    line.append(" - ").append(row.file_name);
    line.append(" - ").append(row.message);
    switch (encoding) {
        case ReportEncoding::kWindows: break;
        case ReportEncoding::kDos: line = Cp1251ToCp866(line); break;
        case ReportEncoding::kUtf8: line = Cp1251ToUtf8(line); break;
    }
    // Added after the conversion, so each encoding ends its lines with the same two bytes.
    line.append("\r\n");
    return line;
}

std::string BuildReport(const std::vector<ReportRow>& rows, ReportEncoding encoding) {
    return BuildReport(
        rows.size(), [&rows](std::size_t i) { return rows[i]; }, encoding);
}

// Rows come one at a time from `row` and are numbered i + 1, so a caller need not build them all
// into a vector first.
std::string BuildReport(std::size_t count, const std::function<ReportRow(std::size_t)>& row,
                        ReportEncoding encoding) {
    std::string report;
    for (std::size_t i = 0; i < count; ++i) {
        report += ReportLine(static_cast<int>(i) + 1, row(i), encoding);
    }
    return report;
}

FileResult WriteReportFile(const std::string& path, const std::vector<ReportRow>& rows,
                           ReportEncoding encoding) {
    return WriteReportFile(path, BuildReport(rows, encoding));
}

FileResult WriteReportFile(const std::string& path, const std::string& report) {
    int error = 0;
    if (WriteFileAtomically(path, report, &error) != WriteResult::kOk) {
        return FileError::FromErrno("Ошибка записи файла-отчёта!"_cp, path, error);
    }
    return std::nullopt;
}

}  // namespace lorvane
