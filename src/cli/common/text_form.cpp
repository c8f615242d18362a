#include "text_form.h"

#include "text/code_page.h"

namespace lorvane::cli {
namespace {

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

std::string UnescapeField(std::string_view field, std::size_t line) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) {
            throw TextFormError(line, "a backslash ends the line");
        }
        switch (field[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '#': out += '#'; break;
            default: throw TextFormError(line, std::string("unknown escape \\") + field[i]);
        }
    }
    return out;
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

std::vector<TextRow> ReadTextForm(std::string_view utf8) {
    std::vector<TextRow> rows;
    std::size_t line_number = 0;
    while (!utf8.empty()) {
        ++line_number;
        const std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);  // a file saved with Windows line ends
        }
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        TextRow row;
        for (;;) {
            const std::size_t tab = line.find('\t');
            row.push_back(Utf8ToCp1251(UnescapeField(line.substr(0, tab), line_number)));
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace lorvane::cli
