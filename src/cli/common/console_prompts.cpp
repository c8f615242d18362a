#include "console_prompts.h"

#include <algorithm>
#include <string>

#include "text/code_page.h"

namespace lorvane::cli {

ConsolePrompts::ConsolePrompts(std::ostream& out, std::function<Answer(MessageButtons)> answer)
    : out_(out), answer_(std::move(answer)) {}

Answer ConsolePrompts::ShowMessage(std::string_view text, MessageIcon, MessageButtons buttons) {
    ++message_count_;
    if (before_message_) {
        before_message_();
    }
    // One line a message: the file and reason that follow a message on its next line stay on
    // the same line as the message in a log.
    std::string line = Cp1251ToUtf8(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    out_ << "lorvane: " << line << '\n';
    if (answer_) {
        return answer_(buttons);
    }
    switch (buttons) {
        case MessageButtons::kOk: return Answer::kOk;
        case MessageButtons::kYesNo:
        case MessageButtons::kYesNoCancel: return Answer::kYes;
        case MessageButtons::kAbortRetryIgnore: return Answer::kAbort;
    }
    return Answer::kOk;
}

std::optional<std::string> ConsolePrompts::ChooseFileToOpen(const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<std::string> ConsolePrompts::ChooseFileToSave(const FileDialogRequest&) {
    return std::nullopt;
}

}  // namespace lorvane::cli
