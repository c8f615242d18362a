#pragma once

// The tab-separated text form of a dictionary: UTF-8, one record a line, fields separated by
// tabs. Inside a field a backslash, tab, line feed and carriage return are written \\, \t, \n
// and \r, and a "#" that starts a line is written \#, because lines starting with "#" are
// comments. An empty line is a record of one empty field. CR LF, LF and CR alone end lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/text_rows.h"

namespace lorvane::cli {

// Fields are code page 1251; the result is UTF-8 with a line end after every row.
std::string WriteTextForm(const std::vector<TextRow>& rows, std::string_view comment);

struct TextFormReading {
    // Characters that code page 1251 lacks become "?" or their nearest equivalent, and bytes
    // that are not UTF-8 become "?", instead of being refused.
    bool lossy = false;
    // When given, gets the line number (from 1) of every row returned.
    std::vector<std::size_t>* row_lines = nullptr;
};

// Rows of code page 1251 fields. Throws TextFormError (with the line number and the column,
// both from 1) for a malformed escape, a zero byte, bytes that are not UTF-8 and characters
// that code page 1251 cannot hold: what is read must be what was meant, byte for byte.
std::vector<TextRow> ReadTextForm(std::string_view utf8, const TextFormReading& reading = {});

// The whole file at `path`, or nothing with `failure` (UTF-8) naming the file and the reason.
// Only a regular file is read: a folder, a device or a pipe would read as empty or endless.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& failure);

}  // namespace lorvane::cli
