#pragma once

// The error report: one line per listed error, "   1 - 12345 - file.otk - message" with CR LF.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"

namespace lorvane {

struct ErrorEntry;

enum class ReportEncoding { kWindows, kDos, kUtf8 };

// The three cells a report line shows besides its position.
struct ReportRow {
    std::string number_in_base;
    std::string file_name;
    std::string message;

    static ReportRow FromEntry(const ErrorEntry& entry);
};

// One line, position counted from 1, in the requested encoding, ending in CR LF.
std::string ReportLine(int position, const ReportRow& row, ReportEncoding encoding);
std::string BuildReport(const std::vector<ReportRow>& rows, ReportEncoding encoding);
// The same for `count` rows that `row` makes one at a time, for a report of many rows that
// need not all be held at once.
std::string BuildReport(std::size_t count, const std::function<ReportRow(std::size_t)>& row,
                        ReportEncoding encoding);
// Writes the report atomically; "Ошибка записи файла-отчёта!" when that fails.
FileResult WriteReportFile(const std::string& path, const std::vector<ReportRow>& rows,
                           ReportEncoding encoding);
// The same for a report already built.
FileResult WriteReportFile(const std::string& path, const std::string& report);

}  // namespace lorvane
