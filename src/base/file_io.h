#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lorvane {

enum class WriteResult { kOk, kCannotCreate, kWriteFailed };

// Writes the bytes to a temporary file beside `path` and renames it over `path` only when every
// byte reached the disk: a failed write leaves the old file as it was.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// The size of a regular file, or -1 when it cannot be opened.
std::int64_t FileSize(const std::string& path);

}  // namespace lorvane
