#pragma once

// Reads a source file whole into memory and hands it out one document record at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_prompts.h"

namespace lorvane {

// The non-empty lines of one document block, in file order, in code page 1251, without line
// ends and without separator lines. The lines point into the reader's buffer: they stay valid
// until the reader opens another file or closes.
using SourceRecord = std::vector<std::string_view>;

class SourceReader {
public:
    enum class OpenResult {
        kOpened,
        // Missing, not a regular file, or not readable; nothing was shown.
        kCannotOpen,
        // Opened but could not be read whole (an input error, or too large for memory);
        // "Ошибка чтения файла!" was shown.
        kReadFailed,
    };

    SourceReader() = default;
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;

    // Releases the previous file first; after a failure the reader holds no file and reads as
    // an empty one.
    OpenResult Open(const std::string& path, UserPrompts& prompts);
    void Close();

    bool IsOpen() const { return open_; }
    // Why the last Open failed: an errno value or kNotRegularFile (base/file_io.h).
    int LastError() const { return last_error_; }
    const std::string& GetPath() const { return path_; }
    std::int64_t GetSize() const { return static_cast<std::int64_t>(size_); }
    std::int64_t GetPosition() const { return static_cast<std::int64_t>(position_); }

    // Lines are converted from code page 866 as they are read.
    void SetDosEncoding(bool dos) { dos_ = dos; }
    bool GetDosEncoding() const { return dos_; }
    // "$$" for the .rla layout, "-------" for the plain one (also before the first call).
    void SetSeparator(bool rla);
    const std::string& GetSeparator() const { return separator_; }

    // Fills `record` with the next block and `position` with the read position. False when
    // nothing more follows: at the end of the file with no block, or with a block of at most
    // two lines, which is dropped as too short to be a document.
    bool ReadNextRecord(SourceRecord& record, std::int64_t& position);

    // The line number (from 1) of the first line of the record ReadNextRecord filled last;
    // the error detail window shows it beside the record.
    std::int64_t RecordFirstLine() const { return record_first_line_; }

private:
    std::string_view ReadLine();

    std::string separator_ = "-------";
    std::string path_;
    std::unique_ptr<char[]> contents_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    std::int64_t line_ = 0;
    std::int64_t record_first_line_ = 0;
    bool open_ = false;
    bool dos_ = true;
    int last_error_ = 0;
};

}  // namespace lorvane
