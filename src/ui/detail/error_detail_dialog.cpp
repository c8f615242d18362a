/*
 * Shows one error at a time in a modal window: its numbers, file and reason, the title text or the
 * full record on two tabs, and a table comparing the record's attributes with those recognised in
 * the title. The Previous and Next buttons walk the rows of the ErrorRows view, asking before they
 * wrap around, and keep the view's selection on the shown row. The "Верно" button adds the row to
 * a list of marked rows kept by the window. The context menu mirrors the main window's dictionary
 * actions by position. The window's size and place are read from the workspace settings when it
 * opens and written back however it closes.
 */
#include "ui/detail/error_detail_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/check_workspace.h"
#include "check/error_entry.h"
#include "text/normalize.h"
#include "ui/detail/add_to_dictionary.h"
#include "ui/detail/record_view.h"
#include "ui/qt_text.h"
#include "ui/results/error_rows.h"
#include "ui/widgets/middle_elided_label.h"
#include "ui/widgets/screen_fit.h"

namespace lorvane::ui {
namespace {

// This fills the first cell of a column whose list is empty.
const QString kEmptyColumn = QStringLiteral("...");

// The texts of the window's context menu, in the order of the main window's dictionary actions.
QStringList DictionaryMenuTexts() {
    // contextMenuEvent pairs these texts with dictionary_actions_ by index, so their order and
    // count must follow that list. An entry with no matching action is shown disabled.
    return {
        QStringLiteral("Словарь видов документов..."),
        QStringLiteral("Словарь принявших органов..."),
        QStringLiteral("Словарь принявших органов по умолчанию..."),
        QStringLiteral("Словарь правильных записей..."),
        QStringLiteral("Словарь  комбинаций видов документов..."),
        QStringLiteral("Словарь непроверяемых видов документов..."),
        QStringLiteral("Словарь непроверяемых принявших органов..."),
        QStringLiteral("Словарь фраз для проверки в скобках..."),
        QStringLiteral("Cловарь неотображемых ошибок"),
        QStringLiteral("Словарь \"принимающих\" &слов"),
        QStringLiteral("Словарь форматов дат"),
        QStringLiteral("Словарь игнорируемых скобок"),
    };
}

// Sets the busy cursor for its lifetime and restores it on every way out of the scope. Qt keeps
// override cursors on a stack, so nested uses unwind correctly.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The vector is taken by value, so sorting does not touch the caller's list.
QStringList SortedTexts(std::vector<std::string> texts) {
    SortTexts(texts);
    QStringList out;
    out.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        out.push_back(ToQt(text));
    }
    return out;
}

// Dates keep the order they are given in; only the text lists are sorted.
QStringList DateTexts(const std::vector<OleDate>& dates) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(dates.size()));
    for (const OleDate& date : dates) {
        out.push_back(ToQt(date.Format()));
    }
    return out;
}

// Without ItemIsEditable, the cells can be selected but never edited.
QTableWidgetItem* CellItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Yes is the default button, so Enter answers yes. The result is true only when Yes was pressed.
bool AskYesNoQuestion(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lorvane"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.raise();
    box.activateWindow();
    return box.exec() == QMessageBox::Yes;
}

// The row count is fixed when the window opens. The start row is clamped into range, so 7 with
// five rows becomes 4, a negative start becomes 0, and no rows gives 0. The controls must exist
// before PlaceFromSettings and ShowCurrentRow use them.
ErrorDetailDialog::ErrorDetailDialog(CheckWorkspace& doc, ErrorRows& rows, int start_row,
                                     QList<QAction*> dictionary_actions, QWidget* parent,
                                     ClipboardSink clipboard_sink)
    : QDialog(parent),
      doc_(doc),
      rows_(rows),
      dictionary_actions_(std::move(dictionary_actions)),
      row_count_(rows.RowCount()),
      current_row_(std::clamp(start_row, 0, std::max(rows.RowCount() - 1, 0))),
      ask_(AskYesNoQuestion),
      clipboard_sink_(std::move(clipboard_sink)) {
    setObjectName(QStringLiteral("errorDetailDialog"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    BuildControls();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    PlaceFromSettings();
    ShowCurrentRow();
}

void ErrorDetailDialog::BuildControls() {
    // The columns are caption, value, caption, value, button. Only the two value columns stretch.
    auto* info = new QGridLayout;
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);

    auto add_caption = [&](const QString& text, int row, int column) {
        info->addWidget(new QLabel(text, this), row, column);
    };
    auto make_value = [&](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long message must not widen the window.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return label;
    };

    add_caption(QStringLiteral("Номер ошибки:"), 0, 0);
    error_number_ = make_value("errorNumberText");
    info->addWidget(error_number_, 0, 1);
    add_caption(QStringLiteral("Номер в базе:"), 0, 2);
    number_in_base_ = make_value("numberInBaseText");
    info->addWidget(number_in_base_, 0, 3);

    // Beside the error's numbers, away from the described row of buttons.
    add_to_dictionary_ = new QPushButton(QStringLiteral("Добавить в словарь..."), this);
    add_to_dictionary_->setObjectName(QStringLiteral("addToDictionaryButton"));
    // Enter stays with "OK", and the window opens with the focus where it always did.
    add_to_dictionary_->setAutoDefault(false);
    add_to_dictionary_->setToolTip(
        QStringLiteral("Внести вид документа или принявший орган этой ошибки в словарь"));
    connect(add_to_dictionary_, &QPushButton::clicked, this, &ErrorDetailDialog::OnAddToDictionary);
    info->addWidget(add_to_dictionary_, 0, 4);

    add_caption(QStringLiteral("Файл:"), 1, 0);
    file_name_ = new MiddleElidedLabel(this);
    file_name_->setObjectName(QStringLiteral("fileNameText"));
    // The label spans the caption and value columns up to the button column. MiddleElidedLabel
    // shortens a long path in its middle.
    info->addWidget(file_name_, 1, 1, 1, 3);

    add_caption(QStringLiteral("Причина:"), 2, 0);
    reason_ = make_value("reasonText");
    // A long reason wraps at the minimum width instead of losing its end mid-word.
    reason_->setWordWrap(true);
    // A column span of -1 reaches the last column, under the button as well.
    info->addWidget(reason_, 2, 1, 1, -1);

    title_ = new QPlainTextEdit(this);
    title_->setObjectName(QStringLiteral("titleText"));
    title_->setReadOnly(true);
    // Right clicks and the menu key do nothing here, not even open the window's menu.
    title_->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter takes over the Copy key here; see eventFilter.
    title_->installEventFilter(this);

    comparison_ = new QTableWidget(0, 2, this);
    comparison_->setObjectName(QStringLiteral("comparisonList"));
    comparison_->setHorizontalHeaderLabels(
        {QStringLiteral("Из реквизитов"), QStringLiteral("Распознанные")});
    comparison_->verticalHeader()->hide();
    // Each row is the font height plus six pixels.
    comparison_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    comparison_->setSelectionBehavior(QAbstractItemView::SelectRows);
    comparison_->setSelectionMode(QAbstractItemView::SingleSelection);
    comparison_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    comparison_->setShowGrid(true);
    comparison_->setWordWrap(false);
    comparison_->horizontalHeader()->setSectionsClickable(false);
    // No horizontal scroll bar is needed, because FitColumns sizes both columns to the viewport's
    // width.
    comparison_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the list for the next control, as in every other list of the program.
    comparison_->setTabKeyNavigation(false);
    // The filter watches the viewport, because its width, not the table's, is what the columns
    // must fill.
    comparison_->viewport()->installEventFilter(this);

    auto make_button = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    QPushButton* ok = make_button(QStringLiteral("OK"), "okButton");
    QPushButton* cancel = make_button(QStringLiteral("Отмена"), "cancelButton");
    correct_button_ = make_button(QStringLiteral("&Верно"), "correctButton");
    QPushButton* previous = make_button(QStringLiteral("<-"), "previousButton");
    QPushButton* next = make_button(QStringLiteral("->"), "nextButton");
    ok->setDefault(true);
    // The buttons appear left to right in this order, with "Верно" at index 2 of 5, the middle.
    const QList<QPushButton*> buttons{ok, cancel, correct_button_, previous, next};
    // Equal widths keep "&Верно" exactly in the middle of the row.
    int button_width = 0;
    for (QPushButton* button : buttons) {
        button_width = std::max(button_width, button->sizeHint().width());
    }
    auto* button_row = new QHBoxLayout;
    button_row->setSpacing(20);
    button_row->addStretch(1);
    for (QPushButton* button : buttons) {
        button->setFixedWidth(button_width);
        button_row->addWidget(button);
    }
    button_row->addStretch(1);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(correct_button_, &QPushButton::clicked, this, &ErrorDetailDialog::MarkCorrect);
    connect(previous, &QPushButton::clicked, this, &ErrorDetailDialog::GoPrevious);
    connect(next, &QPushButton::clicked, this, &ErrorDetailDialog::GoNext);
    // Tab moves from the last arrow button to the dictionary button that sits at the top.
    setTabOrder(next, add_to_dictionary_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    // The list gets the larger share: it holds four sections, the title only a few lines.
    // The title box stays in front; the whole record is one click away and read only then.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("detailPages"));
    pages->setDocumentMode(true);
    pages->addTab(title_, QStringLiteral("&Название"));
    record_view_ = new DocumentRecordView(pages);
    pages->addTab(record_view_, QStringLiteral("&Документ"));
    layout->addWidget(pages, 2);
    layout->addWidget(comparison_, 3);
    layout->addLayout(button_row);
    // A whole record is longer than a title: while it is shown it takes the larger share.
    connect(pages, &QTabWidget::currentChanged, this, [this, layout, pages](int page) {
        const bool document = pages->widget(page) == record_view_;
        layout->setStretchFactor(pages, document ? 4 : 2);
        layout->setStretchFactor(comparison_, document ? 2 : 3);
    });
    // Ctrl+Tab turns the page wherever the focus is, not only inside the pages.
    for (const auto& [key, step] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1}}) {
        auto* shortcut = new QShortcut(key, this);
        // The step is copied into the lambda. Adding the page count keeps the index non-negative:
        // with two pages, going back from 0 gives (0 - 1 + 2) % 2 = 1.
        connect(shortcut, &QShortcut::activated, pages, [pages, step = step] {
            pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) %
                                   pages->count());
        });
    }
}

void ErrorDetailDialog::PlaceFromSettings() {
    const WindowRect& rect = doc_.GetSettings().detail_window;
    // A stored size smaller than the minimum, or zero when nothing was stored, grows to the
    // minimum.
    resize(std::max<int>(rect.width, kMinimumWidth), std::max<int>(rect.height, kMinimumHeight));
    // A position left over from a screen that is gone would put the window out of reach;
    // then the window opens where the system puts it.
    const QRect wanted(rect.left, rect.top, width(), height());
    // The window moves to its stored place only when the rectangle touches the available area of
    // at least one screen.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(wanted)) {
            move(rect.left, rect.top);
            break;
        }
    }
    // This last step keeps the window within the screen in any case.
    FitWindowToScreen(this);
}

// Returns a copy of the error behind the current row. With no rows, or a row index outside the
// results, it returns a default-constructed entry, which the window shows as an empty error.
ErrorEntry ErrorDetailDialog::CurrentError() const {
    const ErrorList& errors = doc_.Results().AllErrors();
    const int index = row_count_ > 0 ? rows_.ErrorIndexAt(current_row_) : -1;
    return index >= 0 && index < static_cast<int>(errors.size())
               ? errors[static_cast<std::size_t>(index)]
               : ErrorEntry();
}

void ErrorDetailDialog::OnAddToDictionary() {
    const ErrorEntry error = CurrentError();
    // This guard also covers the context menu, which calls this method directly.
    if (FixForKind(error.Kind) == DictionaryFix::kNone) {
        return;
    }
    QString selected = title_->textCursor().selectedText();
    // Qt marks line breaks in a selection with ParagraphSeparator. They become spaces here, so a
    // selection spanning lines gives a one-line alias.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    AddToDictionary(doc_, error, selected, this);
}

void ErrorDetailDialog::ShowCurrentRow() {
    WaitCursor wait;
    const ErrorEntry error = CurrentError();

    file_name_->setText(ToQt(error.FileName));
    QString title;
    const AttributeSet record = error.RecordAttributes.ToSet();
    for (const std::string& line : record.GetTitleLines()) {
        title += ToQt(line);
        title += QLatin1Char('\n');
    }
    title_->setPlainText(title);
    // Each row starts at the top of its title, whatever was scrolled before.
    title_->moveCursor(QTextCursor::Start);
    title_->verticalScrollBar()->setValue(0);

    if (clipboard_sink_) {
        // The sink, when given, receives the error's item on each row change in its own slot,
        // apart from copies made from the title.
        clipboard_sink_(kClipboardErrorItemSlot, ToQt(error.Item));
    }

    // current_row_ counts from zero: the third of twelve rows shows "3 из 12".
    error_number_->setText(QStringLiteral("%1 из %2").arg(current_row_ + 1).arg(row_count_));
    number_in_base_->setText(QString::number(error.NumberInBase));
    reason_->setText(ToQt(error.Message));

    FillComparison(error);
    record_view_->SetRecord(error.Location, error.NumberInBase, doc_.GetSettings().attribute_names);
    // The button is disabled with no rows, as well as for kinds that have no dictionary fix.
    add_to_dictionary_->setEnabled(row_count_ > 0 &&
                                   FixForKind(error.Kind) != DictionaryFix::kNone);

    // A row already marked correct keeps the button disabled when the user comes back to it.
    correct_button_->setEnabled(std::find(marked_rows_.begin(), marked_rows_.end(), current_row_) ==
                                marked_rows_.end());
    if (row_count_ > 0) {
        // This keeps the results view's selection on the shown row.
        rows_.SelectRow(current_row_);
    }
}

// For each of four sections, adds a heading row, then one row per value side by side, with a blank
// row between sections. For example, record kinds "a" and "b" with none recognised give the
// heading, then ("a", "...") and ("b", "").
void ErrorDetailDialog::FillComparison(const ErrorEntry& error) {
    const AttributeSet record = error.RecordAttributes.ToSet();
    const AttributeSet title = error.TitleAttributes.ToSet();

    struct Section {
        QString heading;
        QStringList from_record;
        QStringList recognised;
    };
    const Section sections[] = {
        {QStringLiteral("Виды документов"), SortedTexts(record.GetKinds()),
         SortedTexts(title.GetKinds())},
        {QStringLiteral("Принявший орган"), SortedTexts(record.GetBodies()),
         SortedTexts(title.GetBodies())},
        {QStringLiteral("Номер документа"), SortedTexts(record.GetNumbers()),
         SortedTexts(title.GetNumbers())},
        {QStringLiteral("Дата принятия"), DateTexts(record.GetDates()),
         DateTexts(title.GetDates())},
    };

    // clearContents alone keeps the rows; setRowCount(0) removes them before the rebuild.
    comparison_->clearContents();
    comparison_->setRowCount(0);
    auto add_row = [&](const QString& left, const QString& right) {
        const int row = comparison_->rowCount();
        comparison_->insertRow(row);
        comparison_->setItem(row, 0, CellItem(left));
        comparison_->setItem(row, 1, CellItem(right));
    };
    // An empty list shows "..." in its first row only; further rows of that column stay blank.
    auto cell = [](const QStringList& values, qsizetype row) {
        if (row < values.size()) {
            return values[row];
        }
        return values.isEmpty() && row == 0 ? kEmptyColumn : QString();
    };
    for (const Section& section : sections) {
        if (comparison_->rowCount() > 0) {
            add_row(QString(), QString());
        }
        add_row(section.heading, section.heading);
        // Every section gets at least one value row, so a section empty on both sides shows "..."
        // in both columns.
        const qsizetype count =
            std::max<qsizetype>({section.from_record.size(), section.recognised.size(), 1});
        for (qsizetype row = 0; row < count; ++row) {
            add_row(cell(section.from_record, row), cell(section.recognised, row));
        }
    }
}

// At the last row, a yes answer wraps to the first row and a no stays on the last. Either way the
// row is shown again and reselected in the view.
void ErrorDetailDialog::GoNext() {
    if (current_row_ + 1 >= row_count_) {
        if (ask_(this, QStringLiteral("Вы достигли последней ошибки. Перейти в начало?"))) {
            current_row_ = 0;
        }
    } else {
        ++current_row_;
    }
    ShowCurrentRow();
}

// This mirrors GoNext: at the first row, a yes answer jumps to the last row.
void ErrorDetailDialog::GoPrevious() {
    if (current_row_ == 0) {
        if (ask_(this, QStringLiteral("Вы достигли первой ошибки. Перейти в конец?"))) {
            current_row_ = std::max(row_count_ - 1, 0);
        }
    } else {
        --current_row_;
    }
    ShowCurrentRow();
}

// The marks only collect in marked_rows_ here; with no rows, or a row already marked, nothing
// changes.
void ErrorDetailDialog::MarkCorrect() {
    if (row_count_ == 0 ||
        std::find(marked_rows_.begin(), marked_rows_.end(), current_row_) != marked_rows_.end()) {
        return;
    }
    marked_rows_.push_back(current_row_);
    correct_button_->setEnabled(false);
}

void ErrorDetailDialog::FitColumns() {
    // Both columns share the width, the second 5 pixels narrower; an odd pixel stays unused.
    const int first = (comparison_->viewport()->width() + 5) / 2;
    comparison_->setColumnWidth(0, first);
    comparison_->setColumnWidth(1, std::max(first - 5, 0));
}

void ErrorDetailDialog::done(int result) {
    // Kept however the window closes, so that it reopens where the user left it.
    doc_.GetSettings().detail_window = WindowRect{width(), height(), pos().x(), pos().y()};
    QDialog::done(result);
}

void ErrorDetailDialog::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is rebuilt on each opening, so every item's enabled state matches its main-window
    // action at that moment.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("dictionaryMenu"));
    const QStringList texts = DictionaryMenuTexts();
    QList<QAction*> items;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QAction* item = menu.addAction(texts[i]);
        QAction* command = i < dictionary_actions_.size() ? dictionary_actions_[i] : nullptr;
        item->setEnabled(command != nullptr && command->isEnabled());
        items.push_back(item);
    }
    menu.addSeparator();
    QAction* add = menu.addAction(add_to_dictionary_->text());
    add->setObjectName(QStringLiteral("addToDictionaryItem"));
    add->setEnabled(add_to_dictionary_->isEnabled());
    // The command runs after the menu has closed, so its window opens over this one.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == add) {
        OnAddToDictionary();
        return;
    }
    // A dismissed menu returns nullptr, which is not in the list. indexOf then gives -1 and
    // nothing runs.
    const qsizetype index = items.indexOf(chosen);
    if (index >= 0 && index < dictionary_actions_.size() && dictionary_actions_[index]) {
        dictionary_actions_[index]->trigger();
    }
}

// Resize events are passed on to the base class after the columns are refitted. With a sink set,
// the Copy key in the title sends the selection with real line breaks to the sink. That key press
// is then consumed even when nothing is selected, so the editor's own copy never runs. Without a
// sink, copying works as usual.
bool ErrorDetailDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comparison_->viewport() && event->type() == QEvent::Resize) {
        FitColumns();
    } else if (watched == title_ && event->type() == QEvent::KeyPress && clipboard_sink_ &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QString selected = title_->textCursor().selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        if (!selected.isEmpty()) {
            clipboard_sink_(kClipboardCopySlot, selected);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lorvane::ui
