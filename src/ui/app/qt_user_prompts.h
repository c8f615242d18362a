#pragma once

// UserPrompts shown as Qt message boxes and file dialogs, for the application's windows.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "base/user_prompts.h"

class QWidget;

namespace lorvane::ui {

// "Desc (*.ext)|*.ext||" as a Qt name filter list ("Desc (*.ext)", pairs joined by ";;").
QString QtFileFilter(std::string_view cp1251_filter);

class QtUserPrompts : public UserPrompts {
public:
    // `parent` is used while no modal window is open; the boxes otherwise sit over the topmost
    // modal window, so that a message of a dictionary window is not hidden behind it.
    explicit QtUserPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    Answer ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;

private:
    QWidget* Parent() const;

    QWidget* parent_;
};

}  // namespace lorvane::ui
