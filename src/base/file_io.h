#pragma once

#include <cstdint>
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
