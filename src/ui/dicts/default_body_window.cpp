/*
 * Edits the default-body rules; each rule names a body to replace, the body that replaces it and a
 * document kind, under date conditions. DefaultBodyWindow lists the rules in seven columns and
 * adds new ones. EditRow opens DateConditionDialog for one rule. The dialog works on copies of the
 * rule's dates and ranges, and Edit collects them into a DateConditionEdit. ApplyDateConditionEdit
 * writes that into the rule only after OK. ToQDate and FromQDate convert dates between OleDate and
 * QDate, and FromQDate keeps the stored value of a day the user did not change.
 */
#include "ui/dicts/default_body_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "text/normalize.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// A date that is invalid or fails ToCivil shows as today, so a date field never starts blank.
QDate ToQDate(const OleDate& date) {
    CivilDate civil;
    if (date.IsValid() && date.ToCivil(civil)) {
        return QDate(civil.year, civil.month, civil.day);
    }
    return QDate::currentDate();
}

// The field's day; a date whose day did not change keeps its stored day number (time of day
// included), so that confirming without a change leaves the rule's bytes as they were.
OleDate FromQDate(const QDate& day, const OleDate& original) {
    // For example, a stored day of 15.03.2020 with a time of day, still showing 15.03.2020, comes
    // back unchanged with its time. A field moved to 16.03.2020 gives a new value built from year,
    // month and day alone.
    CivilDate civil;
    if (original.IsValid() && original.ToCivil(civil) && civil.year == day.year() &&
        civil.month == day.month() && civil.day == day.day()) {
        return original;
    }
    return OleDate::FromDateTime(day.year(), day.month(), day.day());
}

// Today's date, built from year, month and day only, the same way FromQDate builds a changed day.
OleDate Today() {
    const QDate today = QDate::currentDate();
    return OleDate::FromDateTime(today.year(), today.month(), today.day());
}

// Shows dates as dd.MM.yyyy with a calendar popup; the minimum width fits the text "00.00.00000"
// plus 40 pixels for the button.
QDateEdit* MakeDateEdit(const QString& name, const QDate& date, QWidget* parent) {
    auto* edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                          40);
    return edit;
}

// Turns a message into the std::string form that UserPrompts takes, through FromQt.
std::string Message(const QString& text) {
    return FromQt(text);
}

}  // namespace

// The dates and ranges are copied, so Cancel leaves the rule untouched; before_ and after_ keep
// the stored values for FromQDate.
DateConditionDialog::DateConditionDialog(const DefaultBodyRule& rule, UserPrompts& prompts,
                                         QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      before_(rule.before_date),
      after_(rule.after_date),
      ranges_(rule.ranges) {
    setObjectName(QStringLiteral("dateConditionWindow"));
    setWindowTitle(QStringLiteral("Дополнительно"));

    before_check_ = new QCheckBox(QStringLiteral("Проверять до"), this);
    before_check_->setObjectName(QStringLiteral("beforeCheck"));
    // The rule stores its check flags as integers; any nonzero value counts as ticked.
    before_check_->setChecked(rule.check_before != 0);
    before_date_ = MakeDateEdit(QStringLiteral("beforeDate"), ToQDate(rule.before_date), this);
    after_check_ = new QCheckBox(QStringLiteral("Проверять после"), this);
    after_check_->setObjectName(QStringLiteral("afterCheck"));
    after_check_->setChecked(rule.check_after != 0);
    after_date_ = MakeDateEdit(QStringLiteral("afterDate"), ToQDate(rule.after_date), this);
    // This grid has no parent yet; it is added to the window's main layout further down.
    auto* dates = new QGridLayout;
    dates->addWidget(before_check_, 0, 0);
    dates->addWidget(before_date_, 0, 1);
    dates->addWidget(after_check_, 1, 0);
    dates->addWidget(after_date_, 1, 1);
    dates->setColumnStretch(2, 1);

    auto* between = new QGroupBox(QStringLiteral("Проверять между"), this);
    between_check_ = new QCheckBox(QStringLiteral("Проверять между"), between);
    between_check_->setObjectName(QStringLiteral("betweenCheck"));
    between_check_->setChecked(rule.check_between != 0);
    // The rows are built by FillRanges from ranges_, so a row index is an index into ranges_.
    range_list_ = new QTableWidget(0, 2, between);
    range_list_->setObjectName(QStringLiteral("rangeList"));
    range_list_->setHorizontalHeaderLabels({QStringLiteral("от"), QStringLiteral("до")});
    range_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets Remove delete several ranges at once.
    range_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    range_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    range_list_->setShowGrid(false);
    range_list_->verticalHeader()->hide();
    UseCompactRows(range_list_);
    range_list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    range_list_->horizontalHeader()->resizeSection(0, 100);
    range_list_->horizontalHeader()->resizeSection(1, 100);
    range_list_->setMinimumWidth(220);
    remove_ = MakeButton(QStringLiteral("Удалить"), QStringLiteral("removeButton"), between);
    remove_all_ =
        MakeButton(QStringLiteral("Удалить всё"), QStringLiteral("removeAllButton"), between);
    // The fields for a new range start at today.
    from_date_ = MakeDateEdit(QStringLiteral("fromDate"), QDate::currentDate(), between);
    to_date_ = MakeDateEdit(QStringLiteral("toDate"), QDate::currentDate(), between);
    add_ = MakeButton(QStringLiteral("Добавить"), QStringLiteral("addButton"), between);

    auto* range_buttons = new QVBoxLayout;
    range_buttons->addWidget(remove_);
    range_buttons->addWidget(remove_all_);
    range_buttons->addStretch(1);
    auto* list_row = new QHBoxLayout;
    list_row->addWidget(range_list_, 1);
    list_row->addLayout(range_buttons);
    auto* new_range = new QHBoxLayout;
    new_range->addWidget(new QLabel(QStringLiteral("от"), between));
    new_range->addWidget(from_date_);
    new_range->addWidget(new QLabel(QStringLiteral("до"), between));
    new_range->addWidget(to_date_);
    new_range->addWidget(add_);
    new_range->addStretch(1);
    auto* between_layout = new QVBoxLayout(between);
    between_layout->addWidget(between_check_);
    between_layout->addLayout(list_row, 1);
    between_layout->addLayout(new_range);

    auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    auto* cancel = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
    ok->setDefault(true);
    // OK accepts without any check; the checkboxes and dates are read only when Edit is called.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(between, 1);
    layout->addLayout(buttons);

    // Toggling any of the three checks re-runs UpdateControls, which enables or disables the
    // matching fields.
    for (QCheckBox* box : {before_check_, after_check_, between_check_}) {
        connect(box, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    }
    connect(range_list_, &QTableWidget::itemSelectionChanged, this, [this] { UpdateControls(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(remove_all_, &QPushButton::clicked, this, [this] { RemoveAll(); });
    connect(add_, &QPushButton::clicked, this, [this] { AddRange(); });
    resize(420, 420);
    // FillRanges runs last, once every widget it and UpdateControls use exists.
    FillRanges();
}

// Reads the widgets at the time of the call, so it belongs after exec has returned Accepted.
DateConditionEdit DateConditionDialog::Edit() const {
    DateConditionEdit edit;
    edit.check_before = before_check_->isChecked();
    edit.before_date = FromQDate(before_date_->date(), before_);
    edit.check_after = after_check_->isChecked();
    edit.after_date = FromQDate(after_date_->date(), after_);
    edit.check_between = between_check_->isChecked();
    // These are the dialog's edited copies of the ranges.
    edit.ranges = ranges_;
    return edit;
}

void DateConditionDialog::FillRanges() {
    // The whole table is rebuilt from ranges_ after every change.
    range_list_->setRowCount(static_cast<int>(ranges_.size()));
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const int row = static_cast<int>(i);
        range_list_->setItem(row, 0, new QTableWidgetItem(ToQt(ranges_[i].start.Format())));
        range_list_->setItem(row, 1, new QTableWidgetItem(ToQt(ranges_[i].end.Format())));
    }
    // The selection is cleared after each rebuild, so Remove starts disabled.
    range_list_->clearSelection();
    UpdateControls();
}

void DateConditionDialog::UpdateControls() {
    before_date_->setEnabled(before_check_->isChecked());
    after_date_->setEnabled(after_check_->isChecked());
    const bool between = between_check_->isChecked();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{range_list_, remove_all_, from_date_, to_date_, add_}) {
        widget->setEnabled(between);
    }
    // Remove needs the between check ticked and at least one selected row.
    remove_->setEnabled(between && !range_list_->selectionModel()->selectedRows().isEmpty());
}

void DateConditionDialog::RemoveSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : range_list_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Descending order keeps the indexes still to be removed valid as each erase shifts the later
    // elements; for example, rows {1, 3} erase 3 first, then 1.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        ranges_.erase(ranges_.begin() + row);
    }
    FillRanges();
}

void DateConditionDialog::RemoveAll() {
    // Answering no leaves the ranges as they were.
    if (!prompts_.AskYesNo(Message(QStringLiteral("Удалить все даты?")))) {
        return;
    }
    ranges_.clear();
    FillRanges();
}

void DateConditionDialog::AddRange() {
    const QDate from = from_date_->date();
    const QDate to = to_date_->date();
    // A range whose start and end are the same day is accepted.
    if (from > to) {
        prompts_.Warn(Message(QStringLiteral("Дата \"от\" не может быть позже даты \"до\"!")));
        return;
    }
    const DateRange range{OleDate::FromDateTime(from.year(), from.month(), from.day()),
                          OleDate::FromDateTime(to.year(), to.month(), to.day())};
    // A range counts as a duplicate only when both ends match under CompareDates; ranges that
    // overlap but differ are accepted.
    for (const DateRange& present : ranges_) {
        if (DefaultBodyDictionary::CompareDates(present.start, range.start) == 0 &&
            DefaultBodyDictionary::CompareDates(present.end, range.end) == 0) {
            prompts_.Warn(Message(QStringLiteral("Такой промежуток дат уже введён!")));
            return;
        }
    }
    // New ranges are appended at the end, without sorting.
    ranges_.push_back(range);
    FillRanges();
}

DefaultBodyWindow::DefaultBodyWindow(DefaultBodyDictionary& copy,
                                     const IssuingBodyDictionary& bodies,
                                     const DocumentKindDictionary& kinds, UserPrompts& prompts,
                                     QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    auto* inputs = new QGroupBox(QStringLiteral("Новый органо по умлочанию"), this);
    replaced_ = new QLineEdit(inputs);
    replaced_->setObjectName(QStringLiteral("replacedEdit"));
    // The replacing body is offered from the sorted nominatives of the issuing-body dictionary,
    // the kind from those of the document-kind dictionary.
    replacing_ = MakeListCombo(QStringLiteral("replacingCombo"), true, inputs);
    FillCombo(replacing_, SortedNominatives(bodies));
    kind_ = MakeListCombo(QStringLiteral("kindCombo"), true, inputs);
    FillCombo(kind_, SortedNominatives(kinds));
    auto* add = MakeButton(QStringLiteral("Добавить"), QStringLiteral("addButton"), inputs);
    connect(add, &QPushButton::clicked, this, [this] { AddRule(); });
    // Enter in any of the three fields presses Add.
    for (QWidget* field : std::initializer_list<QWidget*>{replaced_, replacing_, kind_}) {
        RouteEnter(field, add);
    }
    auto* grid = new QGridLayout(inputs);
    grid->addWidget(new QLabel(QStringLiteral("Заменяемый орган"), inputs), 0, 0);
    grid->addWidget(replaced_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Заменяющий орган"), inputs), 1, 0);
    grid->addWidget(replacing_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Вид документа"), inputs), 2, 0);
    grid->addWidget(kind_, 2, 1);
    grid->addWidget(add, 2, 2);
    grid->setColumnStretch(1, 1);

    Layout layout;
    // Seven columns, matching cases 0 to 6 of CellText; the last column is reached through its
    // default case.
    layout.columns = {{QStringLiteral("#"), 40, true},
                      {QStringLiteral("Заменяемый орган в родительном падеже"), 300},
                      {QStringLiteral("Заменяющий орган"), 300},
                      {QStringLiteral("Вид документа"), 300},
                      {QStringLiteral("Заменяем до"), 100},
                      {QStringLiteral("Заменяем между"), 200},
                      {QStringLiteral("Заменяем после"), 100}};
    layout.controls = kPath | kMore | kRemove | kRemoveAll;
    Build(layout, inputs);
}

std::string DefaultBodyWindow::CellText(int row, int column) const {
    const DefaultBodyRule& rule = dict_.GetAt(row);
    switch (column) {
        case 0:
            return RowNumber(row);
        case 1:
            return rule.replaced_body;
        case 2:
            return rule.replacing_body;
        case 3:
            return rule.doc_kind;
        case 4:
            // A date column stays empty while its check is off.
            return rule.check_before != 0 ? rule.before_date.Format() : std::string();
        case 5: {
            // The ranges are joined as "start-end" pairs separated by ", ", for example "A-B,
            // C-D".
            std::string ranges;
            for (const DateRange& range : rule.ranges) {
                if (!ranges.empty()) {
                    ranges += ", ";
                }
                ranges += range.start.Format() + "-" + range.end.Format();
            }
            return ranges;
        }
        default:
            return rule.check_after != 0 ? rule.after_date.Format() : std::string();
    }
}

bool DefaultBodyWindow::EditRow(int row) {
    // EditRow returns true only after OK, when the rule has been changed.
    DateConditionDialog dialog(dict_.GetAt(row), prompts_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The rule is looked up again after exec rather than through a reference held across the modal
    // loop.
    ApplyDateConditionEdit(dict_.GetAt(row), dialog.Edit());
    return true;
}

// A new rule starts without any date condition (it applies to nothing until one is set with
// "Дополнительно"), so it is selected for that.
void DefaultBodyWindow::AddRule() {
    DefaultBodyRule rule;
    rule.replaced_body = NormalizedCopy(FieldText(replaced_->text()));
    rule.replacing_body = NormalizedCopy(FieldText(replacing_->currentText()));
    // The document kind may be empty; only the two bodies are required.
    rule.doc_kind = NormalizedCopy(FieldText(kind_->currentText()));
    if (rule.replaced_body.empty()) {
        prompts_.Warn(Message(QStringLiteral("Вы должны ввести заменяемый орган!")));
        return;
    }
    if (rule.replacing_body.empty()) {
        prompts_.Warn(Message(QStringLiteral("Вы должны ввести заменяющий орган!")));
        return;
    }
    // A rule is a duplicate only when all three normalised texts are equal; the same bodies with
    // another kind make a new rule.
    for (const DefaultBodyRule& present : dict_.Records()) {
        if (present.replaced_body == rule.replaced_body &&
            present.replacing_body == rule.replacing_body && present.doc_kind == rule.doc_kind) {
            prompts_.Warn(Message(QStringLiteral("Такой орган по умолчанию уже есть в словаре!")));
            return;
        }
    }
    // Both dates start at today, so the dialog's date fields show today when a check is first
    // ticked.
    rule.before_date = Today();
    rule.after_date = rule.before_date;
    dict_.Add(std::move(rule));
    // The fields are cleared only after the rule has been stored.
    replaced_->clear();
    ResetCombo(replacing_);
    ResetCombo(kind_);
    MarkChanged();
    Refill();
    SelectRow(dict_.GetCount() - 1);
}

}  // namespace lorvane::ui
