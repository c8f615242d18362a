#pragma once

// What adding a typed entry to a dictionary answers. The dictionary decides whether the entry
// may go in; the window that took the text tells the editor why not.

#include <string>
#include <string_view>

namespace lorvane {

struct AddOutcome {
    bool added = false;
    // Why the entry was refused, code page 1251, for a warning; empty when it was added or when
    // the editor cancelled its dialog.
    std::string refusal;

    static AddOutcome Added() { return {true, {}}; }
    static AddOutcome Refused(std::string_view why) { return {false, std::string(why)}; }
    static AddOutcome Cancelled() { return {}; }

    explicit operator bool() const { return added; }
};

}  // namespace lorvane
