/*
 * Edits any dictionary as a grid of text fields. The constructor loads the dictionary's text rows
 * into a RecordTableModel, and the window then adds, removes and loads rows while keeping changed_
 * up to date. On OK, the rows are parsed into a fresh dictionary of the same kind purely as a
 * check, and the dialog closes only when that parse succeeds. EditAsRecordTable then writes the
 * rows and path into the real dictionary and saves it. A parse failure is traced back to a row
 * and, where possible, a field, which is selected and reported.
 */
#include "ui/dicts/record_table_window.h"

#include <algorithm>
#include <set>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "frontend/dictionary_files.h"
#include "text/cp1251_literal.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/dicts/record_table_model.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// The field a failed parse names. The dictionaries quote the text they could not read
// (`not a whole number: "x"`) and read a row from its first field on, so the first field of the
// row that holds that text is the one; -1 when the failure quotes nothing found in the row.
int FailedField(const TextRow& row, int columns, std::string_view what) {
    // The quoted text runs from after the last `: "` to just before the final quote; for example,
    // `bad date: "12.13"` gives 12.13. A message shorter than four characters, not ending in a
    // quote, or lacking that marker gives -1.
    const std::size_t open = what.rfind(": \"");
    if (what.size() < 4 || what.back() != '"' || open == std::string_view::npos) {
        return -1;
    }
    const std::string_view text = what.substr(open + 3, what.size() - open - 4);
    // The first column whose text equals the quoted text is taken as the failed field.
    for (int column = 0; column < columns; ++column) {
        if (FieldAt(row, static_cast<std::size_t>(column)) == text) {
            return column;
        }
    }
    return -1;
}

}  // namespace

RecordTableWindow::RecordTableWindow(const Dictionary& dict, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), dict_(dict), kind_(dict.Kind()), prompts_(prompts), path_(dict.GetPath()) {
    setObjectName(QStringLiteral("recordTableWindow"));
    setWindowTitle(ToQt(kind_.caption));
    setSizeGripEnabled(true);

    auto* labels = new QGridLayout;
    labels->setColumnStretch(1, 1);
    labels->addWidget(new QLabel(QStringLiteral("Файл словаря:"), this), 0, 0);
    path_label_ = new QLabel(this);
    path_label_->setObjectName(QStringLiteral("pathLabel"));
    path_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labels->addWidget(path_label_, 0, 1);
    labels->addWidget(new QLabel(QStringLiteral("Количество записей:"), this), 1, 0);
    count_label_ = new QLabel(this);
    count_label_->setObjectName(QStringLiteral("countLabel"));
    labels->addWidget(count_label_, 1, 1);

    model_ = new RecordTableModel(kind_, dict.ToTextRows(), this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("list"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the buttons, as in the other dictionary windows.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    UseCompactRows(table_);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setStretchLastSection(true);
    int columns_width = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString title =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Each column starts as wide as its title plus 24 pixels, held between 120 and 300; for
        // example, a title 50 pixels wide gets 120. The widths are summed to size the window.
        const int width = std::clamp(table_->fontMetrics().horizontalAdvance(title) + 24, 120, 300);
        table_->horizontalHeader()->resizeSection(column, width);
        columns_width += width;
    }
    // Lets eventFilter handle Delete, Insert and Enter pressed on the table.
    table_->installEventFilter(this);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateControls(); });
    // Every accepted cell edit marks the window changed. setData emits nothing when the text stays
    // the same, so such an edit does not count.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { changed_ = true; });

    auto* left = new QVBoxLayout;
    left->addLayout(labels);
    left->addWidget(table_, 1);

    auto* buttons = new QVBoxLayout;
    auto* add = MakeButton(QStringLiteral("Добавить"), QStringLiteral("addButton"), this);
    connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
    buttons->addWidget(add);
    remove_ = MakeButton(QStringLiteral("Удалить"), QStringLiteral("removeButton"), this);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveRows(); });
    buttons->addWidget(remove_);
    auto* add_field =
        MakeButton(QStringLiteral("Добавить поле"), QStringLiteral("addFieldButton"), this);
    connect(add_field, &QPushButton::clicked, this, [this] {
        model_->AddColumn();
        table_->setFocus();
    });
    buttons->addWidget(add_field);
    // The load button is created only for dictionaries that offer a load dialog.
    if (dict.LoadDialog()) {
        auto* load = MakeButton(QStringLiteral("Загрузить"), QStringLiteral("loadButton"), this);
        connect(load, &QPushButton::clicked, this, [this] { Load(); });
        buttons->addWidget(load);
    }
    buttons->addStretch(1);
    auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    auto* cancel = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);

    // The application fits it to a smaller screen when it is shown.
    resize(std::clamp(columns_width + 220, 600, 1200), 560);
    UpdateLabels();
    UpdateControls();
}

void RecordTableWindow::ApplyTo(Dictionary& dict) const {
    // EditAsRecordTable calls this only after OK with a change, when accept has already parsed
    // these same rows into a dictionary of the same kind without error.
    dict.FromTextRows(model_->Rows());
    dict.SetPath(path_);
}

void RecordTableWindow::accept() {
    // Nothing typed, nothing to take back: OK on a large dictionary does not parse it again.
    if (!changed_) {
        QDialog::accept();
        return;
    }
    // The rows are parsed into a dictionary of their own, so that a malformed one leaves
    // nothing half taken.
    const std::unique_ptr<Dictionary> parsed = kind_.make();
    // The parsed copy is thrown away either way; ApplyTo later parses the rows again into the real
    // dictionary.
    try {
        parsed->FromTextRows(model_->Rows());
    } catch (const TextFormError& error) {
        ShowFormError(error);
        return;
    }
    QDialog::accept();
}

void RecordTableWindow::ShowFormError(const TextFormError& error) {
    // error.Row() counts from 0 and is shown counting from 1. For a row outside the table the
    // message is still shown, but the selection does not move. Without an identified field, the
    // row's first cell is selected and the message names no field.
    const int row = static_cast<int>(error.Row());
    std::string message = std::string("Строка "_cp) + std::to_string(row + 1);
    if (row >= 0 && row < model_->rowCount()) {
        const int column = FailedField(model_->Rows()[static_cast<std::size_t>(row)],
                                       model_->columnCount(), error.what());
        const QModelIndex cell = model_->index(row, std::max(column, 0));
        table_->setCurrentIndex(cell);
        table_->scrollTo(cell);
        table_->setFocus();
        if (column >= 0) {
            message += ", поле «"_cp;
            message +=
                FromQt(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            message += "»"_cp;
        }
    }
    // The dictionary's own message follows after a line break.
    message += ":\n";
    message += error.what();
    prompts_.ShowMessage(message, MessageIcon::kWarning, MessageButtons::kOk);
}

void RecordTableWindow::AddRow() {
    // Appends an empty row at the end and opens its first cell for typing. The new row counts as a
    // change even if it is left empty.
    const int row = model_->InsertRow(model_->rowCount());
    changed_ = true;
    UpdateLabels();
    const QModelIndex cell = model_->index(row, 0);
    table_->setCurrentIndex(cell);
    table_->scrollTo(cell);
    table_->setFocus();
    table_->edit(cell);
}

void RecordTableWindow::RemoveRows() {
    std::vector<int> rows;
    // Every selected cell adds its row, so duplicates are expected; the model removes each row
    // only once.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty()) {
        return;
    }
    // The lowest removed row decides where the cursor goes afterwards, or the new last row if the
    // removal reached the end. For example, removing rows 8 and 9 of 10 leaves 8 rows and puts the
    // cursor on row 7.
    const int first = *std::min_element(rows.begin(), rows.end());
    model_->RemoveRows(std::move(rows));
    changed_ = true;
    UpdateLabels();
    // The keyboard goes on from where the removed rows were.
    if (model_->rowCount() > 0) {
        table_->setCurrentIndex(model_->index(std::min(first, model_->rowCount() - 1), 0));
    }
    table_->setFocus();
}

void RecordTableWindow::Load() {
    // A null result leaves the table as it is. A load replaces every row and the path and counts
    // as a change, so OK will parse and apply it.
    const std::unique_ptr<Dictionary> loaded = LoadChosenFile(dict_, prompts_);
    if (loaded == nullptr) {
        return;
    }
    model_->SetRows(loaded->ToTextRows());
    path_ = loaded->GetPath();
    changed_ = true;
    UpdateLabels();
    UpdateControls();
}

void RecordTableWindow::UpdateLabels() {
    path_label_->setText(PathToQt(path_));
    path_label_->setToolTip(path_label_->text());
    count_label_->setText(QString::number(model_->rowCount()));
}

void RecordTableWindow::UpdateControls() {
    // Remove is enabled whenever any cell is selected.
    remove_->setEnabled(table_->selectionModel()->hasSelection());
}

bool RecordTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only while the table itself has the focus: an open cell editor takes its keys first.
    if (watched == table_ && event->type() == QEvent::KeyPress && table_->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            RemoveRows();
            return true;
        }
        if (key == Qt::Key_Insert) {
            AddRow();
            return true;
        }
        // Enter on a cell opens it, as F2 does; OK is a Tab away.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            table_->edit(table_->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EditAsRecordTable(Dictionary& dict, UserPrompts& prompts, QWidget* parent) {
    RecordTableWindow window(dict, prompts, parent);
    // On Cancel, or when nothing changed, dict is left alone. Otherwise the rows and path are
    // applied and the dictionary is saved.
    if (window.exec() != QDialog::Accepted || !window.Changed()) {
        return;
    }
    window.ApplyTo(dict);
    SaveOrWarn(dict, prompts);
}

}  // namespace lorvane::ui
