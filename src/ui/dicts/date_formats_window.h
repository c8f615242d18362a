#pragma once

// Window 119: the date formats, with the year words of the selected format.

#include <string>

#include "dict/date_format_dictionary.h"
#include "ui/dicts/dictionary_window.h"

class QComboBox;

namespace lorvane::ui {

class YearWordBoxes;

class DateFormatsWindow : public DictionaryWindow {
public:
    DateFormatsWindow(DateFormatDictionary& copy, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;
    void UpdateControls() override;

private:
    void Add();

    DateFormatDictionary& dict_;
    YearWordBoxes* years_ = nullptr;
    QComboBox* new_format_ = nullptr;
};

}  // namespace lorvane::ui
