#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QSortFilterProxyModel>

#include "ui/list/sortable_rows.h"
#include "ui/results/quick_filter.h"

namespace lorvane::ui {

class ErrorListModel;

// The error list as the window shows it: the rows of ErrorListModel that pass the quick
// filter, in the order of the last sort.
//
// A sort orders by the column's key (numbers by value, texts byte by byte) and the errors
// with equal keys by their number, ascending whichever way the column sorts: the errors of one
// record, file or reason keep the order of the check, and a sort gives the same order whatever
// came before. Rows the quick filter hides are placed by the same order when they come back.
// After the model is cleared the rows come in the check's order again.
class ErrorFilterProxy : public QSortFilterProxyModel, public SortableRows {
    Q_OBJECT
public:
    // `rows` outlives the proxy.
    explicit ErrorFilterProxy(ErrorListModel& rows, QObject* parent = nullptr);

    // Shows only the rows that pass `filter`; every row comes back when it is inactive.
    void SetQuickFilter(QuickFilter filter);
    const QuickFilter& GetQuickFilter() const { return filter_; }
    // Whether the model's row passes the quick filter, shown yet or not.
    bool Passes(int source_row) const;
    // The rows that pass the quick filter, those not yet shown included.
    int PassingCount() const;

    // The position in AllErrors of the error a shown row stands for, or -1.
    int ErrorIndexAt(int row) const;
    // The shown row of a model row, or -1 when hidden.
    int RowOfSourceRow(int source_row) const;
    int SourceRowOf(int row) const;

    // Back to the order of the check, as after a Clear.
    void ResetOrder();

    // SortableRows
    QAbstractItemModel* ItemModel() override { return this; }
    int ColumnCount() const override;
    std::string CellText(int row, int column) const override;
    void SortByColumn(int column, bool ascending) override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The sort key of a model row in the sorted column: the record number, or the rank of the
    // file or reason among those of all rows. A sort compares each row many times, and a
    // reason is made up from the check's error on each read.
    std::int64_t SortKey(int source_row) const;
    void BuildSortKeys() const;
    void DropSortKeys();

    ErrorListModel& rows_;
    QuickFilter filter_;
    mutable std::vector<std::int64_t> sort_keys_;
};

}  // namespace lorvane::ui
