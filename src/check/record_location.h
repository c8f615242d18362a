#pragma once

// Where the document of an error stands in its export. The export is not kept after the
// check, so the error detail window reads the record again from the file when it shows it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/source_encoding.h"

namespace lorvane {

// The file of a check as the run read it; one per checked file.
struct CheckedFile {
    std::string path;  // UTF-8, as the file list holds it
    // What the file was read in (UTF-8 when it was detected).
    SourceEncoding encoding = SourceEncoding::kDos;
    bool rla = false;
};

// One per document that has errors, shared by them.
struct RecordLocation {
    std::shared_ptr<const CheckedFile> file;
    // Position among the records the run read from the file, from 0.
    std::int64_t ordinal = 0;
    // Line of the record's first line, from 1.
    std::int64_t first_line = 0;
    // RecordHash of the record as checked; 0 when not known.
    std::uint64_t hash = 0;
};

// A hash of the record's lines (their bytes and where each ends), to tell a record edited in
// place since the check from the one that was checked.
std::uint64_t RecordHash(const std::vector<std::string_view>& lines);

enum class RecordReadResult {
    kRead,
    kCannotOpen,
    kNotFound,
    // A record is there, but not the one checked: its lines differ from those the check read.
    kChanged,
};

// Reads the record at `where` again, its lines in code page 1251 as the check saw them. The
// lines are given for kChanged too: they are what the file holds now.
RecordReadResult ReadRecordAt(const RecordLocation& where, std::vector<std::string>& lines);

}  // namespace lorvane
