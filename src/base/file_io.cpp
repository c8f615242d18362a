/*
 * Saves files atomically. The target's links are resolved and the target is checked, and
 * temporaries left by dead saves are removed. The bytes go into an unnamed `O_TMPFILE` file, or
 * into a named `mkostemp` temporary where unnamed files are not supported; the temporary is then
 * fsynced and renamed over the target, and the directory is fsynced last. Every temporary holds an
 * exclusive `flock` from creation to rename, which is how `RemoveStaleTemps` tells a dead save's
 * file from a live one. Test hooks make a chosen step fail with a chosen errno. Helpers give a
 * file's size, probe whether a path can be written, and turn errno values into code page 1251
 * reason texts.
 */
#include "base/file_io.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// Temporaries are named target + ".tmp-" + six letters or digits, such as "a.dcn.tmp-X7q2Ab";
// `RemoveStaleTemps` matches only that shape.
constexpr std::string_view kTempInfix = ".tmp-";

// The failure tests inject; read by every save, so atomic.
std::atomic<int> injected_step{-1};
std::atomic<int> injected_error{0};
std::atomic<bool> injected_named{false};

// True, with errno set, when the test made this step fail.
bool Injected(WriteStep step) {
    if (injected_step.load(std::memory_order_relaxed) != static_cast<int>(step)) {
        return false;
    }
    // errno is set so that the caller, which reads errno after a failed step, reports the injected
    // code.
    errno = injected_error.load(std::memory_order_relaxed);
    return true;
}
// Same length as `mkostemp`'s "XXXXXX", so the names from both ways of saving have a suffix of
// this length.
constexpr std::size_t kTempSuffixLength = 6;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Close errors are ignored here; `Close` is the way to learn of them.
    void Reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // False when closing reports a late write error.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Repeats after partial writes and `EINTR`; any other failure returns false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// An existing file keeps its permission bits. A new one gets 0666 minus the umask, so umask 022
// gives 0644. The umask can be read only by setting it, so it is set and then restored.
mode_t NewFileMode(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTempSuffix(std::string_view suffix) {
    if (suffix.size() != kTempSuffixLength) {
        return false;
    }
    for (char c : suffix) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// A save holds a lock on its temporary file from creation to rename, so a named temporary that
// can be locked belongs to a save that died: it is removed. A live save's file is left alone.
void RemoveStaleTemps(const std::string& directory, const std::string& name) {
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) {
        return;
    }
    const std::string prefix = name + std::string(kTempInfix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entry_name = entry->d_name;
        if (!entry_name.starts_with(prefix) || !IsTempSuffix(entry_name.substr(prefix.size()))) {
            continue;
        }
        // `O_NOFOLLOW` refuses a symlink under that name, and `O_NONBLOCK` keeps the open from
        // blocking on a FIFO; the `S_ISREG` test then rejects anything but a regular file.
        Descriptor temp(
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (temp.get() < 0 || ::fstat(temp.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            ::flock(temp.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string RandomTempName(const std::string& path) {
    static constexpr char kAlphabet[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // One generator per thread, seeded once, so concurrent saves share no state.
    thread_local std::mt19937 random{std::random_device{}()};
    // `sizeof` counts the closing NUL, hence -2: indices 0 to 61 pick among the 62 letters and
    // digits.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
    std::string name = path + std::string(kTempInfix);
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) {
        name += kAlphabet[pick(random)];
    }
    return name;
}

void SyncDirectory(const std::string& directory) {
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());  // some file systems refuse; the rename itself has happened
    }
}

struct Failure {
    WriteResult result;
    int error;
};

// Fills an open temporary file and makes sure its bytes are on the disk.
bool Fill(int fd, mode_t mode, std::string_view bytes) {
    // `fchmod` gives the temporary the target's mode, since `mkostemp` creates files readable by
    // the owner only. The fsync puts the bytes on disk before the rename makes them visible.
    return ::fchmod(fd, mode) == 0 && !Injected(WriteStep::kWrite) && WriteAll(fd, bytes) &&
           !Injected(WriteStep::kSync) && ::fsync(fd) == 0;
}

int Rename(const std::string& from, const std::string& to) {
    return Injected(WriteStep::kRename) ? -1 : std::rename(from.c_str(), to.c_str());
}

// The unnamed way: nothing exists under a name until the bytes are complete, and then only for
// the moment between link and rename. Nothing when the file system cannot make unnamed files.
std::optional<Failure> WriteUnnamed(const std::string& target, mode_t mode, std::string_view bytes,
                                    bool& unsupported) {
    // An unnamed file in the target's directory, so that the later link and rename stay on one
    // file system.
    Descriptor fd(::open(DirectoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (fd.get() < 0) {
        // These codes mean that unnamed files are not supported here, and the caller falls back to
        // a named temporary.
        unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return Failure{WriteResult::kCannotCreate, errno};
    }
    ::flock(fd.get(), LOCK_EX);
    if (!Fill(fd.get(), mode, bytes)) {
        return Failure{WriteResult::kWriteFailed, errno};
    }
    // Linking the `/proc/self/fd` entry with `AT_SYMLINK_FOLLOW` gives the unnamed file a name.
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    // A name collision (`EEXIST`) tries another random name; after 100 collisions the save fails
    // with `kCannotCreate` and `EEXIST`.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = RandomTempName(target);
        if (Injected(WriteStep::kLink)) {
            return Failure{WriteResult::kWriteFailed, errno};
        }
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            // No `/proc` entry, a cross-device link or a refused link also send the caller to the
            // named way.
            unsupported = errno == ENOENT || errno == EXDEV || errno == EPERM;
            return Failure{WriteResult::kWriteFailed, errno};
        }
        // The file stays open, and locked, until it is renamed: a lock-free temporary is one
        // that the next save may remove as left by a dead one.
        if (Rename(temp, target) != 0) {
            // errno is saved before `unlink`, which could overwrite it.
            const int error = errno;
            ::unlink(temp.c_str());
            return Failure{WriteResult::kWriteFailed, error};
        }
        // Closing only after the rename releases the lock once the temporary's name is already
        // gone.
        fd.Reset();
        return std::nullopt;
    }
    return Failure{WriteResult::kCannotCreate, EEXIST};
}

std::optional<Failure> WriteNamed(const std::string& target, mode_t mode, std::string_view bytes) {
    // `mkostemp` needs a writable, NUL-ended buffer ending in "XXXXXX", which it replaces in
    // place.
    std::string pattern = target + std::string(kTempInfix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return Failure{WriteResult::kCannotCreate, errno};
    }
    ::flock(fd.get(), LOCK_EX);
    const std::string temp(name.data());
    int error = 0;
    if (!Fill(fd.get(), mode, bytes)) {
        error = errno;
    } else if (Rename(temp, target) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return Failure{WriteResult::kWriteFailed, error};
    }
    return std::nullopt;
}

}  // namespace

// Links are followed so that the rename replaces the file a link points to rather than the link
// itself. A relative link target is joined to the link's own directory. A path that cannot be read
// as a link is returned as it stands.
std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    // As many hops as the kernel itself follows before it gives up with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        // A link's `st_size` is the length of its target, with 255 used when it reports 0. The
        // extra byte lets a result that fills the whole buffer be seen as truncated.
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) +
                                 1);
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            return current;
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (!next.starts_with('/')) {
            next = DirectoryOf(current) + "/" + next;
        }
        current = std::move(next);
    }
    return current;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, int* error) {
    auto fail = [&](const Failure& failure) {
        if (error) {
            *error = failure.error;
        }
        return failure.result;
    };
    const std::string target = ResolveLinks(path);
    struct stat existing {};
    // A target that does not exist yet passes; only an existing one must be a regular, writable
    // file.
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            return fail(
                {WriteResult::kWriteFailed, S_ISDIR(existing.st_mode) ? EISDIR : kNotRegularFile});
        }
        // Replacing by rename would go round a file the user made read-only.
        if (::access(target.c_str(), W_OK) != 0) {
            return fail({WriteResult::kCannotCreate, errno});
        }
    }
    RemoveStaleTemps(DirectoryOf(target), NameOf(target));
    const mode_t mode = NewFileMode(target);
    const bool named = injected_named.load(std::memory_order_relaxed);
    bool unsupported = false;
    std::optional<Failure> failure;
    if (!named) {
        failure = WriteUnnamed(target, mode, bytes, unsupported);
    }
    // The named way runs when a test forces it, or when the unnamed way failed only because it is
    // not supported; any other unnamed failure is returned as it is.
    if (named || (failure && unsupported)) {
        failure = WriteNamed(target, mode, bytes);
    }
    if (failure) {
        return fail(*failure);
    }
    // Syncing the directory makes the rename itself durable.
    SyncDirectory(DirectoryOf(target));
    return WriteResult::kOk;
}

// No step stores -1, which turns injection off; `named` skips the unnamed way.
void InjectWriteFailureForTesting(std::optional<WriteStep> step, int error, bool named) {
    injected_error.store(error, std::memory_order_relaxed);
    injected_named.store(named, std::memory_order_relaxed);
    injected_step.store(step ? static_cast<int>(*step) : -1, std::memory_order_relaxed);
}

// Makes the same checks as a save without writing. It probes by creating an unnamed file, which
// vanishes on close, or else a named temporary that is unlinked at once.
bool CanWriteFile(const std::string& path, int* error) {
    auto fail = [&](int code) {
        if (error) {
            *error = code;
        }
        return false;
    };
    const std::string target = ResolveLinks(path);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            return fail(S_ISDIR(existing.st_mode) ? EISDIR : kNotRegularFile);
        }
        if (::access(target.c_str(), W_OK) != 0) {
            return fail(errno);
        }
    }
    const std::string directory = DirectoryOf(target);
    Descriptor probe(::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (probe.get() >= 0) {
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return fail(errno);
    }
    std::string pattern = target + std::string(kTempInfix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    probe.Reset(::mkostemp(name.data(), O_CLOEXEC));
    if (probe.get() < 0) {
        return fail(errno);
    }
    ::unlink(name.data());
    return true;
}

// Returns -1 with the error code for a path that is missing, a directory or not a regular file.
std::int64_t FileSize(const std::string& path, int* error) {
    struct stat info {};
    int code = 0;
    if (::stat(path.c_str(), &info) != 0) {
        code = errno;
    } else if (!S_ISREG(info.st_mode)) {
        code = S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile;
    }
    if (code != 0) {
        if (error) {
            *error = code;
        }
        return -1;
    }
    return static_cast<std::int64_t>(info.st_size);
}

// Common errno values map to fixed code page 1251 texts; any other value uses `strerror`,
// converted from UTF-8.
std::string FileErrorReason(int error) {
    switch (error) {
        case kNotRegularFile:
            return std::string("это не обычный файл"_cp);
        case ENOENT:
            return std::string("файл или папка не найдены"_cp);
        case EACCES:
        case EPERM:
            return std::string("нет прав доступа"_cp);
        case EISDIR:
            return std::string("это папка, а не файл"_cp);
        case ENOTDIR:
            return std::string("часть пути не является папкой"_cp);
        case ENOSPC:
        case EDQUOT:
            return std::string("нет места на диске"_cp);
        case EROFS:
            return std::string("файловая система только для чтения"_cp);
        case ENOMEM:
            return std::string("не хватает памяти"_cp);
        case EFBIG:
        case EOVERFLOW:
            return std::string("файл слишком велик"_cp);
        case ENAMETOOLONG:
            return std::string("слишком длинное имя файла"_cp);
        case ELOOP:
            return std::string("слишком много символических ссылок"_cp);
        case EIO:
            return std::string("ошибка ввода-вывода на диске"_cp);
        case EBUSY:
        case ETXTBSY:
            return std::string("файл занят"_cp);
        default:
            break;
    }
    return Utf8ToCp1251(std::strerror(error));
}

std::string FileFailureDetail(const std::string& path, int error) {
    return Utf8ToCp1251(path) + ": " + FileErrorReason(error);
}

// The message, then "PATH: reason" on the next line.
std::string WithFileFailure(std::string_view message, const std::string& path, int error) {
    return std::string(message) + "\n" + FileFailureDetail(path, error);
}

}  // namespace lorvane
