#pragma once

#include <vector>

#include <QList>
#include <QWidget>

#include "ui/results/error_rows.h"
#include "ui/results/quick_filter.h"

class QAction;

namespace lorvane {
class CheckWorkspace;
struct ErrorEntry;
}  // namespace lorvane

namespace lorvane::ui {

class ErrorFilterProxy;
class ErrorListModel;
class FileChoosers;
class SortListCtrl;

// The main window's client: the list of the displayed errors of the current check. Its rows
// are positions in AllErrors (ErrorListModel), shown through the quick filter and the sort
// (ErrorFilterProxy); the texts stay with the check's errors.
class ErrorListView : public QWidget, public ErrorRows {
    Q_OBJECT
public:
    ErrorListView(CheckWorkspace& doc, FileChoosers& choosers, QWidget* parent = nullptr);
    ~ErrorListView() override;

    // What CheckResults and the check run tell the list.
    void AddErrorRow(const ErrorEntry& entry, int index);
    void ClearRows();
    void RememberSelection(bool keep);
    void ResetSortIndicator();
    void EnableSorting(bool on);
    // Shows rows that were added but not yet handed to the list.
    void FlushRows();

    // Around a refill of the list by a filter change: the error of the selected row (or -1),
    // and afterwards its row selected and in view, or the top of the list when it is gone.
    int SelectedErrorIndex() const;
    void ShowErrorOrTop(int error_index);

    // The widths of the first three columns, kept in the window state across starts.
    void SaveColumnWidths() const;

    // ErrorRows
    int RowCount() const override;
    int ErrorIndexAt(int row) const override;
    void SelectRow(int row) override;

    // Narrows the rows to those that pass `filter`, keeping the selected row when it stays.
    void SetQuickFilter(const QuickFilter& filter);
    bool HasQuickFilter() const;
    // The rows the quick filter lets through, those not yet shown included; -1 while it is off.
    int QuickFilteredCount() const;

    // Commands of the view.
    void OnFind();
    void OnFindNext();
    void OnSaveReport();
    bool HasRows() const { return RowCount() > 0; }
    bool HasFindText() const;

    // Opens the error detail window on the row.
    void OpenDetail(int row);
    // The detail window is not opened while a check runs: it would change the correct records
    // under the running comparison.
    void SetDetailAllowed(bool allowed) { detail_allowed_ = allowed; }
    void SetDictionaryActions(QList<QAction*> actions) { dictionary_actions_ = std::move(actions); }

    // Takes back the last error marked "Верно" since the check: its correct record goes and
    // its row is drawn as before. False when nothing is left to take back.
    bool UndoLastMark();
    bool CanUndoMark() const { return !marks_.empty(); }

    SortListCtrl* List() const { return list_; }
    // The rows as the list shows them.
    ErrorFilterProxy* Model() const { return proxy_; }
    // Every row of the check's display, whatever the quick filter hides, in the check's order.
    ErrorListModel* AllRows() const { return model_; }

signals:
    // The rows went from none to some or back, or the find text changed.
    void commandStateChanged();
    // The repeat count of the selected row's error, on a click or a move through the list.
    void repeatCountChanged(int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRepeatCountOfSelection();
    void RestoreColumnWidths();

    CheckWorkspace& doc_;
    FileChoosers& choosers_;
    ErrorListModel* model_;
    ErrorFilterProxy* proxy_;
    SortListCtrl* list_;
    int pending_selection_ = -1;
    // Rows passing the quick filter since the last clear, counted while a selection waits.
    int pending_passed_ = 0;
    bool had_rows_ = false;
    bool detail_allowed_ = true;
    bool enter_pressed_ = false;
    QList<QAction*> dictionary_actions_;
    // Positions in AllErrors of the errors marked since the check, in marking order.
    std::vector<int> marks_;
};

}  // namespace lorvane::ui
