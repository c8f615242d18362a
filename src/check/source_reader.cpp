#include "check/source_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <new>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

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

private:
    int fd_;
};

// Reads up to `size` bytes; fewer when the file shrank since its size was taken.
bool ReadAll(int fd, char* buffer, std::size_t size, std::size_t& got) {
    // Single reads are kept below what every platform accepts at once.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, std::min(size - got, kChunk));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

SourceReader::OpenResult SourceReader::Open(const std::string& path, UserPrompts& prompts) {
    Close();
    // Non-blocking so that a named pipe does not hang the open; it is refused below anyway.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
        last_error_ = error;
        prompts.Warn(WithFileFailure("Ошибка чтения файла!"_cp, path, error));
        return OpenResult::kReadFailed;
    };
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        return fail(EFBIG);
    }
    std::unique_ptr<char[]> contents;
    try {
        contents = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    std::size_t got = 0;
    if (!ReadAll(file.get(), contents.get(), static_cast<std::size_t>(size), got)) {
        return fail(errno);
    }
    contents_ = std::move(contents);
    size_ = got;
    position_ = 0;
    line_ = 0;
    record_first_line_ = 0;
    path_ = path;
    open_ = true;
    return OpenResult::kOpened;
}

void SourceReader::Close() {
    contents_.reset();
    size_ = 0;
    position_ = 0;
    line_ = 0;
    record_first_line_ = 0;
    path_.clear();
    open_ = false;
}

void SourceReader::SetSeparator(bool rla) {
    separator_ = rla ? "$$" : "-------";
}

std::string_view SourceReader::ReadLine() {
    char* const begin = contents_.get() + position_;
    char* const end_of_file = contents_.get() + size_;
    char* const end = std::find_if(begin, end_of_file, IsLineEnd);
    // CR LF, LF and CR alone each end a line.
    char* next = end;
    if (next != end_of_file) {
        ++next;
        if (*end == '\r' && next != end_of_file && *next == '\n') {
            ++next;
        }
    }
    position_ = static_cast<std::size_t>(next - contents_.get());
    ++line_;
    // In place: every byte is converted once, as the reader never goes back.
    if (dos_) {
        Cp866ToCp1251InPlace(std::span<char>(begin, end));
    }
    return {begin, static_cast<std::size_t>(end - begin)};
}

bool SourceReader::ReadNextRecord(SourceRecord& record, std::int64_t& position) {
    record.clear();
    bool done = false;
    while (position_ < size_ && !done) {
        const std::string_view line = ReadLine();
        const bool separator = line.find(separator_) != std::string_view::npos;
        const bool last_line = position_ >= size_;
        if (!separator && !last_line) {
            if (!line.empty()) {
                if (record.empty()) {
                    record_first_line_ = line_;
                }
                record.push_back(line);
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
        }
    }
    position = GetPosition();
    return position_ < size_ || record.size() >= 3;
}

}  // namespace lorvane
