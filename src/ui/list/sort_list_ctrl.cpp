/*
 * Sorts the list's rows when a header section is clicked and keeps the header's triangle in step
 * with the current column and direction, which start as column 0 ascending.
 */
#include "ui/list/sort_list_ctrl.h"

#include <QApplication>

#include "ui/list/sort_indicator_header.h"
#include "ui/list/sortable_rows.h"

namespace lorvane::ui {

SortListCtrl::SortListCtrl(QWidget* parent)
    : FindListCtrl(parent), header_(new SortIndicatorHeader) {
    setHorizontalHeader(header_);
    header_->SetSortMark(sort_column_, ascending_);
    connect(header_, &QHeaderView::sectionClicked, this, &SortListCtrl::SortByColumnClick);
}

void SortListCtrl::EnableSorting(bool on) {
    sorting_enabled_ = on;
    header_->setSectionsClickable(on);
}

void SortListCtrl::ResetSortIndicator() {
    sort_column_ = 0;
    ascending_ = true;
    header_->SetSortMark(sort_column_, ascending_);
}

void SortListCtrl::SortByColumnClick(int column) {
    SortableRows* rows = Rows();
    if (!sorting_enabled_ || !rows || column < 0) {
        return;
    }
    // Clicking the sorted column again reverses it, another column starts ascending; e.g. column 2
    // ascending clicked again becomes descending, then a click on column 3 gives column 3
    // ascending.
    ascending_ = column == sort_column_ ? !ascending_ : true;
    sort_column_ = column;
    header_->SetSortMark(sort_column_, ascending_);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    rows->SortByColumn(column, ascending_);
    // After the sort the selected row is made current without changing the selection and scrolled
    // into view.
    const int selected = SelectedRow();
    if (selected >= 0) {
        selectionModel()->setCurrentIndex(model()->index(selected, 0),
                                          QItemSelectionModel::NoUpdate);
        scrollTo(model()->index(selected, 0));
    }
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    emit sorted();
}

}  // namespace lorvane::ui
