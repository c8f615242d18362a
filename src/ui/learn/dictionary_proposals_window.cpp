/*
 * A modal dialog that shows dictionary proposals learned from the last check and adds the ticked
 * ones. A ProposalTableModel holds the rows and ticks, and a ProposalFilterModel between it and
 * the table filters and sorts them. The constructor builds the widgets and then starts a
 * ProposalLearner; its learned signal brings the rows in through ShowProposals. UpdateControls
 * enables the buttons from four things: whether the learner is running, whether the model is
 * locked, the tick count and the cached can_undo_. Adding and undoing go through the
 * DictionaryAddition, which the caller keeps, and either may end in a question that closes the
 * dialog for a new check.
 */
#include "ui/learn/dictionary_proposals_window.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/check_workspace.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/learn/proposal_filter_model.h"
#include "ui/learn/proposal_table_model.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// The form fields opened in the table take part in the clipboard list like every other text
// field of the dictionary windows.
class FormDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only line-edit editors are attached; any other editor the base delegate makes is returned
    // untouched.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            TheClipboardList().Attach(edit);
        }
        return editor;
    }
};

// Kinds 2, bodies 1, aliases 0 and skipped 3 fill the three numbers in order and add the skipped
// sentence with 3. With skipped 0, that sentence is left out.
QString AddedText(const AddedProposals& added) {
    QString text = QStringLiteral(
                       "В словари добавлено: видов документов %1, принявших органов "
                       "%2, псевдонимов %3.")
                       .arg(added.kinds)
                       .arg(added.bodies)
                       .arg(added.aliases);
    if (added.skipped > 0) {
        text += QStringLiteral(" Уже были в словарях: %1.").arg(added.skipped);
    }
    return text;
}

}  // namespace

// The learner is created and started only after every widget exists, because learned leads to
// ShowProposals, which uses the model, the table and the labels.
DictionaryProposalsWindow::DictionaryProposalsWindow(CheckWorkspace& doc,
                                                     DictionaryAddition& addition,
                                                     ProposalLearner::Learn learn, QWidget* parent)
    : QDialog(parent), doc_(doc), addition_(addition) {
    setObjectName(QStringLiteral("dictionaryProposalsWindow"));
    setWindowTitle(QStringLiteral("Предложения для словарей"));
    setSizeGripEnabled(true);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    status_->setWordWrap(true);
    busy_ = new QProgressBar(this);
    busy_->setObjectName(QStringLiteral("busyIndicator"));
    // No share to show: the pass does not say how far it is.
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    busy_->setMaximumWidth(200);
    auto* status_row = new QHBoxLayout;
    status_row->addWidget(status_, 1);
    status_row->addWidget(busy_);

    auto* filter_label = new QLabel(QStringLiteral("&Фильтр:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filterField"));
    filter_->setPlaceholderText(QStringLiteral("часть названия, записи или примера"));
    filter_->setClearButtonEnabled(true);
    filter_label->setBuddy(filter_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("countLabel"));
    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(filter_label);
    filter_row->addWidget(filter_, 1);
    filter_row->addWidget(count_);

    model_ = new ProposalTableModel(this);
    // The table shows proxy indices, so every row sent to the model goes through mapToSource
    // first.
    shown_ = new ProposalFilterModel(this);
    shown_->setSourceModel(model_);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setModel(shown_);
    list_->setItemDelegate(new FormDelegate(list_));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing opens on a double click or the platform edit key (F2 on most platforms). Space is
    // kept for ticking by the event filter.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the table for the buttons instead of moving from cell to cell.
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->setCornerButtonEnabled(false);
    list_->verticalHeader()->hide();
    UseCompactRows(list_);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->horizontalHeader()->setStretchLastSection(true);
    // The learned order is most documents first; the header shows it as such.
    list_->horizontalHeader()->setSortIndicator(ProposalTableModel::kDocuments,
                                                Qt::DescendingOrder);
    list_->setSortingEnabled(true);
    list_->installEventFilter(this);

    tick_all_ = MakeButton(QStringLiteral("Отметить &все"), QStringLiteral("tickAllButton"), this);
    tick_none_ = MakeButton(QStringLiteral("&Снять все"), QStringLiteral("tickNoneButton"), this);
    add_ = MakeButton(QStringLiteral("&Добавить"), QStringLiteral("addButton"), this);
    undo_ = MakeButton(QStringLiteral("О&тменить добавление"), QStringLiteral("undoButton"), this);
    close_ = MakeButton(QStringLiteral("Закрыть"), QStringLiteral("closeButton"), this);
    tick_all_->setToolTip(QStringLiteral("Отметить все показанные строки"));
    tick_none_->setToolTip(QStringLiteral("Снять отметки со всех показанных строк"));
    add_->setToolTip(QStringLiteral("Добавить отмеченное в словари и сохранить их"));
    undo_->setToolTip(QStringLiteral("Вернуть словари к тому, какими они были до добавления"));
    // Enter in the table or the filter must not add anything by accident.
    for (QPushButton* button : {tick_all_, tick_none_, add_, undo_, close_}) {
        button->setAutoDefault(false);
    }
    connect(tick_all_, &QPushButton::clicked, this, [this] { TickShown(true); });
    connect(tick_none_, &QPushButton::clicked, this, [this] { TickShown(false); });
    connect(add_, &QPushButton::clicked, this, [this] { AddTicked(); });
    connect(undo_, &QPushButton::clicked, this, [this] { UndoAddition(); });
    // Closing rejects. Only OfferRecheck accepts, and that is how RecheckWanted comes to be true.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tick_all_);
    buttons->addWidget(tick_none_);
    buttons->addStretch(1);
    buttons->addWidget(add_);
    buttons->addWidget(undo_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(status_row);
    layout->addLayout(filter_row);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // The shown count changes with the filter, so the count label and the tick buttons are
    // refreshed too.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_->SetText(text);
        UpdateControls();
    });
    filter_->installEventFilter(this);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        filter_->setFocus();
        filter_->selectAll();
    });
    // The add button and the count depend on the ticks, so every tick change refreshes them.
    connect(model_, &ProposalTableModel::tickedChanged, this, [this] { UpdateControls(); });

    resize(1200, 600);
    // Called after the filter field is made, so that field is attached with the rest.
    TheClipboardList().AttachAll(this);

    learner_ = new ProposalLearner(this);
    connect(learner_, &ProposalLearner::learned, this, [this] { ShowProposals(); });
    status_->setText(QStringLiteral("Поиск предложений в результатах последней проверки..."));
    // The busy cursor stays until ShowProposals unsets it.
    setCursor(Qt::BusyCursor);
    learner_->Start(std::move(learn));
    // Running is already true here even when Start ran the pass on this thread, because it stays
    // set until the queued Finish. All buttons that need the pass done start disabled.
    UpdateControls();
    filter_->setFocus();
}

DictionaryProposalsWindow::~DictionaryProposalsWindow() = default;

// Wait drops the pass's result and bumps the learner's count, so a Finish still queued for it does
// nothing.
void DictionaryProposalsWindow::done(int result) {
    // The pass reads the check's errors and the dictionaries, which the caller may change as
    // soon as the window is gone.
    if (learner_->Running()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        learner_->Wait();
        QApplication::restoreOverrideCursor();
    }
    QDialog::done(result);
}

void DictionaryProposalsWindow::ShowProposals() {
    unsetCursor();
    busy_->hide();
    // After a failure, Run has cleared the list, so the table is empty and only the failure text
    // is shown.
    model_->SetProposals(learner_->TakeProposals());
    if (!learner_->Failure().empty()) {
        status_->setText(ToQt(learner_->Failure()));
        doc_.Prompts().Warn(learner_->Failure());
    } else if (model_->rowCount() == 0) {
        status_->setText(QStringLiteral("Предложений для словарей по последней проверке нет."));
    } else {
        status_->setText(QStringLiteral(
            "Отметьте то, что нужно добавить. Пробел - отметить строку, F2 - исправить форму. "
            "Курсивом - формы, предложенные по правилам склонения."));
    }
    // Nothing but this window changes the dictionaries while it is open: asked once here and
    // after each addition or undo, not at every tick or keystroke (it compares every record).
    can_undo_ = addition_.CanUndo(doc_);
    FitColumns();
    // The first shown row becomes current and selected, so Space and F2 work at once.
    if (shown_->rowCount() > 0) {
        list_->selectionModel()->setCurrentIndex(
            shown_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->setFocus();
    }
    UpdateControls();
}

void DictionaryProposalsWindow::FitColumns() {
    // Columns that would stay empty take no room: the record of an alias, the likely name of a
    // misspelling.
    const std::vector<DictionaryProposal>& proposals = model_->Proposals();
    // A column is hidden when no proposal would fill it and shown again when one would.
    const bool aliases = std::any_of(proposals.begin(), proposals.end(), [](const auto& p) {
        return p.What == ProposalKind::kKindAlias || p.What == ProposalKind::kBodyAlias;
    });
    const bool misspelt = std::any_of(proposals.begin(), proposals.end(),
                                      [](const auto& p) { return !p.Probably.empty(); });
    list_->setColumnHidden(ProposalTableModel::kTarget, !aliases);
    list_->setColumnHidden(ProposalTableModel::kProbably, !misspelt);

    QHeaderView* header = list_->horizontalHeader();
    // Most names whole, but a long one or a long example title must not push the rest out of
    // sight: the cut cells show their text as a tooltip.
    const int widest = list_->fontMetrics().horizontalAdvance(QString(32, QChar(u'О')));
    list_->resizeColumnsToContents();
    for (int column = 0; column < ProposalTableModel::kColumnCount; ++column) {
        header->resizeSection(column, std::min(header->sectionSize(column), widest));
    }
    // The sizing above took the example column's stretch over the rest of the width.
    header->setStretchLastSection(false);
    // Turning stretching off and on again makes the last column take the remaining width anew.
    header->setStretchLastSection(true);
}

// Ticking is barred while the pass runs or the table is locked after an addition. Undo needs only
// the pass finished and the cached flag.
void DictionaryProposalsWindow::UpdateControls() {
    const bool ready = !learner_->Running();
    const bool locked = model_->Locked();
    const bool any_shown = shown_->rowCount() > 0;
    tick_all_->setEnabled(ready && !locked && any_shown);
    tick_none_->setEnabled(ready && !locked && any_shown);
    add_->setEnabled(ready && !locked && model_->TickedCount() > 0);
    // The pass reads the dictionaries: the undo waits for it too.
    undo_->setEnabled(ready && can_undo_);
    if (!ready) {
        count_->clear();
        return;
    }
    // Total and ticked counts are taken from the whole model, and the shown count from the proxy.
    // For example, 3 ticked of 120 with a filter showing 40 reads 3 of 120, shown 40.
    QString text =
        QStringLiteral("Отмечено: %1 из %2").arg(model_->TickedCount()).arg(model_->rowCount());
    if (shown_->HasText()) {
        text += QStringLiteral(", показано: %1").arg(shown_->rowCount());
    }
    count_->setText(text);
}

// The current row goes first, even when it is not selected, because ToggleSelected takes its tick
// as the one to flip. Rows already in the list are skipped, so each source row appears once.
std::vector<int> DictionaryProposalsWindow::SelectedRows() const {
    std::vector<int> rows;
    const QModelIndex current = list_->currentIndex();
    if (current.isValid()) {
        rows.push_back(shown_->mapToSource(current).row());
    }
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        const int row = shown_->mapToSource(index).row();
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Only the rows the filter shows are ticked or unticked; hidden rows keep their ticks.
void DictionaryProposalsWindow::TickShown(bool ticked) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(shown_->rowCount()));
    for (int row = 0; row < shown_->rowCount(); ++row) {
        rows.push_back(shown_->mapToSource(shown_->index(row, 0)).row());
    }
    model_->SetTicked(rows, ticked);
}

void DictionaryProposalsWindow::ToggleSelected() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    // The selected rows all take the opposite of the current row's tick.
    model_->SetTicked(rows, !model_->IsTicked(rows.front()));
}

void DictionaryProposalsWindow::AddTicked() {
    // These are the same conditions that enable the add button.
    if (learner_->Running() || model_->Locked() || model_->TickedCount() == 0) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DictionaryAddition::Outcome outcome = addition_.Apply(doc_, model_->Proposals());
    QApplication::restoreOverrideCursor();
    const AddedProposals& added = outcome.added;
    // When nothing was added, the table stays unlocked and the cached undo state is left as it
    // was, because Apply keeps an earlier undo when nothing changed.
    if (added.kinds + added.bodies + added.aliases == 0) {
        const QString text = QStringLiteral("Ничего не добавлено: отмеченное уже есть в словарях.");
        status_->setText(text);
        doc_.Prompts().ShowMessage(FromQt(text), MessageIcon::kInformation, MessageButtons::kOk);
        UpdateControls();
        return;
    }
    // This marks that the last check predates the addition, so an undo from this window needs no
    // new check.
    added_here_ = true;
    can_undo_ = addition_.CanUndo(doc_);
    // The ticks are frozen so that what is shown matches what was added until it is undone.
    model_->SetLocked(true);
    status_->setText(AddedText(added));
    UpdateControls();
    // A yes here closes the dialog through accept.
    OfferRecheck(AddedText(added));
}

void DictionaryProposalsWindow::UndoAddition() {
    // The cached flag and a fresh comparison must both allow the undo. If the fresh one fails, the
    // flag is cleared and the button disabled.
    if (!can_undo_ || !addition_.CanUndo(doc_)) {
        can_undo_ = false;
        UpdateControls();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    addition_.Undo(doc_);
    QApplication::restoreOverrideCursor();
    can_undo_ = false;
    const QString text = QStringLiteral("Добавление отменено: словари такие, как были до него.");
    status_->setText(text);
    // The table opens for ticking again after the dictionaries are back as they were.
    model_->SetLocked(false);
    UpdateControls();
    // The proposals here came from a check made after the addition: only a new check shows
    // the errors the undone records no longer excuse. Undone right after adding, the last
    // check is still that of the dictionaries as they are again.
    if (!added_here_) {
        OfferRecheck(text);
    }
    added_here_ = false;
}

// With no files to check, nothing is asked and the dialog stays open.
void DictionaryProposalsWindow::OfferRecheck(const QString& done_text) {
    if (doc_.FileList().empty()) {
        return;
    }
    if (doc_.Prompts().AskYesNo(FromQt(done_text + QStringLiteral("\nПроверить файлы заново?")))) {
        recheck_ = true;
        accept();
    }
}

bool DictionaryProposalsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == list_ && key->key() == Qt::Key_Space &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ToggleSelected();
        return true;
    }
    // Enter or Down in the filter goes to the first row shown.
    if (watched == filter_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Down)) {
        if (shown_->rowCount() > 0) {
            list_->setFocus();
            // An existing current row is kept; only when there is none does the first shown row
            // become current.
            if (!list_->currentIndex().isValid()) {
                list_->selectionModel()->setCurrentIndex(
                    shown_->index(0, 0),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
        }
        // The key is taken even when no row is shown, so it never reaches the filter field or the
        // dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowDictionaryProposals(CheckWorkspace& doc, DictionaryAddition& addition, QWidget* parent) {
    // The pass reads the last results and the workspace's dictionaries by reference on the
    // learner's thread. The modal exec and done's wait keep them unchanged until the pass ends.
    DictionaryProposalsWindow window(
        doc, addition,
        [&doc] {
            return LearnProposals(doc.Results().AllErrors(),
                                  {doc.Kinds(), doc.Bodies(), doc.Universal()});
        },
        parent);
    window.exec();
    // The window is destroyed when this function returns, after done has already waited for any
    // pass.
    return window.RecheckWanted();
}

}  // namespace lorvane::ui
