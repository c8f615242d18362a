#pragma once

// The windows of the dictionaries that are plain lists: the unchecked kinds and bodies (150, 151),
// the non-displayed errors (156), the accepting words (163) and the ignored brackets (170); and
// the windows of the correct records (152) and of the universal dictionary.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "dict/case_form_dictionary.h"
#include "dict/correct_record_list.h"
#include "dict/text_list_dictionary.h"
#include "ui/dicts/dictionary_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lorvane::ui {

struct TextListSetup {
    QString column;
    int number_width = 0;  // 0: no "#" column
    bool number_right_aligned = true;
    QString count_title = QStringLiteral("Количество слов:");
    // A drop-down offering these texts instead of a plain field.
    std::optional<std::vector<std::string>> offered;
    bool sort_after_add = false;
    bool add_needs_text = false;  // "Внести" only while the field holds text
};

class TextListWindow : public DictionaryWindow {
public:
    // `load` is "Загрузить" on the working copy.
    TextListWindow(TextListDictionary& copy, const TextListSetup& setup, std::function<bool()> load,
                   UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;
    void UpdateControls() override;

private:
    QString InputText() const;
    void ClearInput();
    void Add();

    TextListDictionary& dict_;
    bool numbered_;
    bool sort_after_add_;
    bool add_needs_text_;
    QLineEdit* edit_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPushButton* add_ = nullptr;
};

// Window 152.
class CorrectRecordWindow : public DictionaryWindow {
public:
    CorrectRecordWindow(CorrectRecordList& copy, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;

private:
    CorrectRecordList& dict_;
};

// The universal dictionary: the six case forms of each word or phrase.
class CaseFormWindow : public DictionaryWindow {
public:
    CaseFormWindow(CaseFormDictionary& copy, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;

private:
    void Add();

    CaseFormDictionary& dict_;
    std::array<QLineEdit*, 6> forms_{};
};

}  // namespace lorvane::ui
