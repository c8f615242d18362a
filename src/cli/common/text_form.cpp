/*
 * Converts between rows of code page 1251 fields and their tab-separated UTF-8 text. WriteTextForm
 * converts each field to UTF-8 and escapes it. ReadTextForm splits the text into lines and
 * validates each with CheckLine before parsing. It then skips comment lines and unescapes fields
 * back into code page 1251. Errors carry a line number and a character column counted by ColumnAt.
 * ReadWholeFile loads a file's bytes for reading and reports a failure as UTF-8 text.
 */
#include "text_form.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "base/file_io.h"
#include "text/code_page.h"
#include "text/code_page_tables.h"
#include "text/utf8.h"

namespace lorvane::cli {
namespace {

// The character position from 1 of a byte of a UTF-8 line.
std::size_t ColumnAt(std::string_view line, std::size_t byte) {
    // Counts the bytes before `byte` that begin a character. In "éx", where é takes two bytes,
    // byte 2 is column 2.
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

std::string EscapeField(std::string_view utf8, bool starts_line) {
    std::string out;
    out.reserve(utf8.size());
    // Only the first field can start a line, so only there is a leading "#" escaped, which keeps
    // the row from reading back as a comment.
    if (starts_line && !utf8.empty() && utf8[0] == '#') {
        out += '\\';
    }
    for (char c : utf8) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c; break;
        }
    }
    return out;
}

// Reads line[start, end) and reverses EscapeField. \# is accepted in any position. A lone
// backslash at the end, or any other escape letter, is refused with the backslash's column.
std::string UnescapeField(std::string_view line, std::size_t start, std::size_t end,
                          std::size_t line_number) {
    std::string out;
    out.reserve(end - start);
    for (std::size_t i = start; i < end; ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        if (++i == end) {
            // After the increment, i − 1 is the backslash itself, so the column points at it.
            throw TextFormError(line_number, "a backslash ends the field", ColumnAt(line, i - 1));
        }
        switch (line[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '#': out += '#'; break;
            default:
                throw TextFormError(line_number, std::string("unknown escape \\") + line[i],
                                    ColumnAt(line, i - 1));
        }
    }
    return out;
}

std::string Hex(char32_t code_point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code_point));
    return text;
}

// Refuses, with its column, the first character of the line that would not come back as
// written.
void CheckLine(std::string_view line, std::size_t line_number, bool lossy) {
    // The column advances once per loop step: one decoded character, or one skipped byte in lossy
    // mode.
    std::size_t column = 1;
    for (std::size_t at = 0; at < line.size(); ++column) {
        // The zero byte is tested before decoding, so it is refused even in lossy mode.
        if (line[at] == '\0') {
            throw TextFormError(line_number, "a zero byte (the file is not text)", column);
        }
        const auto decoded = DecodeUtf8(line, at);
        if (!decoded) {
            if (lossy) {
                ++at;
                continue;
            }
            throw TextFormError(line_number,
                                "bytes that are not UTF-8 (the file is not UTF-8 text)", column);
        }
        // A negative table result means the character has no code page 1251 byte. Lossy mode skips
        // this test.
        if (!lossy &&
            code_page_tables::ByteForCodePoint(code_page_tables::kCp1251, decoded->first) < 0) {
            throw TextFormError(
                line_number,
                "the character " + Hex(decoded->first) + " has no place in code page 1251", column);
        }
        at += decoded->second;
    }
}

}  // namespace

std::string WriteTextForm(const std::vector<TextRow>& rows, std::string_view comment) {
    std::string out;
    // A non-empty comment becomes a first line starting with "# ", which ReadTextForm skips. Every
    // row ends with a line feed.
    if (!comment.empty()) {
        out.append("# ").append(comment).append("\n");
    }
    for (const TextRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += '\t';
            }
            out += EscapeField(Cp1251ToUtf8(row[i]), i == 0);
        }
        out += '\n';
    }
    return out;
}

std::vector<TextRow> ReadTextForm(std::string_view utf8, const TextFormReading& reading) {
    std::vector<TextRow> rows;
    std::size_t line_number = 0;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark)) {
        utf8.remove_prefix(kByteOrderMark.size());  // some editors put one before UTF-8 text
    }
    // Text ending in a line end adds no empty row, because the loop stops when nothing is left.
    while (!utf8.empty()) {
        ++line_number;
        // CR LF, LF and CR alone each end a line, whichever system the file was saved on: a
        // carriage return inside a field is written \r.
        const std::size_t end = utf8.find_first_of("\r\n");
        std::string_view line = utf8.substr(0, end);
        // next is the offset just past the line end. CR followed by LF counts as one end, so
        // "a\r\nb" gives two lines, not an empty one between them.
        std::size_t next = end == std::string_view::npos ? utf8.size() : end + 1;
        if (end != std::string_view::npos && utf8[end] == '\r' && next < utf8.size() &&
            utf8[next] == '\n') {
            ++next;
        }
        utf8.remove_prefix(next);
        // The whole line is validated before it is parsed, comments included, so a bad byte in a
        // comment is still refused with its line.
        CheckLine(line, line_number, reading.lossy);
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        TextRow row;
        std::size_t start = 0;
        // A line with n tabs gives n + 1 fields, and an empty line gives one empty field.
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            const std::size_t field_end = tab == std::string_view::npos ? line.size() : tab;
            row.push_back(Utf8ToCp1251(UnescapeField(line, start, field_end, line_number)));
            if (tab == std::string_view::npos) {
                break;
            }
            start = tab + 1;
        }
        rows.push_back(std::move(row));
        // Only data rows add an entry, so entry k is the line number of rows[k] even when comments
        // were skipped.
        if (reading.row_lines) {
            reading.row_lines->push_back(line_number);
        }
    }
    return rows;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& failure) {
    int error = 0;
    // Taking the size first reports a failed lookup with its own error code. The detail text is
    // converted from code page 1251 so that failure is UTF-8.
    const std::int64_t size = FileSize(path, &error);
    if (size < 0) {
        failure = Cp1251ToUtf8(FileFailureDetail(path, error));
        return std::nullopt;
    }
    if (size == 0) {
        return std::string();  // copying an empty stream would count as a failure
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    // A failed open, a failed copy or a bad stream after the copy each report the file with the
    // current errno.
    if (!in || !(contents << in.rdbuf()) || in.bad()) {
        failure = Cp1251ToUtf8(FileFailureDetail(path, errno));
        return std::nullopt;
    }
    return contents.str();
}

}  // namespace lorvane::cli
