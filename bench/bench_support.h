#pragma once

// What the benches that run a whole check share.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/user_prompts.h"

namespace lorvane::bench {

// Answers every question with yes, as a batch run goes on past an incomplete document.
class SilentPrompts : public UserPrompts {
public:
    Answer ShowMessage(std::string_view, MessageIcon, MessageButtons) override {
        return Answer::kYes;
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
};

inline double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace lorvane::bench
