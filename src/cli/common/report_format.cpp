/*
 * Maps a --format word to a ReportFormat and turns the results' shown errors into export rows,
 * looking up each shown index in the full error list.
 */
#include "report_format.h"

#include "check/check_results.h"

namespace lorvane::cli {

std::optional<ReportFormat> ParseReportFormat(const std::string& word) {
    if (word == "text") {
        return ReportFormat::kText;
    }
    if (word == "csv") {
        return ReportFormat::kCsv;
    }
    if (word == "json") {
        return ReportFormat::kJson;
    }
    return std::nullopt;
}

std::vector<ExportRow> ListedExportRows(const CheckResults& results) {
    std::vector<ExportRow> rows;
    rows.reserve(results.ShownErrors().size());
    for (int index : results.ShownErrors()) {
        // The row number is the count of rows already pushed plus one, so the first listed error
        // is 1 whatever its index in AllErrors.
        rows.push_back(ExportRow::FromEntry(static_cast<int>(rows.size()) + 1,
                                            results.AllErrors()[static_cast<std::size_t>(index)]));
    }
    return rows;
}

}  // namespace lorvane::cli
