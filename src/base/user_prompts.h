#pragma once

// How the core talks to the person at the screen. The windows, the command-line tools and the
// tests each implement this; the core never shows anything itself. All texts are code page 1251;
// paths are file-system paths as the operating system spells them.

#include <optional>
#include <string>
#include <string_view>

#include "base/file_dialog_request.h"
#include "base/file_error.h"

namespace lorvane {

enum class MessageIcon { kWarning, kError, kInformation, kQuestion };
enum class MessageButtons { kOk, kYesNo, kYesNoCancel, kAbortRetryIgnore };
enum class Answer { kOk, kYes, kNo, kCancel, kAbort, kRetry, kIgnore };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A message box titled "Lorvane"; returns the button pressed.
    virtual Answer ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) = 0;
    // Open and save dialogs; nothing when the user cancels. A save dialog asks before an
    // existing file is overwritten.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;

    void Warn(std::string_view text) {
        ShowMessage(text, MessageIcon::kWarning, MessageButtons::kOk);
    }
    // The failure, if any, as a warning; true when there was none.
    bool WarnOnFailure(const FileResult& failure) {
        if (failure) {
            Warn(failure->Text());
        }
        return !failure;
    }
    // Each failure as a warning, in order. For the windows and tools that tell the user about
    // the file errors the core hands back.
    template <class Errors>
    void WarnEach(const Errors& errors) {
        for (const auto& error : errors) {
            Warn(error.Text());
        }
    }
    bool AskYesNo(std::string_view text) {
        return ShowMessage(text, MessageIcon::kQuestion, MessageButtons::kYesNo) == Answer::kYes;
    }
};

}  // namespace lorvane
