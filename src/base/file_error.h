#pragma once

// What a load or a save that failed hands back to its caller: the message the user reads, the
// file, and why. The core returns these and never shows them; the window or the tool decides how
// to tell the person (a message box, a line on standard error, a test's expectation).

#include <optional>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace lorvane {

struct FileError {
    std::string message;  // code page 1251, e.g. "Ошибка чтения словаря!"
    std::string path;     // as the operating system spells it
    std::string reason;  // code page 1251, e.g. "файл повреждён или обрывается"

    // From an errno value (or kNotRegularFile).
    static FileError FromErrno(std::string_view message, std::string path, int error) {
        return {std::string(message), std::move(path), FileErrorReason(error)};
    }

    // The message, then "PATH: reason" on the next line: the text every window and tool shows.
    // The message alone when there is no path (a record that cannot be written at all).
    std::string Text() const;
};

// Nothing when the operation succeeded.
using FileResult = std::optional<FileError>;

}  // namespace lorvane
