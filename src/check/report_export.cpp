/*
 * Turns the errors of a check into CSV or JSON for other tools. ExportRow::FromEntry copies one
 * ErrorEntry and resolves the absolute path of the file it was found in. BuildCsvExport and
 * BuildJsonExport convert the code page 1251 texts to UTF-8, escape them with CsvField or
 * JsonString, and add the stable kind and side identifiers. BuildExport picks one of the two
 * builders, and WriteExportFile writes the result atomically, turning a failed write into a
 * FileError.
 */
#include "check/report_export.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "base/error_kind.h"
#include "base/file_io.h"
#include "check/error_entry.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"
#include "text/utf8.h"

namespace lorvane {

namespace {

// Written into files that scripts read: never rename an identifier, only add new ones.
constexpr std::array<std::string_view, kErrorKindCount> kKindIds = {
    "missing_kind",   "extra_kind",   "missing_body",
    "extra_body",     "missing_date", "extra_date",
    "missing_number", "extra_number", "missing_combination_kind",
    "unknown_kind",   "unknown_body", "suspicious_number",
};

// Quotes the whole field and doubles each quote inside it, so `a"b` becomes `"a""b"`; semicolons
// and line breaks inside the quotes need no further escaping.
std::string CsvField(const std::string& utf8) {
    std::string field = "\"";
    for (char c : utf8) {
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

// The input must already be UTF-8: bytes 0x80 and above are copied unchanged, and only control
// bytes are escaped.
std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        // The unsigned copy matters: where char is signed, a UTF-8 byte above 0x7F would be
        // negative and would pass the `< 0x20` test below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace

// An unknown value never indexes kKindIds: for example 15 gives "kind_15".
std::string ErrorKindId(ErrorKind kind) {
    if (IsKnownErrorKind(kind)) {
        return std::string(kKindIds[Index(kind)]);
    }
    return "kind_" + std::to_string(static_cast<std::int32_t>(kind));
}

// Only the eight missing and extra kinds have a side; the combination, dictionary and
// suspicious-number kinds give an empty identifier, which is written as an empty field or "".
std::string_view ErrorSideId(ErrorKind kind) {
    using enum ErrorKind;
    switch (kind) {
        case MissingKind:
        case MissingBody:
        case MissingDate:
        case MissingNumber:
            return "missing";
        case ExtraKind:
        case ExtraBody:
        case ExtraDate:
        case ExtraNumber:
            return "extra";
        default:
            return "";
    }
}

ExportRow ExportRow::FromEntry(int position, const ErrorEntry& entry) {
    ExportRow row;
    row.position = position;
    row.number_in_base = entry.NumberInBase;
    row.file_name = entry.FileName;
    // The file the error was found in: two checked files may share a name.
    if (entry.Location && entry.Location->file) {
        const std::string& path = entry.Location->file->path;
        // A path given relative to the working folder means nothing to another tool.
        std::error_code error;
        // The error_code overload reports failure instead of throwing; on failure the path is kept
        // as given.
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        // Scripts read the path as UTF-8: a name in another code page keeps its bytes visible.
        row.file_path = EscapeInvalidUtf8(error ? path : absolute.lexically_normal().string());
    }
    row.kind = entry.Kind;
    // Date errors name no item: the date they are about is the value the message names.
    row.item = IsDateError(entry.Kind) ? entry.ErrorDate.Format() : entry.Item;
    row.message = entry.Message;
    row.repeat_count = entry.RepeatCount;
    return row;
}

std::string BuildCsvExport(const std::vector<ExportRow>& rows) {
    std::string csv = "\xEF\xBB\xBF";
    csv += "position;number_in_base;file;path;kind;side;item;message;repeat_count\r\n";
    for (const ExportRow& row : rows) {
        // Numbers and identifiers hold no semicolon or quote, so they go unquoted. file_path is
        // already UTF-8 and is not converted again.
        csv += std::to_string(row.position) + ';' + std::to_string(row.number_in_base) + ';';
        csv += CsvField(Cp1251ToUtf8(row.file_name)) + ';' + CsvField(row.file_path) + ';';
        csv += ErrorKindId(row.kind) + ';' + std::string(ErrorSideId(row.kind)) + ';';
        csv += CsvField(Cp1251ToUtf8(row.item)) + ';' + CsvField(Cp1251ToUtf8(row.message));
        csv += ';' + std::to_string(row.repeat_count) + "\r\n";
    }
    return csv;
}

std::string BuildJsonExport(const std::vector<ExportRow>& rows) {
    // The first object follows a bare newline and each later one a comma and newline; no rows
    // gives "[\n]\n".
    std::string json = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExportRow& row = rows[i];
        json += i == 0 ? "\n" : ",\n";
        json += "{\"position\":" + std::to_string(row.position);
        json += ",\"number_in_base\":" + std::to_string(row.number_in_base);
        json += ",\"file\":" + JsonString(Cp1251ToUtf8(row.file_name));
        json += ",\"path\":" + JsonString(row.file_path);
        json += ",\"kind\":" + JsonString(ErrorKindId(row.kind));
        json += ",\"side\":" + JsonString(std::string(ErrorSideId(row.kind)));
        json += ",\"item\":" + JsonString(Cp1251ToUtf8(row.item));
        json += ",\"message\":" + JsonString(Cp1251ToUtf8(row.message));
        json += ",\"repeat_count\":" + std::to_string(row.repeat_count) + "}";
    }
    json += "\n]\n";
    return json;
}

std::string BuildExport(const std::vector<ExportRow>& rows, ReportFormat format) {
    // Any format other than kJson, kText included, gives CSV.
    return format == ReportFormat::kJson ? BuildJsonExport(rows) : BuildCsvExport(rows);
}

FileResult WriteExportFile(const std::string& path, const std::vector<ExportRow>& rows,
                           ReportFormat format) {
    int error = 0;
    // The write fills `error` on failure, and FromErrno uses it to give the reason.
    if (WriteFileAtomically(path, BuildExport(rows, format), &error) != WriteResult::kOk) {
        return FileError::FromErrno("Ошибка записи файла-отчёта!"_cp, path, error);
    }
    return std::nullopt;
}

}  // namespace lorvane
