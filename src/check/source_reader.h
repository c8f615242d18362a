#pragma once

// Reads a source file through a buffer of bounded size and hands it out one document record at
// a time, so that an export of any size needs only the memory of its largest record.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_error.h"
#include "text/source_encoding.h"

namespace lorvane {

// The non-empty lines of one document block, in file order, in code page 1251, without line
// ends and without separator lines. The lines point into the reader's buffer: they stay valid
// until the next ReadNextRecord, Open or Close of the reader that filled them.
using SourceRecord = std::vector<std::string_view>;

class SourceReader {
public:
    enum class OpenResult {
        kOpened,
        // Missing, not a regular file, or not readable; nothing was shown.
        kCannotOpen,
        // Opened but its beginning could not be read (an input error, or no memory for the
        // buffer); "Ошибка чтения файла!" was shown.
        kReadFailed,
        // Its first bytes are not in the chosen encoding (LooksLike() says what they are in):
        // UTF-8 for a code page, or a code page for UTF-8. Nothing was shown; the reader holds
        // no file.
        kWrongEncoding,
    };

    // The first bytes of a file that decide what encoding it is in.
    static constexpr std::size_t kEncodingSampleSize = std::size_t{64} << 10;

    // A line of the record that did not come through the conversion from UTF-8 whole.
    struct RecordProblem {
        Utf8Problem problem;
        std::int64_t line = 0;  // line number in the file, from 1
    };

    // Read a quarter of a megabyte at a time: the bytes are still in the processor's cache when
    // they are split, which makes this faster than larger reads (and than reading the file
    // whole), and only titles of that length need a larger buffer.
    static constexpr std::size_t kDefaultBufferSize = std::size_t{256} << 10;

    // `buffer_size` (at least 1) is how much is read at a time and kept between records; a
    // record longer than that gets a larger buffer while it is in hand.
    explicit SourceReader(std::size_t buffer_size = kDefaultBufferSize);
    ~SourceReader();
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;

    // Releases the previous file first; after a failure the reader holds no file and reads as
    // an empty one. kReadFailed leaves "Ошибка чтения файла!" for TakeFailure.
    OpenResult Open(const std::string& path);
    void Close();

    bool IsOpen() const { return open_; }
    // Why the last Open (or the read that ended the file early) failed: an errno value or
    // kNotRegularFile (base/file_io.h).
    int LastError() const { return last_error_; }
    // The errno value of a read that gave up on the rest of the open file (an input error, or
    // no memory for a huge record); 0 while everything read so far was read.
    int ReadError() const { return read_error_; }
    // "Ошибка чтения файла!" with the file and the reason, once, after an Open that gave
    // kReadFailed or a ReadNextRecord that gave up on the rest of the file; the owner shows it.
    FileResult TakeFailure() { return std::exchange(failure_, std::nullopt); }
    const std::string& GetPath() const { return path_; }
    // The size when the file was opened; less once the file turned out to have shrunk since.
    std::int64_t GetSize() const { return static_cast<std::int64_t>(size_); }
    std::int64_t GetPosition() const { return static_cast<std::int64_t>(position_); }

    // Lines are converted from code page 866 or from UTF-8 as they are read.
    void SetDosEncoding(bool dos) {
        encoding_ = dos ? SourceEncoding::kDos : SourceEncoding::kWindows;
    }
    bool GetDosEncoding() const { return encoding_ == SourceEncoding::kDos; }
    void SetEncoding(SourceEncoding encoding) { encoding_ = encoding; }
    SourceEncoding GetEncoding() const { return encoding_; }
    // When set, a file that begins with a byte order mark or whose first bytes are valid UTF-8
    // holding Cyrillic letters is read as UTF-8, whatever encoding was set.
    void SetDetectUtf8(bool detect) { detect_utf8_ = detect; }
    bool GetDetectUtf8() const { return detect_utf8_; }
    // The encoding the open file is read in; after kWrongEncoding, what its first bytes are in.
    SourceEncoding FileEncoding() const { return file_encoding_; }
    SourceEncoding LooksLike() const { return looks_like_; }
    // "$$" for the .rla layout, "-------" for the plain one (also before the first call).
    void SetSeparator(bool rla);
    const std::string& GetSeparator() const { return separator_; }

    // Fills `record` with the next block and `position` with the read position. False when
    // nothing more follows: at the end of the file with no block, or with a block of at most
    // two lines, which is dropped as too short to be a document. When the rest of the file
    // cannot be read (an input error, or no memory for a huge record), "Ошибка чтения файла!"
    // waits in TakeFailure, the record is left empty, the result is false and the file reads
    // as ended.
    bool ReadNextRecord(SourceRecord& record, std::int64_t& position);

    // The line number (from 1) of the first line of the record ReadNextRecord filled last;
    // the error detail window shows it beside the record.
    std::int64_t RecordFirstLine() const { return record_first_line_; }
    // The first character of that record that code page 1251 lacks, or its first malformed
    // UTF-8 sequence; each became "?".
    const RecordProblem& GetRecordProblem() const { return record_problem_; }

    // The bytes the buffer holds now, to see that a large record's memory is given back.
    std::size_t BufferCapacity() const { return capacity_; }

private:
    enum class FillResult { kRead, kEnd, kFailed };

    // 1 when the file's first bytes fit the encoding it is to be read in (chosen here when
    // UTF-8 is detected), 0 when they do not, -1 when they cannot be read (errno says why).
    int ChooseEncoding(bool& byte_order_mark);
    bool ReadLine(SourceRecord& record, std::string_view& line);
    void NoteLineProblem() {
        if (line_problem_ && !record_problem_.problem) {
            record_problem_ = {line_problem_, line_};
        }
    }
    std::size_t FindLineEnd(std::size_t from);
    FillResult Fill(std::size_t keep, SourceRecord& record);
    void ShrinkBuffer();
    void ReleaseFile();
    void FailReading(int error);
    char* At(std::size_t offset) const { return buffer_.get() + (offset - buffer_start_); }

    std::string separator_ = "-------";
    std::string path_;
    std::size_t buffer_size_;
    int fd_ = -1;
    FileResult failure_;
    // The buffer holds the file's bytes from buffer_start_ up to data_end_ (file offsets).
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t buffer_start_ = 0;
    std::size_t data_end_ = 0;
    // Where the next carriage return and line feed are at or after the last search, or
    // data_end_ when the buffer holds none: each byte is searched once for either.
    std::size_t next_cr_ = 0;
    std::size_t next_lf_ = 0;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    std::int64_t line_ = 0;
    std::int64_t record_first_line_ = 0;
    bool open_ = false;
    SourceEncoding encoding_ = SourceEncoding::kDos;
    bool detect_utf8_ = false;
    SourceEncoding file_encoding_ = SourceEncoding::kDos;
    SourceEncoding looks_like_ = SourceEncoding::kDos;
    Utf8Problem line_problem_;
    RecordProblem record_problem_;
    int last_error_ = 0;
    int read_error_ = 0;
};

}  // namespace lorvane
