/*
 * Shows the check's errors in a sortable, searchable list and handles the user's work on them.
 * Rows come from the core through AddErrorRow into ErrorListModel, and the list sees them through
 * ErrorFilterProxy, so row numbers in this view are shown rows of the proxy. Opening a row's
 * detail may mark errors. Those marks are kept in order in marks_ for undo and greyed in the
 * model, and they are dropped when a check starts with no errors. Column widths are saved in the
 * UI state and read back at construction, and commandStateChanged tells the window when command
 * state may have changed.
 */
#include "ui/results/error_list_view.h"

#include <algorithm>
#include <vector>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/check_workspace.h"
#include "check/report.h"
#include "check/report_export.h"
#include "ui/app/ui_state.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/open/file_choosers.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_model.h"
#include "ui/results/result_windows.h"

namespace lorvane::ui {

ErrorListView::ErrorListView(CheckWorkspace& doc, FileChoosers& choosers, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      choosers_(choosers),
      model_(new ErrorListModel(doc.Results(), this)),
      proxy_(new ErrorFilterProxy(*model_, this)),
      list_(new SortListCtrl(this)) {
    setObjectName(QStringLiteral("lorvaneView"));
    list_->setObjectName(QStringLiteral("errorList"));
    // The list reads and sorts through the proxy, so the quick filter and the sort apply to all it
    // shows.
    list_->SetRows(proxy_);
    list_->SetPrompts(&doc_.Prompts());
    list_->ResetSortIndicator();
    QHeaderView* header = list_->horizontalHeader();
    // Every column but the reason gets a starting width; the reason is last and stretches over the
    // rest.
    for (int column = 0; column < ErrorListModel::kReason; ++column) {
        // 80 pixels, or what the caption needs beside the sort mark in a larger font.
        const QString caption =
            proxy_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // For example, a caption 60 pixels wide gets max(80, 88) = 88.
        header->resizeSection(column,
                              std::max(80, header->fontMetrics().horizontalAdvance(caption) + 28));
    }
    header->setStretchLastSection(true);
    // Restored after the defaults so that a saved width replaces them; a missing or mismatched
    // setting leaves the defaults.
    RestoreColumnWidths();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    // The filter sees the list's key and focus events before the list does; Enter and the
    // navigation keys are handled in eventFilter.
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenDetail(index.row()); });
    connect(list_, &QAbstractItemView::clicked, this, [this] { ShowRepeatCountOfSelection(); });
    connect(list_, &FindListCtrl::findTextChanged, this, &ErrorListView::commandStateChanged);
    // Emits only when the list turns from empty to non-empty or back, not on every row.
    auto rows_changed = [this] {
        if (HasRows() != had_rows_) {
            had_rows_ = HasRows();
            emit commandStateChanged();
        }
    };
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, rows_changed);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, rows_changed);
    connect(proxy_, &QAbstractItemModel::modelReset, this, rows_changed);
    // A change of the quick filter.
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, rows_changed);
}

ErrorListView::~ErrorListView() = default;

void ErrorListView::AddErrorRow(const ErrorEntry& entry, int index) {
    model_->Append(index, entry.Kind);
    // A repeated check selects the row remembered before it as soon as the row after it
    // exists, so that the list does not jump while the rest arrives.
    if (pending_selection_ >= 0 && proxy_->Passes(model_->StoredCount() - 1) &&
        ++pending_passed_ == pending_selection_ + 2) {
        // Flushed first so that the remembered row is announced before it is selected.
        model_->Flush();
        list_->SelectRow(pending_selection_);
        pending_selection_ = -1;
    }
}

void ErrorListView::SetQuickFilter(const QuickFilter& filter) {
    // The selection is kept as a model row, because shown row numbers change with the filter.
    const int selected = proxy_->SourceRowOf(list_->SelectedRow());
    proxy_->SetQuickFilter(filter);
    const int row = proxy_->RowOfSourceRow(selected);
    if (row >= 0) {
        list_->SelectRow(row);
    } else {
        // The proxy would make a neighbour of a hidden row current and selected; a list
        // refilled by the filter has no selection.
        list_->selectionModel()->clear();
    }
}

bool ErrorListView::HasQuickFilter() const {
    return proxy_->GetQuickFilter().IsActive();
}

int ErrorListView::QuickFilteredCount() const {
    // -1 tells the caller that no quick filter is set, as opposed to a filter that passes nothing.
    return HasQuickFilter() ? proxy_->PassingCount() : -1;
}

void ErrorListView::ClearRows() {
    model_->Clear();
    // Reset so that the count for a remembered selection starts over with the refill.
    pending_passed_ = 0;
    // A new check starts with no errors, a refill by the display filter keeps them: marks
    // last until the next check.
    if (doc_.Results().TotalCount() == 0 && !marks_.empty()) {
        marks_.clear();
        model_->ClearMarks();
        emit commandStateChanged();
    }
}

void ErrorListView::RememberSelection(bool keep) {
    // A negative value turns off the pending selection in AddErrorRow.
    pending_selection_ = keep ? list_->SelectedRow() : -1;
}

void ErrorListView::ResetSortIndicator() {
    list_->ResetSortIndicator();
}

void ErrorListView::EnableSorting(bool on) {
    if (on) {
        // Pending rows are announced before sorting is switched on, so that the sort covers them.
        model_->Flush();
    }
    list_->EnableSorting(on);
}

void ErrorListView::FlushRows() {
    model_->Flush();
}

int ErrorListView::SelectedErrorIndex() const {
    const int row = list_->SelectedRow();
    return row >= 0 ? ErrorIndexAt(row) : -1;
}

void ErrorListView::ShowErrorOrTop(int error_index) {
    // Flushed so that the search covers rows appended but not yet announced; only shown rows are
    // searched, so an error hidden by the quick filter falls back to the top.
    model_->Flush();
    if (error_index >= 0) {
        for (int row = 0; row < RowCount(); ++row) {
            if (ErrorIndexAt(row) == error_index) {
                list_->SelectRow(row);
                return;
            }
        }
    }
    list_->clearSelection();
    list_->scrollToTop();
}

namespace {
const QString kColumnWidthsKey = QStringLiteral("errorList/columnWidths");
}  // namespace

void ErrorListView::SaveColumnWidths() const {
    QList<QVariant> widths;
    for (int column = 0; column < ErrorListModel::kReason; ++column) {
        widths.push_back(list_->columnWidth(column));
    }
    UiState().setValue(kColumnWidthsKey, widths);
}

void ErrorListView::RestoreColumnWidths() {
    const QList<QVariant> widths = UiState().value(kColumnWidthsKey).toList();
    // A saved list of another length is ignored as a whole.
    if (widths.size() != ErrorListModel::kReason) {
        return;
    }
    for (int column = 0; column < ErrorListModel::kReason; ++column) {
        bool ok = false;
        const int width = widths[column].toInt(&ok);
        // A width from a damaged file must not hide a column or push the reason away.
        if (ok && width >= 10 && width <= 2000) {
            list_->setColumnWidth(column, width);
        }
    }
}

int ErrorListView::RowCount() const {
    return proxy_->rowCount();
}

int ErrorListView::ErrorIndexAt(int row) const {
    return proxy_->ErrorIndexAt(row);
}

void ErrorListView::SelectRow(int row) {
    list_->SelectRow(row);
}

bool ErrorListView::HasFindText() const {
    return list_->HasFindText();
}

void ErrorListView::OnFind() {
    if (HasRows()) {
        list_->OpenFindDialog();
    }
}

void ErrorListView::OnFindNext() {
    list_->FindNext();
}

void ErrorListView::OnSaveReport() {
    // Flushed first so that the check's last rows are in the report and HasRows sees them.
    FlushRows();
    if (!HasRows()) {
        return;
    }
    const std::optional<ReportFileChoice> choice = choosers_.ChooseReportFile(window());
    if (!choice) {
        return;
    }
    if (choice->format != ReportFormat::kText) {
        // The rows as the list shows them, with what the text report cannot carry.
        const auto& errors = doc_.Results().AllErrors();
        // Each exported row carries its shown position, counted from 1, and the whole error; rows
        // whose error the check no longer has are left out.
        std::vector<ExportRow> rows;
        rows.reserve(static_cast<std::size_t>(RowCount()));
        for (int row = 0; row < RowCount(); ++row) {
            const int index = ErrorIndexAt(row);
            if (index >= 0 && index < static_cast<int>(errors.size())) {
                rows.push_back(
                    ExportRow::FromEntry(row + 1, errors[static_cast<std::size_t>(index)]));
            }
        }
        // The write result tests true on failure, and its text is shown as a warning.
        if (const FileResult failed = WriteExportFile(choice->path, rows, choice->format)) {
            doc_.Prompts().Warn(failed->Text());
        }
        return;
    }
    // The list as it stands, sorted or not: position, then columns 1 to 3.
    std::vector<ReportRow> rows;
    rows.reserve(static_cast<std::size_t>(RowCount()));
    for (int row = 0; row < RowCount(); ++row) {
        rows.push_back({proxy_->CellText(row, ErrorListModel::kRecordNumber),
                        proxy_->CellText(row, ErrorListModel::kFileName),
                        proxy_->CellText(row, ErrorListModel::kReason)});
    }
    if (const FileResult failed = WriteReportFile(
            choice->path, rows, choice->dos ? ReportEncoding::kDos : ReportEncoding::kWindows)) {
        doc_.Prompts().Warn(failed->Text());
    }
}

void ErrorListView::OpenDetail(int row) {
    // Does nothing while detail_allowed_ is false or the row is not shown.
    if (!detail_allowed_ || row < 0 || row >= RowCount()) {
        return;
    }
    std::vector<int> added;
    // The detail window reports, through `added`, the AllErrors positions of the errors it marked;
    // each one is kept for undo and greyed.
    ShowErrorDetail(doc_, *this, row, dictionary_actions_, window(), &added);
    for (int index : added) {
        marks_.push_back(index);
        model_->SetMarked(index, true);
    }
    if (!added.empty()) {
        emit commandStateChanged();
    }
}

bool ErrorListView::UndoLastMark() {
    const auto& errors = doc_.Results().AllErrors();
    if (marks_.empty()) {
        return false;
    }
    const int index = marks_.back();
    marks_.pop_back();
    // The same error may be marked again later; the one marked last is the last equal record.
    if (index >= 0 && index < static_cast<int>(errors.size())) {
        const ErrorEntry& error = errors[static_cast<std::size_t>(index)];
        CorrectRecordList& records = doc_.CorrectRecords();
        const CorrectRecord marked{error.NumberInBase, error.Kind, error.Item, error.ErrorDate};
        // Searched from the end, and only one record is removed, so an earlier equal mark keeps
        // its record.
        for (int i = records.GetCount() - 1; i >= 0; --i) {
            if (records.GetAt(i) == marked) {
                records.RemoveAt(i);
                break;
            }
        }
    }
    // The grey goes only when no earlier mark of the same error remains.
    if (std::find(marks_.begin(), marks_.end(), index) == marks_.end()) {
        model_->SetMarked(index, false);
    }
    emit commandStateChanged();
    return true;
}

void ErrorListView::ShowRepeatCountOfSelection() {
    const int row = list_->SelectedRow();
    const int index = ErrorIndexAt(row);
    const auto& errors = doc_.Results().AllErrors();
    // Nothing is sent when no row is selected or the check no longer has the error.
    if (row < 0 || index < 0 || index >= static_cast<int>(errors.size())) {
        return;
    }
    emit repeatCountChanged(errors[static_cast<std::size_t>(index)].RepeatCount);
}

bool ErrorListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_) {
        return QWidget::eventFilter(watched, event);
    }
    // The detail opens on the release of an Enter whose press the list saw too: the release
    // of an Enter that closed a message box or the detail window itself arrives here as well.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            enter_pressed_ = true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Losing focus forgets a pressed Enter, so a release after focus returns does not open the
        // detail.
        enter_pressed_ = false;
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!key->isAutoRepeat() && enter_pressed_) {
                    enter_pressed_ = false;
                    if (list_->SelectedRow() >= 0) {
                        OpenDetail(list_->SelectedRow());
                    }
                }
                break;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_End:
            case Qt::Key_Home:
            case Qt::Key_Up:
            case Qt::Key_Down:
                // These keys report the repeat count on release, once the press has moved the
                // selection.
                ShowRepeatCountOfSelection();
                break;
            default:
                break;
        }
    }
    // The event always goes on to the list; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

}  // namespace lorvane::ui
