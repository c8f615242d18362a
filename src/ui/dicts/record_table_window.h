#pragma once

// The editing window of a dictionary kind that has no window of its own: its records in their
// text form, a row per record and a cell per field, headed by the kind's field titles. What the
// user types is parsed only on OK, by the dictionary itself; a malformed field keeps the window
// open on that cell with nothing lost.

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "base/user_prompts.h"
#include "dict/dictionary.h"

class QLabel;
class QPushButton;
class QTableView;

namespace lorvane::ui {

class RecordTableModel;

class RecordTableWindow : public QDialog {
public:
    // Shows the records of `dict`, which the window never changes: after OK, ApplyTo gives it
    // what the user accepted.
    RecordTableWindow(const Dictionary& dict, UserPrompts& prompts, QWidget* parent);

    // True once a cell, a row or the file has changed.
    bool Changed() const { return changed_; }
    // Replaces the records and the path of `dict` by the accepted ones.
    void ApplyTo(Dictionary& dict) const;

    // OK: parses the rows; a malformed field is shown and the window stays open.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddRow();
    void RemoveRows();
    void Load();
    void UpdateControls();
    void UpdateLabels();
    // Selects the cell the failed parse names and tells the user about it.
    void ShowFormError(const TextFormError& error);

    const Dictionary& dict_;  // only for its kind's dialogs
    const DictionaryKind& kind_;
    UserPrompts& prompts_;
    std::string path_;
    RecordTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* path_label_ = nullptr;
    QLabel* count_label_ = nullptr;
    QPushButton* remove_ = nullptr;
    bool changed_ = false;
};

// Runs the window on `dict` and, after OK with a change, takes back the records and saves them
// (warning when the save fails).
void EditAsRecordTable(Dictionary& dict, UserPrompts& prompts, QWidget* parent);

}  // namespace lorvane::ui
