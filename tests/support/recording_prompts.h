#pragma once

// UserPrompts for tests: records every message and answers from queues set up by the test.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/user_prompts.h"

namespace lorvane::testing {

struct ShownMessage {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
};

class RecordingPrompts : public UserPrompts {
public:
    Answer ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) override {
        messages.push_back({std::string(text), icon, buttons});
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::kOk ? Answer::kOk : Answer::kYes;
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override {
        open_requests.push_back(request);
        return NextFile();
    }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override {
        save_requests.push_back(request);
        return NextFile();
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    // The texts up to their first line end: a failure names its file and reason on the lines
    // after the message.
    std::vector<std::string> Heads() const {
        std::vector<std::string> heads;
        for (const auto& message : messages) {
            heads.push_back(Head(message.text));
        }
        return heads;
    }
    static std::string Head(const std::string& text) { return text.substr(0, text.find('\n')); }

    std::vector<ShownMessage> messages;
    std::deque<Answer> answers;
    // Files the dialogs answer with, in order; nothing (cancel) once empty.
    std::deque<std::optional<std::string>> files;
    std::vector<FileDialogRequest> open_requests;
    std::vector<FileDialogRequest> save_requests;

private:
    std::optional<std::string> NextFile() {
        if (files.empty()) {
            return std::nullopt;
        }
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace lorvane::testing
