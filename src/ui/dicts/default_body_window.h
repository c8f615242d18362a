#pragma once

// Window 111, the default issuing bodies, and window 104, the date condition of one rule.

#include <string>
#include <vector>

#include <QDialog>

#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "ui/dicts/dictionary_window.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lorvane::ui {

// Window 104 on a copy of a rule.
class DateConditionDialog : public QDialog {
public:
    DateConditionDialog(const DefaultBodyRule& rule, UserPrompts& prompts, QWidget* parent);

    // What the window sets on the rule (call after OK).
    DateConditionEdit Edit() const;

private:
    void FillRanges();
    void UpdateControls();
    void RemoveSelected();
    void RemoveAll();
    void AddRange();

    UserPrompts& prompts_;
    OleDate before_;
    OleDate after_;
    std::vector<DateRange> ranges_;
    QCheckBox* before_check_ = nullptr;
    QDateEdit* before_date_ = nullptr;
    QCheckBox* after_check_ = nullptr;
    QDateEdit* after_date_ = nullptr;
    QCheckBox* between_check_ = nullptr;
    QTableWidget* range_list_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* remove_all_ = nullptr;
    QDateEdit* from_date_ = nullptr;
    QDateEdit* to_date_ = nullptr;
    QPushButton* add_ = nullptr;
};

class DefaultBodyWindow : public DictionaryWindow {
public:
    // The drop-downs of a new rule list the nominatives of `bodies` and `kinds`.
    DefaultBodyWindow(DefaultBodyDictionary& copy, const IssuingBodyDictionary& bodies,
                      const DocumentKindDictionary& kinds, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;
    bool EditRow(int row) override;

private:
    void AddRule();

    DefaultBodyDictionary& dict_;
    QLineEdit* replaced_ = nullptr;
    QComboBox* replacing_ = nullptr;
    QComboBox* kind_ = nullptr;
};

}  // namespace lorvane::ui
