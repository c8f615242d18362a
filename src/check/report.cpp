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
    line.append("\r\n");
    return line;
}

std::string BuildReport(const std::vector<ReportRow>& rows, ReportEncoding encoding) {
    std::string report;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        report += ReportLine(static_cast<int>(i) + 1, rows[i], encoding);
    }
    return report;
}

bool WriteReportFile(const std::string& path, const std::vector<ReportRow>& rows,
                     ReportEncoding encoding, UserPrompts& prompts) {
    int error = 0;
    if (WriteFileAtomically(path, BuildReport(rows, encoding), &error) != WriteResult::kOk) {
        prompts.Warn(WithFileFailure("Ошибка записи файла-отчёта!"_cp, path, error));
        return false;
    }
    return true;
}

}  // namespace lorvane
