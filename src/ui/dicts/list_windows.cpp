/*
 * Builds three dictionary windows on the DictionaryWindow base: a one-column text list, a table of
 * correct records and a table of universal case forms. TextListWindow takes its look from a
 * TextListSetup. That setup chooses an editable combo filled with offered entries or a plain line
 * edit, an optional numbered column, optional sorting after each add and an add button that can
 * require text. CaseFormWindow lays out one input per case in a grid that follows the list's
 * column order and adds a full set of forms keyed by the nominative. After an add, the text list
 * and case-form windows mark the change, refill the list and select the new entry.
 */
#include "ui/dicts/list_windows.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "frontend/dictionary_files.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// CaseForms numbers its forms 1..kFormCount, so the loops here start at 1 and the arrays are
// indexed by form - 1.
constexpr int kFormCount = CaseForms::kCaseCount;

// Valid for form 1..kFormCount; form 1 reads titles[0].
const QString& CaseTitle(int form) {
    static const QString titles[kFormCount] = {
        QStringLiteral("Именительный падеж"), QStringLiteral("Родительный падеж"),
        QStringLiteral("Дательный падеж"),    QStringLiteral("Винительный падеж"),
        QStringLiteral("Творительный падеж"), QStringLiteral("Предложный падеж"),
    };
    return titles[form - 1];
}

// Selects the entry a successful add stored, wherever the sort put it.
template <class Records, class Key>
int PositionOf(const Records& records, const Key& key) {
    // A linear search for the first record equal to key, giving its index or -1 when none matches.
    const auto found = std::find(records.begin(), records.end(), key);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

}  // namespace

TextListWindow::TextListWindow(TextListDictionary& copy, const TextListSetup& setup,
                               std::function<bool()> load, UserPrompts& prompts, QWidget* parent)
    : DictionaryWindow(copy, prompts, parent),
      dict_(copy),
      numbered_(setup.number_width > 0),
      sort_after_add_(setup.sort_after_add),
      add_needs_text_(setup.add_needs_text) {
    // Exactly one of combo_ and edit_ is created, and InputText and ClearInput use whichever
    // exists.
    auto* inputs = new QWidget(this);
    auto* row = new QHBoxLayout(inputs);
    row->setContentsMargins(0, 0, 0, 0);
    add_ = MakeButton(QStringLiteral("Внести"), QStringLiteral("addButton"), inputs);
    if (setup.offered) {
        combo_ = MakeListCombo(QStringLiteral("entryCombo"), true, inputs);
        FillCombo(combo_, *setup.offered);
        // Editing either input re-runs UpdateControls, so the add button follows the text.
        connect(combo_, &QComboBox::editTextChanged, this, [this] { UpdateControls(); });
        RouteEnter(combo_, add_);
        row->addWidget(combo_, 1);
    } else {
        edit_ = new QLineEdit(inputs);
        edit_->setObjectName(QStringLiteral("entryEdit"));
        connect(edit_, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
        RouteEnter(edit_, add_);
        row->addWidget(edit_, 1);
    }
    row->addWidget(add_);
    connect(add_, &QPushButton::clicked, this, [this] { Add(); });

    Layout layout;
    // A number_width above 0 adds the numbered first column, and CellText then reads the text for
    // column 1.
    if (numbered_) {
        layout.columns.push_back(
            {QStringLiteral("#"), setup.number_width, setup.number_right_aligned});
    }
    layout.columns.push_back({setup.column, 0});
    layout.controls = kPath | kCount | kRemove | kClear | kLoad | kCreate;
    layout.count_title = setup.count_title;
    layout.initial_width = 620;
    SetLoader(std::move(load));
    Build(layout, inputs);
}

std::string TextListWindow::CellText(int row, int column) const {
    // Without numbering, column 0 holds the text.
    if (numbered_ && column == 0) {
        return RowNumber(row);
    }
    return dict_.GetAt(row);
}

void TextListWindow::UpdateControls() {
    DictionaryWindow::UpdateControls();
    // The button is disabled on empty input only when the setup asks for text; otherwise the state
    // the base set is left alone.
    if (add_ != nullptr && add_needs_text_) {
        add_->setEnabled(!InputText().isEmpty());
    }
}

QString TextListWindow::InputText() const {
    return combo_ != nullptr ? combo_->currentText() : edit_->text();
}

void TextListWindow::ClearInput() {
    if (combo_ != nullptr) {
        ResetCombo(combo_);
    } else {
        edit_->clear();
    }
}

void TextListWindow::Add() {
    if (!AddedOrWarned(dict_.AddEntry(FieldText(InputText())), prompts_)) {
        return;
    }
    // The added entry is copied from the end of the records before any sort moves it, so it can be
    // found again afterwards.
    const std::string added = dict_.Records().back();
    if (sort_after_add_) {
        dict_.SortEntries();
    }
    MarkChanged();
    Refill();
    ClearInput();
    // PositionOf finds the entry by value after the sort and gives -1 if it is not there.
    SelectRow(PositionOf(dict_.Records(), added));
}

CorrectRecordWindow::CorrectRecordWindow(CorrectRecordList& copy, UserPrompts& prompts,
                                         QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    Layout layout;
    // Row number, number in base and error description; this window has no input row.
    layout.columns = {{QStringLiteral("#"), 40, true},
                      {QStringLiteral("Номер в базе"), 90},
                      {QStringLiteral("Ошибка"), 500}};
    layout.controls = kPath | kCount | kRemove | kClear | kLoad | kCreate;
    SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
    Build(layout);
}

std::string CorrectRecordWindow::CellText(int row, int column) const {
    const CorrectRecord& record = dict_.GetAt(row);
    switch (column) {
        case 0:
            return RowNumber(row);
        case 1:
            return std::to_string(record.number_in_base);
        default:
            return ErrorDescription(record);
    }
}

CaseFormWindow::CaseFormWindow(CaseFormDictionary& copy, UserPrompts& prompts, QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* add = MakeButton(QStringLiteral("Внести"), QStringLiteral("addButton"), inputs);
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    for (int form = 1; form <= kFormCount; ++form) {
        QLineEdit*& edit = forms_[static_cast<std::size_t>(form - 1)];
        edit = new QLineEdit(inputs);
        edit->setObjectName(QStringLiteral("form%1Edit").arg(form));
        RouteEnter(edit, add);
        // Three forms a line, in the order of the list's columns.
        const int row = (form - 1) / 3;
        // Form f goes to grid row (f-1)/3, with its label at column (f-1)%3*2 and the edit after
        // it; form 5 lands in row 1, label column 2, edit column 3.
        const int column = (form - 1) % 3 * 2;
        grid->addWidget(new QLabel(CaseTitle(form), inputs), row, column);
        grid->addWidget(edit, row, column + 1);
    }
    // The button sits after the third label-and-edit pair of the second line, which fills columns
    // 4 and 5.
    grid->addWidget(add, 1, 6);

    Layout layout;
    layout.columns = {{QStringLiteral("#"), 40, true}};
    for (int form = 1; form <= kFormCount; ++form) {
        // The last form column gets width 0 and the others 150.
        layout.columns.push_back({CaseTitle(form), form == kFormCount ? 0 : 150});
    }
    layout.controls = kPath | kCount | kRemove | kClear | kLoad | kCreate;
    SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
    Build(layout, inputs);
}

std::string CaseFormWindow::CellText(int row, int column) const {
    // Column 0 holds the number, so column c shows form c, matching the 1-based form numbers.
    return column == 0 ? RowNumber(row) : dict_.GetAt(row).GetForm(column);
}

// The nominative is the key that FindForm looks up, so it must be given and be new; the other
// forms may stay empty (an empty form proposes nothing).
void CaseFormWindow::Add() {
    CaseForms cases;
    // Every field is normalized, empty ones included.
    for (int form = 1; form <= kFormCount; ++form) {
        cases.SetForm(NormalizedCopy(FieldText(forms_[static_cast<std::size_t>(form - 1)]->text())),
                      form);
    }
    const std::string& nominative = cases.GetForm(CaseForms::kNominative);
    if (nominative.empty()) {
        prompts_.Warn(FromQt(QStringLiteral("Вы должны ввести непустое слово!")));
        return;
    }
    // FindForm serves only as a found or not-found test on the nominative.
    if (dict_.FindForm(nominative, CaseForms::kNominative)) {
        prompts_.Warn(
            FormatText(FromQt(QStringLiteral("Слово %s уже есть в словаре!")), nominative));
        return;
    }
    dict_.Add(cases);
    for (QLineEdit* edit : forms_) {
        edit->clear();
    }
    MarkChanged();
    Refill();
    // Selects the last row, count minus one, instead of searching for the entry by key.
    SelectRow(dict_.GetCount() - 1);
}

}  // namespace lorvane::ui
