#pragma once

#include <QPointer>
#include <QWidget>

#include "base/user_prompts.h"

namespace lorvane::ui {

// UserPrompts with message boxes titled "Lorvane" and the file dialogs.
class QtUserPrompts : public UserPrompts {
public:
    // The window the boxes belong to; none before the main window exists.
    void SetParent(QWidget* parent) { parent_ = parent; }

    Answer ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;

    // "Desc (*.ext)|*.ext|Other|*.x||" as Qt name filters.
    static QStringList NameFilters(const std::string& filter);

private:
    std::optional<std::string> ChooseFile(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
};

}  // namespace lorvane::ui
