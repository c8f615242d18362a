#pragma once

// UserPrompts for the command-line tools: messages go to standard error in UTF-8, questions get
// fixed answers chosen by the tool's options, and file dialogs are never offered.

#include <functional>
#include <ostream>

#include "base/user_prompts.h"

namespace lorvane::cli {

class ConsolePrompts : public UserPrompts {
public:
    // `answer` picks the reply to a question; by default the first button (OK, Yes or Abort).
    explicit ConsolePrompts(std::ostream& out, std::function<Answer(MessageButtons)> answer = {});

    Answer ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override;

    int MessageCount() const { return message_count_; }
    // Runs before every message is written: a progress line on the same stream gets out of
    // its way.
    void SetBeforeMessage(std::function<void()> hook) { before_message_ = std::move(hook); }

private:
    std::ostream& out_;
    std::function<Answer(MessageButtons)> answer_;
    std::function<void()> before_message_;
    int message_count_ = 0;
};

}  // namespace lorvane::cli
