#pragma once

#include <QTableView>

namespace lorvane::ui {

class SortableRows;

// A report list: whole-row single selection that stays visible without focus, fixed row
// height (so that very long lists scroll without measuring rows), and a tip with the whole
// text of a cell that is cut.
class TitleTipListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit TitleTipListCtrl(QWidget* parent = nullptr);

    // Shows the model of `rows`, which outlives the list.
    void SetRows(SortableRows* rows);
    SortableRows* Rows() const { return rows_; }

    // The first selected row, or -1.
    int SelectedRow() const;
    // Selects and focuses the row and scrolls it into view.
    void SelectRow(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    // Home and End go to the first and last row, as in a list, not along the row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    SortableRows* rows_ = nullptr;
};

}  // namespace lorvane::ui
