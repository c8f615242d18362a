#include "console_prompts.h"

#include "text/code_page.h"

namespace lorvane::cli {

ConsolePrompts::ConsolePrompts(std::ostream& out, std::function<Answer(MessageButtons)> answer)
    : out_(out), answer_(std::move(answer)) {}

Answer ConsolePrompts::ShowMessage(std::string_view text, MessageIcon, MessageButtons buttons) {
    ++message_count_;
    if (before_message_) {
        before_message_();
    }
    out_ << "lorvane: " << Cp1251ToUtf8(text) << '\n';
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
