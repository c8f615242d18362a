#pragma once

// Window 119: the date formats, with the year words of the selected format.

#include <string>

#include "dict/date_formats_dict.h"
#include "ui/dicts/dict_window.h"

class QComboBox;

namespace lorvane::ui {

class YearWordBoxes;

class DateFormatsWindow : public DictWindow {
public:
    DateFormatsWindow(CDateFormatsDict& copy, UserPrompts& prompts, QWidget* parent);

protected:
    std::string CellText(int row, int column) const override;
    void UpdateControls() override;

private:
    void Add();

    CDateFormatsDict& dict_;
    YearWordBoxes* years_ = nullptr;
    QComboBox* new_format_ = nullptr;
};

}  // namespace lorvane::ui
