/*
 * Edits the date-format dictionary on top of DictionaryWindow. It shows a numbered list of
 * formats, the year-word group for the selected format and a row for adding a format. Changes go
 * straight into the dictionary passed in and are flagged with MarkChanged. The UpdateControls
 * override keeps the year group in step with the selection.
 */
#include "ui/dicts/date_formats_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "frontend/dictionary_files.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/dicts/date_format_widgets.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

DateFormatsWindow::DateFormatsWindow(DateFormatDictionary& copy, UserPrompts& prompts,
                                     QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    auto* inputs = new QWidget(this);
    years_ = new YearWordBoxes(inputs);
    // A click changes a record only when exactly one row is selected; in any other case
    // UpdateControls has already disabled the group.
    years_->OnClicked([this](std::int32_t flags) {
        const std::vector<int> rows = SelectedRows();
        if (rows.size() == 1) {
            dict_.GetAt(rows.front()).year_flags = flags;
            MarkChanged();
        }
    });
    new_format_ = MakeDateFormatCombo(inputs);
    auto* add = MakeButton(QStringLiteral("&Добавить"), QStringLiteral("addButton"), inputs);
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    RouteEnter(new_format_, add);
    auto* label = new QLabel(QStringLiteral("&Новый формат даты:"), inputs);
    label->setBuddy(new_format_);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(years_, 0, 0, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(new_format_, 1, 1);
    grid->addWidget(add, 1, 2);
    grid->setColumnStretch(1, 1);

    Layout layout;
    // Two columns: the row number, 50 wide, and the format text.
    layout.columns = {{QStringLiteral("#"), 50, true}, {QStringLiteral("Формат даты"), 0}};
    layout.controls = kRemove | kLoad;
    layout.remove_text = QStringLiteral("&Удалить");
    layout.load_text = QStringLiteral("&Загрузить");
    layout.initial_width = 440;
    // The loader lets the Load button fill the dictionary from a file chosen through
    // ChooseFileToLoad.
    SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
    Build(layout, inputs);
    // Row 0 is selected at the start, so the year group shows the first format's flags.
    SelectRow(0);
}

std::string DateFormatsWindow::CellText(int row, int column) const {
    // Column 0 is the row number; every other column is the format text.
    return column == 0 ? RowNumber(row) : dict_.GetAt(row).format;
}

void DateFormatsWindow::UpdateControls() {
    DictionaryWindow::UpdateControls();
    const std::vector<int> rows = SelectedRows();
    // With no row or several rows selected, the group is disabled and keeps showing the last
    // record it showed.
    years_->setEnabled(rows.size() == 1);
    if (rows.size() == 1) {
        years_->Show(dict_.GetAt(rows.front()).year_flags);
    }
}

// A new format allows no year word until the user ticks one; it is selected for that.
void DateFormatsWindow::Add() {
    // The whitespace is normalised before the empty check, so "   " counts as empty.
    const std::string format = NormalizedCopy(FieldText(new_format_->currentText()));
    if (format.empty()) {
        prompts_.Warn(FromQt(QStringLiteral("Вы должны ввести непустой формат даты!")));
        return;
    }
    // AddFormat returns false for a format that is already present; the warning quotes the
    // normalised text.
    if (!dict_.AddFormat(format)) {
        prompts_.Warn(
            FormatText(FromQt(QStringLiteral("Формат даты %s уже есть в словаре!")), format));
        return;
    }
    // The drop-down is cleared only on success, so a rejected text stays in place to be corrected.
    ResetCombo(new_format_);
    MarkChanged();
    // Refill rebuilds the rows before the selection, so the last row exists when it is selected.
    Refill();
    SelectRow(dict_.GetCount() - 1);
}

}  // namespace lorvane::ui
