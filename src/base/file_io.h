#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

enum class WriteResult { kOk, kCannotCreate, kWriteFailed };

// An error code besides errno values: the path names something that is not a regular file (a
// folder, a device, a pipe).
inline constexpr int kNotRegularFile = -2;

// Writes the bytes beside `path` and puts them in its place only when every byte reached the
// disk, so that a failure or a crash leaves the old file as it was. A symbolic link is written
// through: its target gets the new contents and the link stays. The new contents are built in
// an unnamed file where the file system allows it; a named one ("NAME.tmp-XXXXXX") left by a
// crashed save is removed by the next save of the same file. `error` gets the errno value (or
// kNotRegularFile) of a failure.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                int* error = nullptr);

// Whether WriteFileAtomically could put a file at `path` now: what the path ends at after its
// links is a regular file that may be written, or nothing, and its folder takes a new file (a
// file is made there and removed again). `error` gets the reason when not. Lets a long task
// that ends in a save refuse at once rather than after the work.
bool CanWriteFile(const std::string& path, int* error = nullptr);

// The steps of WriteFileAtomically, in order: writing the bytes to the temporary file (straight
// to the system: nothing is buffered in the program, so this is also the flush), forcing them to
// the disk, giving the unnamed file a temporary name, and renaming it over the file.
enum class WriteStep { kWrite, kSync, kLink, kRename };

// For tests: every later save fails at `step` with the errno value `error`, as a full or failing
// disk would make it; no step (the default) lets saves run. `named` makes saves use a named
// temporary file, as on a file system without unnamed ones.
void InjectWriteFailureForTesting(std::optional<WriteStep> step, int error = 0, bool named = false);

// The size of a regular file, or -1 when it cannot be opened; `error` then gets the reason.
std::int64_t FileSize(const std::string& path, int* error = nullptr);

// The file a path ends at after following every symbolic link; the path itself when it is none.
std::string ResolveLinks(const std::string& path);

// Why a file could not be read or written, in code page 1251, for the line that follows a
// message: "PATH: reason".
std::string FileErrorReason(int error);
std::string FileFailureDetail(const std::string& path, int error);
// The message, then the file and the reason on the next line.
std::string WithFileFailure(std::string_view message, const std::string& path, int error);

}  // namespace lorvane
