/*
 * Edits a dictionary of bracket phrases. PhraseWindow lists each phrase with its date formats and
 * year words, and PhraseDialog edits one record's date formats and year-word flags on a private
 * copy. Adding a typed phrase goes through the dictionary's AddPhrase, which is handed a callback
 * that opens the dialog on the new record. Editing a row opens the dialog on that row's record and
 * copies its fields back only when the dialog is accepted and reports a change. After an add, the
 * dictionary is sorted by phrase, marked changed and the table refilled.
 */
#include "ui/dicts/phrase_window.h"

#include <algorithm>
#include <optional>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frontend/dictionary_files.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/date_format_widgets.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Puts ", " only between items, so an empty list gives an empty string and one item gives just
// that item; for example {"a", "b"} gives "a, b".
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) {
            out += ", ";
        }
        out += item;
    }
    return out;
}

}  // namespace

// Everything works on record_, a copy of the given record, so nothing reaches the dictionary until
// a caller reads Record() after an accepted dialog. The phrase itself is shown read-only; only the
// formats and the year flags can change.
PhraseDialog::PhraseDialog(const BracketPhrase& record, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), record_(record), prompts_(prompts) {
    setObjectName(QStringLiteral("phraseWindow"));
    setWindowTitle(QStringLiteral("Дополнительно"));

    auto* phrase = new QLineEdit(ToQt(record_.phrase), this);
    phrase->setObjectName(QStringLiteral("phraseEdit"));
    phrase->setReadOnly(true);

    formats_ = new QTableWidget(0, 2, this);
    formats_->setObjectName(QStringLiteral("formatList"));
    formats_->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Формат даты")});
    formats_->setSelectionBehavior(QAbstractItemView::SelectRows);
    formats_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    formats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    formats_->setShowGrid(false);
    formats_->verticalHeader()->hide();
    UseCompactRows(formats_);
    formats_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The number column is at least 50 pixels wide, or wider if NumberColumnWidth asks for more.
    formats_->horizontalHeader()->resizeSection(0, std::max(50, NumberColumnWidth(formats_)));
    formats_->horizontalHeader()->setStretchLastSection(true);
    auto* formats_label = new QLabel(QStringLiteral("&Форматы дат:"), this);
    formats_label->setBuddy(formats_);
    remove_ = MakeButton(QStringLiteral("&Удалить"), QStringLiteral("removeButton"), this);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    // Remove is enabled only while at least one whole row is selected; FillFormats turns it off
    // again after every refill.
    connect(formats_, &QTableWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!formats_->selectionModel()->selectedRows().isEmpty()); });

    years_ = new YearWordBoxes(this);
    years_->Show(record_.year_flags);
    // Each click stores the whole flag set the boxes report and marks the dialog changed, even
    // when the click brings back the earlier flags.
    years_->OnClicked([this](std::int32_t flags) {
        record_.year_flags = flags;
        changed_ = true;
    });

    new_format_ = MakeDateFormatCombo(this);
    auto* add = MakeButton(QStringLiteral("&Добавить"), QStringLiteral("addButton"), this);
    connect(add, &QPushButton::clicked, this, [this] { AddFormat(); });
    RouteEnter(new_format_, add);
    auto* new_format_label = new QLabel(QStringLiteral("&Новый формат даты:"), this);
    new_format_label->setBuddy(new_format_);

    auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    auto* cancel = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Фраза"), this), 0, 0);
    grid->addWidget(phrase, 0, 1, 1, 2);
    grid->addWidget(formats_label, 1, 0, 1, 3);
    grid->addWidget(formats_, 2, 0, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(remove_);
    side->addStretch(1);
    grid->addLayout(side, 2, 2);
    grid->addWidget(new_format_label, 3, 0);
    grid->addWidget(new_format_, 3, 1);
    grid->addWidget(add, 3, 2);
    grid->addWidget(years_, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    resize(460, 480);
    // Must run after remove_ exists, since FillFormats disables that button.
    FillFormats();
    TheClipboardList().AttachAll(this);
}

// Rebuilds every row from record_.date_formats: row i shows i+1, right-aligned, and the format
// text. Clearing the selection and disabling Remove keeps the button from acting on rows that the
// rebuild may have renumbered or dropped.
void PhraseDialog::FillFormats() {
    const std::vector<std::string>& formats = record_.date_formats;
    formats_->setRowCount(static_cast<int>(formats.size()));
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        formats_->setItem(row, 0, number);
        formats_->setItem(row, 1, new QTableWidgetItem(ToQt(formats[i])));
    }
    formats_->clearSelection();
    remove_->setEnabled(false);
}

// Rows are removed from the highest index down, so each removal leaves the indices still to be
// removed unchanged; for example, with rows 1 and 3 selected, 3 goes first and then 1. The refill
// afterwards renumbers what is left.
void PhraseDialog::RemoveSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : formats_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        RemoveDateFormat(record_, row);
    }
    changed_ = true;
    FillFormats();
}

void PhraseDialog::AddFormat() {
    // The combo text is normalized before the check, so a text that normalizes to nothing is
    // refused with a warning. A format that AddDateFormat rejects is refused with a warning naming
    // it.
    const std::string format = NormalizedCopy(FieldText(new_format_->currentText()));
    if (format.empty()) {
        prompts_.Warn(FromQt(QStringLiteral("Вы должны ввести непустой формат даты!")));
        return;
    }
    if (!AddDateFormat(record_, format)) {
        prompts_.Warn(FormatText(FromQt(QStringLiteral("Формат даты %s уже введён!")), format));
        return;
    }
    changed_ = true;
    // After a successful add, the combo's selection and its edit text are both cleared, ready for
    // the next format.
    new_format_->setCurrentIndex(-1);
    new_format_->clearEditText();
    FillFormats();
}

PhraseWindow::PhraseWindow(BracketPhraseDictionary& copy, UserPrompts& prompts, QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    auto* inputs = new QWidget(this);
    phrase_ = new QLineEdit(inputs);
    phrase_->setObjectName(QStringLiteral("phraseEdit"));
    add_ = MakeButton(QStringLiteral("Внести"), QStringLiteral("addButton"), inputs);
    connect(add_, &QPushButton::clicked, this, [this] { Add(); });
    // Every keystroke re-runs UpdateControls, so the add button follows the field's contents.
    connect(phrase_, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    // Enter never closes this window; in the field it enters the phrase.
    RouteEnter(phrase_, add_);
    auto* row = new QHBoxLayout(inputs);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(phrase_, 1);
    row->addWidget(add_);

    Layout layout;
    // The table has four columns: the row number, the phrase, its date formats and its year words.
    layout.columns = {{QStringLiteral("#"), 40, true},
                      {QStringLiteral("Фраза"), 200},
                      {QStringLiteral("Форматы даты"), 200},
                      {QStringLiteral("Форматы года"), 0}};
    layout.controls = kPath | kCount | kMore | kRemove | kClear | kLoad | kCreate;
    layout.enter_closes = false;
    layout.initial_width = 760;
    SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
    Build(layout, inputs);
}

// Column 0 is the row number, 1 the phrase, 2 the date formats joined with commas, and any other
// column the year words of the record's flags, joined the same way.
std::string PhraseWindow::CellText(int row, int column) const {
    const BracketPhrase& record = dict_.GetAt(row);
    switch (column) {
        case 0:
            return RowNumber(row);
        case 1:
            return record.phrase;
        case 2:
            return Joined(record.date_formats);
        default:
            return Joined(YearWordsOf(record.year_flags));
    }
}

void PhraseWindow::UpdateControls() {
    DictionaryWindow::UpdateControls();
    // The null check covers calls that arrive while add_ is not yet set. The button is enabled
    // only while the field holds text and the dictionary has a path.
    if (add_ != nullptr) {
        add_->setEnabled(!phrase_->text().isEmpty() && !dict_.GetPath().empty());
    }
}

// Returns false, leaving the record untouched, on Cancel or when nothing changed. Otherwise only
// the year flags and date formats are copied back, because the dialog cannot change the phrase.
bool PhraseWindow::EditRow(int row) {
    PhraseDialog dialog(dict_.GetAt(row), prompts_, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed()) {
        return false;
    }
    BracketPhrase& record = dict_.GetAt(row);
    record.year_flags = dialog.Record().year_flags;
    record.date_formats = dialog.Record().date_formats;
    return true;
}

void PhraseWindow::Add() {
    // The callback that AddPhrase receives. It opens the dialog on the proposed record and returns
    // the edited copy, or nullopt on Cancel.
    const auto edit = [this](const BracketPhrase& record) -> std::optional<BracketPhrase> {
        PhraseDialog dialog(record, prompts_, this);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Record();
    };
    // When AddedOrWarned returns false, nothing else happens and the field keeps its text.
    if (!AddedOrWarned(dict_.AddPhrase(FieldText(phrase_->text()), edit), prompts_)) {
        return;
    }
    // The list is kept sorted by phrase before the table is refilled from it.
    dict_.SortByPhrase();
    MarkChanged();
    Refill();
    phrase_->clear();
}

}  // namespace lorvane::ui
