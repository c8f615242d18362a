#pragma once

// The error report: one line per listed error, "   1 - 12345 - file.otk - message" with CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "base/user_prompts.h"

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
// Writes the report atomically; "Ошибка записи файла-отчёта!" when that fails.
bool WriteReportFile(const std::string& path, const std::vector<ReportRow>& rows,
                     ReportEncoding encoding, UserPrompts& prompts);

}  // namespace lorvane
