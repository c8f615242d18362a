/*
 * Builds and drives the editing window shared by the dictionaries. Build lays out the optional
 * path and count labels, a table view that reads the working copy through a DictionaryTableModel
 * behind a case-insensitive find filter, the record buttons the layout asks for, and OK and
 * Cancel, then fills the list. Operations that change the copy follow one order: change the copy,
 * MarkChanged, then Refill, which sorts, resets the model, reapplies the find and updates the
 * labels. Selections are mapped back through the filter, so the rows handed to subclasses are
 * positions in the working copy. Event filters reroute Enter so that it searches, edits or presses
 * a chosen button instead of closing the dialog.
 */
#include "ui/dicts/dictionary_window.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include "frontend/dictionary_files.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

namespace {

// Keeps the rows with the find text in any column but "#", in any letter case.
class DictionaryFindModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // An empty pattern keeps every row. Otherwise each column's display text is tested in turn,
    // skipping the one titled "#", so typing "12" does not match row number 12; the first matching
    // column accepts the row.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QRegularExpression& find = filterRegularExpression();
        if (find.pattern().isEmpty()) {
            return true;
        }
        // Build sets a DictionaryTableModel as this filter's source, which is what makes Columns()
        // reachable here.
        auto* source = static_cast<const DictionaryTableModel*>(sourceModel());
        for (int column = 0; column < source->columnCount(); ++column) {
            if (source->Columns()[static_cast<std::size_t>(column)].title == QStringLiteral("#")) {
                continue;
            }
            if (find.match(source->index(row, column, parent).data().toString()).hasMatch()) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace
namespace {

// Presses a button on Enter in the field it watches.
class EnterPresses : public QObject {
public:
    // RouteEnter parents this filter to the watched field, so it lives as long as the field.
    EnterPresses(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (button_->isEnabled()) {
                    button_->click();
                }
                // The key is swallowed even when the button is disabled, so Enter in the field
                // never reaches the dialog's default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
};

}  // namespace

void UseCompactRows(QTableView* view) {
    // Fixed mode gives every row the default height instead of sizing it to its contents; the
    // height is one text line plus 6 pixels.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

int NumberColumnWidth(const QTableView* view) {
    // Six digits and the cell's margins on both sides.
    return view->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 16;
}

std::string FieldText(const QString& text) {
    // Whitespace at both ends is dropped before conversion: "  ab  " gives "ab", and two spaces
    // give an empty string.
    return FromQt(text.trimmed());
}

bool AddedOrWarned(const AddOutcome& outcome, UserPrompts& prompts) {
    // The warning depends only on the refusal text, not on `added`, so an outcome can both add and
    // warn.
    if (!outcome.refusal.empty()) {
        prompts.Warn(outcome.refusal);
    }
    return outcome.added;
}

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

void RouteEnter(QWidget* field, QPushButton* button) {
    QWidget* target = field;
    // An editable combo's key presses arrive in its line edit, not in the combo itself, so the
    // filter must be installed there.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->isEditable()) {
        target = combo->lineEdit();
    }
    target->installEventFilter(new EnterPresses(button, field));
}

QComboBox* MakeListCombo(const QString& name, bool editable, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    // NoInsert keeps typed text from becoming a new item; the QStringListModel set below lets
    // FillCombo replace all items in one call.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    // Measuring every item would stall on a dictionary of tens of thousands of bodies.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(30);
    combo->setModel(new QStringListModel(combo));
    return combo;
}

void FillCombo(QComboBox* combo, const std::vector<std::string>& texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        items << ToQt(text);
    }
    // The typed text is saved first because replacing the items and setting the index to -1 would
    // blank it; it is put back at the end.
    const QString typed = combo->isEditable() ? combo->currentText() : QString();
    // One setStringList on the model from MakeListCombo; a combo with any other model falls back
    // to clear and addItems.
    if (auto* model = qobject_cast<QStringListModel*>(combo->model())) {
        model->setStringList(items);
    } else {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->setEditText(typed);
    }
}

void ResetCombo(QComboBox* combo) {
    // Index -1 leaves nothing chosen; only an editable combo has typed text to clear.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->clearEditText();
    }
}

// Only stores the references; the list, model and buttons stay null until Build runs.
DictionaryWindow::DictionaryWindow(Dictionary& copy, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), copy_(copy), prompts_(prompts) {
    setObjectName(QStringLiteral("dictionaryWindow"));
}

void DictionaryWindow::Build(const Layout& layout, QWidget* inputs) {
    // The caption is the dictionary kind's own unless the window names itself.
    setWindowTitle(layout.caption.isEmpty() ? ToQt(copy_.Kind().caption) : layout.caption);
    setSizeGripEnabled(true);
    // Kept for eventFilter and keyPressEvent, which decide what Enter does.
    enter_edits_ = layout.enter_edits;
    enter_closes_ = layout.enter_closes;

    auto* left = new QVBoxLayout;
    // The grid is made only when the path or the count is asked for: the path sits on row 0, the
    // count on row 1, and the value column stretches.
    if (layout.controls & (kPath | kCount)) {
        auto* labels = new QGridLayout;
        labels->setColumnStretch(1, 1);
        if (layout.controls & kPath) {
            labels->addWidget(new QLabel(QStringLiteral("Файл словаря:"), this), 0, 0);
            path_ = new QLabel(this);
            path_->setObjectName(QStringLiteral("pathLabel"));
            path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // A long path must not widen the window.
            path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            labels->addWidget(path_, 0, 1);
        }
        if (layout.controls & kCount) {
            labels->addWidget(new QLabel(layout.count_title, this), 1, 0);
            count_ = new QLabel(this);
            count_->setObjectName(QStringLiteral("countLabel"));
            labels->addWidget(count_, 1, 1);
        }
        left->addLayout(labels);
    }

    // The lambdas call the virtual RowCount and CellText, so a subclass's overrides supply the
    // rows and texts.
    model_ = new DictionaryTableModel(
        layout.columns, [this] { return RowCount(); },
        [this](int row, int column) { return CellText(row, column); }, this);
    // The find filter sits between the model and the view, so every index the view reports is a
    // filtered one and must be mapped back before use as a copy position.
    shown_ = new DictionaryFindModel(this);
    shown_->setSourceModel(model_);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setModel(shown_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->setShowGrid(false);
    list_->setCornerButtonEnabled(false);
    list_->verticalHeader()->hide();
    UseCompactRows(list_);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Example: columns of 40 ("#"), 300 and 0 with a NumberColumnWidth of 60 add up to 60 + 300 +
    // 200 = 560, and the window opens 740 wide.
    int columns_width = 0;
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        int width = layout.columns[i].width;
        if (width > 0 && layout.columns[i].title == QStringLiteral("#")) {
            // The described 40 pixels cut "12…" from five digits; the universal dictionary
            // and the correct records run to six.
            width = std::max(width, NumberColumnWidth(list_));
        }
        if (width > 0) {
            list_->horizontalHeader()->resizeSection(static_cast<int>(i), width);
        }
        // The column that takes the rest gets room for a good part of its text.
        columns_width += width > 0 ? width : 200;
    }
    // Only a last column declared with width 0 stretches; with no columns nothing does.
    list_->horizontalHeader()->setStretchLastSection(!layout.columns.empty() &&
                                                     layout.columns.back().width == 0);
    // The window watches the list's keys so that Enter can open the record window (see
    // eventFilter).
    list_->installEventFilter(this);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateControls(); });
    auto* find_row = new QHBoxLayout;
    auto* find_label = new QLabel(QStringLiteral("Н&айти:"), this);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("findField"));
    find_->setPlaceholderText(QStringLiteral("часть названия или псевдонима"));
    find_->setClearButtonEnabled(true);
    find_label->setBuddy(find_);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("foundLabel"));
    find_row->addWidget(find_label);
    find_row->addWidget(find_, 1);
    find_row->addWidget(found_);
    left->addLayout(find_row);
    // Every keystroke in the field filters the list again at once.
    connect(find_, &QLineEdit::textChanged, this, [this] { ApplyFind(); });
    // Lets eventFilter send Enter and Down from the find field to the list.
    find_->installEventFilter(this);
    auto* find_shortcut = new QShortcut(QKeySequence::Find, this);
    connect(find_shortcut, &QShortcut::activated, this, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    left->addWidget(list_, 1);
    if (inputs != nullptr) {
        left->addWidget(inputs);
    }

    auto* buttons = new QVBoxLayout;
    if (layout.controls & kMore) {
        more_ = MakeButton(QStringLiteral("Дополнительно"), QStringLiteral("moreButton"), this);
        connect(more_, &QPushButton::clicked, this, [this] { EditCurrent(); });
        // The double click exists only together with the button and goes through the same
        // EditCurrent.
        connect(list_, &QTableView::doubleClicked, this, [this] { EditCurrent(); });
        buttons->addWidget(more_);
    }
    if (layout.controls & kRemove) {
        remove_ = MakeButton(layout.remove_text, QStringLiteral("removeButton"), this);
        connect(remove_, &QPushButton::clicked, this, [this] { Remove(); });
        buttons->addWidget(remove_);
    }
    if (layout.controls & kRemoveAll) {
        auto* remove_all =
            MakeButton(QStringLiteral("Удалить всё"), QStringLiteral("removeAllButton"), this);
        // Empties the copy with no question, unlike ClearAll behind kClear.
        connect(remove_all, &QPushButton::clicked, this, [this] {
            copy_.Clear();
            MarkChanged();
            Refill();
        });
        buttons->addWidget(remove_all);
    }
    if (layout.controls & kClear) {
        auto* clear = MakeButton(QStringLiteral("Очистить"), QStringLiteral("clearButton"), this);
        connect(clear, &QPushButton::clicked, this, [this] { ClearAll(); });
        buttons->addWidget(clear);
    }
    if (layout.controls & kLoad) {
        auto* load = MakeButton(layout.load_text, QStringLiteral("loadButton"), this);
        connect(load, &QPushButton::clicked, this, [this] { LoadOther(); });
        buttons->addWidget(load);
    }
    if (layout.controls & kCreate) {
        auto* create = MakeButton(QStringLiteral("Создать"), QStringLiteral("createButton"), this);
        connect(create, &QPushButton::clicked, this, [this] { CreateNew(); });
        buttons->addWidget(create);
    }
    buttons->addStretch(1);
    ok_ = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    cancel_ = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
    // With enter_closes off, OK is not the default button, and keyPressEvent drops Enter instead.
    ok_->setDefault(layout.enter_closes);
    // A focused OK button would still take Enter for itself.
    ok_->setAutoDefault(layout.enter_closes);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);

    // A width set in the layout wins; otherwise the columns plus 180 for the button column. Either
    // way it is capped at 1200, with a height of 560.
    const int width = layout.initial_width > 0 ? layout.initial_width : columns_width + 180;
    resize(std::min(width, 1200), 560);
    TheClipboardList().AttachAll(this);
    // The first fill, so the list shows the copy as soon as the window opens.
    Refill();
}

void DictionaryWindow::UpdateControls() {
    // "Удалить" needs at least one selected row and "Дополнительно" exactly one; a window without
    // either button skips it.
    const std::size_t selected = SelectedRows().size();
    if (remove_ != nullptr) {
        remove_->setEnabled(selected > 0);
    }
    if (more_ != nullptr) {
        more_->setEnabled(selected == 1);
    }
}

void DictionaryWindow::ApplyFind() {
    // simplified() collapses inner runs of whitespace, so "a  b" searches for "a b"; a fixed
    // string matches regular-expression characters literally.
    shown_->setFilterFixedString(find_->text().simplified());
    // The count shows only while the field holds more than spaces, e.g. "Найдено: 3 из 120" for 3
    // shown of 120 rows.
    found_->setText(
        find_->text().trimmed().isEmpty()
            ? QString()
            : QStringLiteral("Найдено: %1 из %2").arg(shown_->rowCount()).arg(model_->rowCount()));
    UpdateControls();
}

void DictionaryWindow::Refill() {
    // Sorting comes before the reset so that the model reads the new order; the find comes after
    // it so that its counts are current.
    SortForRefill();
    model_->Reset();
    if (find_ != nullptr) {
        ApplyFind();
    }
    if (path_ != nullptr) {
        path_->setText(PathToQt(copy_.GetPath()));
        path_->setToolTip(path_->text());
    }
    if (count_ != nullptr) {
        count_->setText(QString::number(copy_.GetCount()));
    }
    AfterRefill();
    UpdateControls();
}

std::vector<int> DictionaryWindow::SelectedRows() const {
    std::vector<int> rows;
    // selectedRows gives one index per fully selected row in view order. They are mapped to copy
    // positions and sorted ascending, which Remove walks backwards and CurrentRow searches with
    // binary_search.
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) {
        rows.push_back(shown_->mapToSource(index).row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DictionaryWindow::SelectRow(int row) {
    // A row outside the copy, or one the find hides, clears the selection instead.
    if (row < 0 || row >= model_->rowCount()) {
        list_->clearSelection();
        return;
    }
    const QModelIndex index = shown_->mapFromSource(model_->index(row, 0));
    if (!index.isValid()) {
        list_->clearSelection();
        return;
    }
    list_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(index);
}

int DictionaryWindow::CurrentRow() const {
    // Prefers the current row when it is among the selected ones, otherwise the lowest selected;
    // -1 when nothing is selected.
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return -1;
    }
    const QModelIndex current = shown_->mapToSource(list_->currentIndex());
    if (current.isValid() && std::binary_search(rows.begin(), rows.end(), current.row())) {
        return current.row();
    }
    return rows.front();
}

void DictionaryWindow::Remove() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    // Highest first, so a removal never shifts rows still waiting: with rows 2 and 5, removing 2
    // first would move record 5 to 4, and RemoveRow(5) would then take the old record 6.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        RemoveRow(*row);
    }
    MarkChanged();
    Refill();
    // Nothing stays selected, so "Удалить" is off until the user picks again; the keyboard
    // goes on from where the removed rows were.
    list_->clearSelection();
    UpdateControls();
}

void DictionaryWindow::ClearAll() {
    // The only clear that asks first; "Удалить всё" does not.
    if (!prompts_.AskYesNo(FromQt(QStringLiteral("Очистить словарь?")))) {
        return;
    }
    copy_.Clear();
    MarkChanged();
    Refill();
}

void DictionaryWindow::LoadOther() {
    // Nothing happens without a loader, and only a true result marks the copy changed and refills.
    if (load_other_ && load_other_()) {
        MarkChanged();
        Refill();
    }
}

void DictionaryWindow::CreateNew() {
    // Marks and refills only when CreateNewFile reports true.
    if (CreateNewFile(copy_, prompts_)) {
        MarkChanged();
        Refill();
    }
}

void DictionaryWindow::EditCurrent() {
    const std::vector<int> rows = SelectedRows();
    // A layout with enter_edits but no kMore reaches this too, and does nothing here.
    if (more_ == nullptr || rows.size() != 1) {
        return;
    }
    if (EditRow(rows.front())) {
        MarkChanged();
        Refill();
    }
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the find field goes to the first row found instead of closing the window.
    if (watched == find_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            // With no rows found, focus stays in the field and the key is still swallowed.
            // Otherwise, when nothing is selected yet, the first shown row is selected through its
            // copy position.
            if (shown_->rowCount() > 0) {
                list_->setFocus();
                if (SelectedRows().empty()) {
                    SelectRow(shown_->mapToSource(shown_->index(0, 0)).row());
                }
            }
            return true;
        }
    }
    if (watched == list_ && event->type() == QEvent::KeyPress && enter_edits_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only when exactly one row is selected; with several or none, Enter goes on to the
        // dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SelectedRows().size() == 1) {
            EditCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DictionaryWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // With enter_closes off, Enter that reaches the dialog is accepted and dropped, so QDialog
    // never presses a default button.
    if (!enter_closes_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace lorvane::ui
