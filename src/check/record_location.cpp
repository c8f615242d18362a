#include "check/record_location.h"

#include "check/source_reader.h"

namespace lorvane {

RecordReadResult ReadRecordAt(const RecordLocation& where, std::vector<std::string>& lines) {
    lines.clear();
    if (!where.file) {
        return RecordReadResult::kCannotOpen;
    }
    // Showing a record is a look-up: a file that went away says so in the window, not in a box,
    // so the reader's failure is left unread.
    SourceReader reader;
    reader.SetEncoding(where.file->encoding);
    reader.SetSeparator(where.file->rla);
    if (reader.Open(where.file->path) != SourceReader::OpenResult::kOpened) {
        return RecordReadResult::kCannotOpen;
    }
    // The run always handles the first record and then each one after which more may follow.
    SourceRecord record;
    std::int64_t position = 0;
    bool more = true;
    for (std::int64_t i = 0; i <= where.ordinal; ++i) {
        if (!more) {
            return RecordReadResult::kNotFound;
        }
        more = reader.ReadNextRecord(record, position);
    }
    if (record.empty() || (where.ordinal > 0 && !more)) {
        return RecordReadResult::kNotFound;
    }
    lines.assign(record.begin(), record.end());
    if (where.hash != 0 && RecordHash(record) != where.hash) {
        return RecordReadResult::kChanged;
    }
    return RecordReadResult::kRead;
}

std::uint64_t RecordHash(const std::vector<std::string_view>& lines) {
    // FNV-1a over the lines, each followed by a byte no line holds; never 0, which means unknown.
    std::uint64_t hash = 0xCBF29CE484222325u;
    const auto add = [&](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001B3u;
    };
    for (const std::string_view line : lines) {
        for (const char c : line) {
            add(static_cast<unsigned char>(c));
        }
        add('\n');
    }
    return hash == 0 ? 1 : hash;
}

}  // namespace lorvane
