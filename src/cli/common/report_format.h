#pragma once

// The report formats of lorvane-check besides the text report.

#include <optional>
#include <string>
#include <vector>

#include "check/report_export.h"

namespace lorvane {
class CheckResults;
}

namespace lorvane::cli {

// "text", "csv" or "json"; nothing for any other word.
std::optional<ReportFormat> ParseReportFormat(const std::string& word);

// The listed errors in the order of the check, numbered from 1 as the text report numbers them.
std::vector<ExportRow> ListedExportRows(const CheckResults& results);

}  // namespace lorvane::cli
