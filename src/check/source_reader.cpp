#include "check/source_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "base/file_io.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// "Not searched yet" for the line-end positions.
constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

// Points the lines of the record at the same bytes after they moved from `from` (holding the
// file from offset `from_start`) to `to` (from offset `to_start`).
void Rebase(SourceRecord& record, const char* from, std::size_t from_start, const char* to,
            std::size_t to_start) {
    for (std::string_view& line : record) {
        const std::size_t offset = from_start + static_cast<std::size_t>(line.data() - from);
        line = {to + (offset - to_start), line.size()};
    }
}

}  // namespace

SourceReader::SourceReader(std::size_t buffer_size)
    : buffer_size_(std::max<std::size_t>(1, buffer_size)) {}

SourceReader::~SourceReader() {
    ReleaseFile();
}

SourceReader::OpenResult SourceReader::Open(const std::string& path) {
    Close();
    failure_.reset();
    // Non-blocking so that a named pipe does not hang the open; it is refused below anyway.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    last_error_ = errno;
    if (file.get() < 0) {
        return OpenResult::kCannotOpen;
    }
    struct stat info {};
    // Only a regular file has a size that bounds what is read.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        last_error_ = S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile;
        return OpenResult::kCannotOpen;
    }
    auto fail = [&](int error) {
        ReleaseFile();
        last_error_ = error;
        failure_ = FileError::FromErrno("Ошибка чтения файла!"_cp, path, error);
        return OpenResult::kReadFailed;
    };
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        return fail(EFBIG);
    }
    size_ = static_cast<std::size_t>(size);
    capacity_ = std::min(buffer_size_, size_);
    try {
        buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    fd_ = file.release();
    file_encoding_ = encoding_;
    looks_like_ = encoding_;
    bool byte_order_mark = false;
    if (const int fits = size_ > 0 ? ChooseEncoding(byte_order_mark) : 1; fits <= 0) {
        if (fits < 0) {
            return fail(errno);
        }
        ReleaseFile();
        last_error_ = 0;
        return OpenResult::kWrongEncoding;
    }
    // The byte order mark is no part of the first line: reading starts after it.
    if (file_encoding_ == SourceEncoding::kUtf8 && byte_order_mark) {
        position_ = kUtf8ByteOrderMark.size();
        buffer_start_ = position_;
        data_end_ = position_;
    }
    // A failure to read the beginning is reported as the whole file's, as a read of it whole
    // would have done.
    SourceRecord none;
    if (size_ > position_ && Fill(position_, none) == FillResult::kFailed) {
        return fail(errno);
    }
    path_ = path;
    open_ = true;
    return OpenResult::kOpened;
}

int SourceReader::ChooseEncoding(bool& byte_order_mark) {
    // A sample of its own, not the buffer: the decision must not depend on the buffer's size.
    std::string sample(std::min(kEncodingSampleSize, size_), '\0');
    std::size_t got = 0;
    while (got < sample.size()) {
        const ssize_t read =
            ::pread(fd_, sample.data() + got, sample.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return -1;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    sample.resize(got);
    const EncodingEvidence evidence = ExamineEncoding(sample, got == size_);
    byte_order_mark = evidence.byte_order_mark;
    if (evidence.LooksLikeUtf8()) {
        looks_like_ = SourceEncoding::kUtf8;
        if (detect_utf8_) {
            file_encoding_ = SourceEncoding::kUtf8;
        }
        return file_encoding_ == SourceEncoding::kUtf8 ? 1 : 0;
    }
    if (evidence.LooksLikeCodePage()) {
        looks_like_ = GuessCodePage(sample);
        return file_encoding_ != SourceEncoding::kUtf8 ? 1 : 0;
    }
    return 1;
}

void SourceReader::ReleaseFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    record_problem_ = {};
    buffer_.reset();
    capacity_ = 0;
    buffer_start_ = 0;
    data_end_ = 0;
    next_cr_ = kUnknown;
    next_lf_ = kUnknown;
    size_ = 0;
    position_ = 0;
    line_ = 0;
    record_first_line_ = 0;
}

void SourceReader::Close() {
    ReleaseFile();
    read_error_ = 0;
    path_.clear();
    open_ = false;
}

void SourceReader::SetSeparator(bool rla) {
    separator_ = rla ? "$$" : "-------";
}

SourceReader::FillResult SourceReader::Fill(std::size_t keep, SourceRecord& record) {
    const std::size_t kept = data_end_ - keep;
    if (kept == capacity_) {
        // The bytes in hand fill the buffer: it grows, but never beyond the rest of the file.
        const std::size_t capacity = std::min(capacity_ * 2, size_ - keep);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(grown.get(), At(keep), kept);
        Rebase(record, buffer_.get(), buffer_start_, grown.get(), keep);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    } else if (keep > buffer_start_) {
        std::memmove(buffer_.get(), At(keep), kept);
        Rebase(record, buffer_.get(), buffer_start_, buffer_.get(), keep);
    }
    buffer_start_ = keep;
    next_cr_ = kUnknown;
    next_lf_ = kUnknown;
    const std::size_t wanted = std::min(capacity_ - kept, size_ - data_end_);
    ssize_t got = 0;
    do {
        got = ::pread(fd_, buffer_.get() + kept, wanted, static_cast<off_t>(data_end_));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        return FillResult::kFailed;
    }
    if (got == 0) {
        // The file shrank since it was opened: it ends here.
        size_ = data_end_;
        return FillResult::kEnd;
    }
    data_end_ += static_cast<std::size_t>(got);
    return FillResult::kRead;
}

void SourceReader::ShrinkBuffer() {
    const std::size_t capacity = buffer_size_;
    std::unique_ptr<char[]> smaller;
    try {
        smaller = std::make_unique_for_overwrite<char[]>(capacity);
    } catch (const std::bad_alloc&) {
        return;  // the larger buffer serves as well
    }
    // What does not fit is read again from the file: it was not converted yet.
    const std::size_t kept = std::min(capacity, data_end_ - position_);
    std::memcpy(smaller.get(), At(position_), kept);
    buffer_ = std::move(smaller);
    capacity_ = capacity;
    buffer_start_ = position_;
    data_end_ = position_ + kept;
    next_cr_ = kUnknown;
    next_lf_ = kUnknown;
}

void SourceReader::FailReading(int error) {
    last_error_ = error;
    read_error_ = error;
    failure_ = FileError::FromErrno("Ошибка чтения файла!"_cp, path_, error);
    // What is left of the file is given up; the buffer goes at once, as memory may be short.
    const std::size_t size = size_;
    ReleaseFile();
    size_ = size;
    position_ = size;
}

std::size_t SourceReader::FindLineEnd(std::size_t from) {
    const auto find = [&](char c) {
        const void* found = std::memchr(At(from), c, data_end_ - from);
        return found ? from + static_cast<std::size_t>(static_cast<const char*>(found) - At(from))
                     : data_end_;
    };
    if (next_cr_ == kUnknown || next_cr_ < from) {
        next_cr_ = find('\r');
    }
    if (next_lf_ == kUnknown || next_lf_ < from) {
        next_lf_ = find('\n');
    }
    return std::min(next_cr_, next_lf_);
}

bool SourceReader::ReadLine(SourceRecord& record, std::string_view& line) {
    std::size_t end = FindLineEnd(position_);
    // A line is complete once its end and the byte after a carriage return are in the buffer,
    // or at the end of the file.
    while (data_end_ < size_ && (end == data_end_ || (end + 1 == data_end_ && *At(end) == '\r'))) {
        // The lines of the record in hand stay in the buffer; what came before them is done.
        const std::size_t keep =
            record.empty()
                ? position_
                : buffer_start_ + static_cast<std::size_t>(record.front().data() - buffer_.get());
        const std::size_t searched = end;
        if (Fill(keep, record) == FillResult::kFailed) {
            FailReading(errno);
            return false;
        }
        end = FindLineEnd(searched);
    }
    // CR LF, LF and CR alone each end a line.
    std::size_t next = end;
    if (next != data_end_) {
        ++next;
        if (*At(end) == '\r' && next != data_end_ && *At(next) == '\n') {
            ++next;
        }
    }
    char* const begin = At(position_);
    const std::size_t length = end - position_;
    position_ = next;
    ++line_;
    // In place: every byte is converted once, as the reader never goes back. UTF-8 shrinks; the
    // bytes left behind at the end of the line are no longer looked at.
    std::size_t converted = length;
    line_problem_ = {};
    if (file_encoding_ == SourceEncoding::kDos) {
        Cp866ToCp1251InPlace(std::span<char>(begin, length));
    } else if (file_encoding_ == SourceEncoding::kUtf8) {
        converted = Utf8ToCp1251InPlace(std::span<char>(begin, length), line_problem_);
    }
    line = {begin, converted};
    return true;
}

bool SourceReader::ReadNextRecord(SourceRecord& record, std::int64_t& position) {
    record.clear();
    record_problem_ = {};
    // A record that needed a larger buffer is done with: the memory goes back.
    if (capacity_ > buffer_size_) {
        ShrinkBuffer();
    }
    bool done = false;
    try {
        while (position_ < size_ && !done) {
            std::string_view line;
            if (!ReadLine(record, line)) {
                record.clear();
                break;
            }
            const bool separator = line.find(separator_) != std::string_view::npos;
            const bool last_line = position_ >= size_;
            if (!separator && !last_line) {
                if (!line.empty()) {
                    if (record.empty()) {
                        record_first_line_ = line_;
                    }
                    record.push_back(line);
                    NoteLineProblem();
                }
                continue;
            }
            // Separator lines before the first line of a block are skipped, so that leading and
            // repeated separators give no empty record.
            done = !record.empty();
            if (!separator && !line.empty()) {
                if (record.empty()) {
                    record_first_line_ = line_;
                }
                record.push_back(line);
                NoteLineProblem();
            }
        }
    } catch (const std::bad_alloc&) {
        record.clear();
        FailReading(ENOMEM);
    }
    position = GetPosition();
    return position_ < size_ || record.size() >= 3;
}

}  // namespace lorvane
