#pragma once

#include "ui/list/find_list_ctrl.h"

namespace lorvane::ui {

class SortIndicatorHeader;

// Adds sorting by a left click on a column header, with the sorted column marked. The first
// click on a column sorts it ascending, the next one reverses it.
class SortListCtrl : public FindListCtrl {
    Q_OBJECT
public:
    explicit SortListCtrl(QWidget* parent = nullptr);

    SortIndicatorHeader* SortHeader() const { return header_; }
    int SortColumn() const { return sort_column_; }
    bool IsAscending() const { return ascending_; }

    // Header clicks sort only while sorting is enabled.
    void EnableSorting(bool on);
    bool IsSortingEnabled() const { return sorting_enabled_; }
    // Marks column 0 ascending without reordering any row.
    void ResetSortIndicator();
    // What a click on the header of `column` does.
    void SortByColumnClick(int column);

signals:
    void sorted();

private:
    SortIndicatorHeader* header_;
    int sort_column_ = 0;
    bool ascending_ = true;
    bool sorting_enabled_ = true;
};

}  // namespace lorvane::ui
