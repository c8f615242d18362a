#pragma once

#include <string>

#include <QPointer>
#include <QString>

#include "ui/list/title_tip_list_ctrl.h"

namespace lorvane {
class UserPrompts;
}

namespace lorvane::ui {

class FindDialog;

// Adds the find dialog and the repeatable search to a report list. The texts and flags of the
// last search outlive the dialog, so that "find next" repeats it.
class FindListCtrl : public TitleTipListCtrl {
    Q_OBJECT
public:
    explicit FindListCtrl(QWidget* parent = nullptr);

    // Where "Поиск завершен." is shown.
    void SetPrompts(UserPrompts* prompts) { prompts_ = prompts; }

    // Opens the find dialog over the list; nothing when it is open already.
    void OpenFindDialog();
    FindDialog* OpenDialog() const;
    // Repeats the last search; false when nothing was found (or nothing is set to find).
    bool FindNext();
    bool HasFindText() const { return !prepared_text_.empty(); }
    const QString& FindText() const { return find_text_; }

    // Takes over a search as the dialog's find-next button does, then runs it.
    bool Find(const QString& text, bool whole_word, bool down);

signals:
    void findTextChanged();

private:
    QString find_text_;
    std::string prepared_text_;
    bool whole_word_ = false;
    bool search_down_ = true;
    QPointer<FindDialog> dialog_;
    UserPrompts* prompts_ = nullptr;
};

}  // namespace lorvane::ui
