#pragma once

// Window 145, the phrases checked in brackets, and window 116, one phrase's date formats and
// year words.

#include <string>

#include <QDialog>

#include "dict/bracket_phrase_dictionary.h"
#include "ui/dicts/dictionary_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lorvane::ui {

class YearWordBoxes;

// Window 116 on a copy of a phrase record.
class PhraseDialog : public QDialog {
public:
    PhraseDialog(const BracketPhrase& record, UserPrompts& prompts, QWidget* parent);

    const BracketPhrase& Record() const { return record_; }
    // True after a format was removed or added or a year-word box was clicked.
    bool Changed() const { return changed_; }

private:
    void FillFormats();
    void RemoveSelected();
    void AddFormat();

    BracketPhrase record_;
    UserPrompts& prompts_;
    bool changed_ = false;
    QTableWidget* formats_ = nullptr;
    QPushButton* remove_ = nullptr;
    YearWordBoxes* years_ = nullptr;
    QComboBox* new_format_ = nullptr;
};

class PhraseWindow : public DictionaryWindow {
public:
    PhraseWindow(BracketPhraseDictionary& copy, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;
    bool EditRow(int row) override;
    void UpdateControls() override;

private:
    void Add();

    BracketPhraseDictionary& dict_;
    QLineEdit* phrase_ = nullptr;
    QPushButton* add_ = nullptr;
};

}  // namespace lorvane::ui
