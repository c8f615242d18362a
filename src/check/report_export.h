#pragma once

// The error list for other tools: CSV (for spreadsheets) and JSON (for scripts). The texts are
// converted from code page 1251 to UTF-8; the error kind is a stable identifier, so that
// scripts do not depend on the wording of the messages.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_kind.h"
#include "base/file_error.h"

namespace lorvane {

struct ErrorEntry;

enum class ReportFormat { kText, kCsv, kJson };

// "missing_kind", "extra_body", ... for the twelve kinds; "kind_N" for any other value.
std::string ErrorKindId(ErrorKind kind);
// "missing", "extra" or "" for the kinds that belong to neither side.
std::string_view ErrorSideId(ErrorKind kind);

// One error as the exports write it. Texts are in code page 1251 as the check holds them,
// paths in UTF-8 as the file system gives them.
struct ExportRow {
    int position = 0;
    std::int32_t number_in_base = 0;
    std::string file_name;
    std::string file_path;
    ErrorKind kind = ErrorKind::MissingKind;
    std::string item;
    std::string message;
    std::int32_t repeat_count = 0;

    // The path is the absolute path of the file the error was found in, as valid UTF-8 (a
    // byte that is not UTF-8 is written \xHH); empty for an error that no check run found.
    static ExportRow FromEntry(int position, const ErrorEntry& entry);
};

// Semicolon-separated, since that is the list separator spreadsheets use in Russian locales;
// with a UTF-8 byte order mark so that they do not guess a code page; CR LF line ends and
// every text field quoted.
std::string BuildCsvExport(const std::vector<ExportRow>& rows);
// An array with one object per error, one per line.
std::string BuildJsonExport(const std::vector<ExportRow>& rows);
std::string BuildExport(const std::vector<ExportRow>& rows, ReportFormat format);

// Writes a CSV or JSON export atomically; "Ошибка записи файла-отчёта!" when that fails.
FileResult WriteExportFile(const std::string& path, const std::vector<ExportRow>& rows,
                           ReportFormat format);

}  // namespace lorvane
