#include "text_form.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "text/code_page.h"
#include "text/code_page_tables.h"

namespace lorvane::cli {
namespace {

// The character position from 1 of a byte of a UTF-8 line.
std::size_t ColumnAt(std::string_view line, std::size_t byte) {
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

// The code point at `at`, with its length; nothing when the bytes there are not UTF-8 (a stray
// or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return std::pair<char32_t, std::size_t>{lead, 1};
    }
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    char32_t code_point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code_point < smallest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair<char32_t, std::size_t>{code_point, length};
}

// Refuses, with its column, the first character of the line that would not come back as
// written.
void CheckLine(std::string_view line, std::size_t line_number, bool lossy) {
    std::size_t column = 1;
    for (std::size_t at = 0; at < line.size(); ++column) {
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
    while (!utf8.empty()) {
        ++line_number;
        const std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);  // a file saved with Windows line ends
        }
        CheckLine(line, line_number, reading.lossy);
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        TextRow row;
        std::size_t start = 0;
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
        if (reading.row_lines) {
            reading.row_lines->push_back(line_number);
        }
    }
    return rows;
}

}  // namespace lorvane::cli
