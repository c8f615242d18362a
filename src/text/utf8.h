#pragma once

// Checking UTF-8 bytes that come from outside: file names and text files.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lorvane {

// The code point at `at`, with its length; nothing when the bytes there are not UTF-8 (a stray
// or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at);

// The bytes as valid UTF-8 for files other tools read: every byte that is not part of a UTF-8
// character is written as the four characters \xHH (its value in upper-case hexadecimal), so
// that a file name in another code page stays visible and tells its bytes.
std::string EscapeInvalidUtf8(std::string_view bytes);

}  // namespace lorvane
