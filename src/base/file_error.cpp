/*
 * Joins a failed operation's message, path and reason into the text shown to the user.
 */
#include "base/file_error.h"

#include "text/code_page.h"

namespace lorvane {

std::string FileError::Text() const {
    if (path.empty()) {
        return message;
    }
    return message + "\n" + Utf8ToCp1251(path) + ": " + reason;
}

}  // namespace lorvane
