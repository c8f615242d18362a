#pragma once

// The report list of the statistics pages: whole-row selection, grid lines, read-only cells that
// show their whole text in a tip when it is cut, and optionally sorting by a header click.

#include <vector>

#include <QStringList>
#include <QTableWidget>

namespace lorvane::ui {

enum class SortKey { kNumber, kText };

struct StatsColumn {
    QString header;
    int width = 100;
    SortKey key = SortKey::kText;
};

class StatsList : public QTableWidget {
    Q_OBJECT
public:
    StatsList(const std::vector<StatsColumn>& columns, bool sortable, QWidget* parent = nullptr);

    // Sets a cell, creating the row when `row` is the row count. Numbers are right-aligned.
    void SetCell(int row, int column, const QString& text);
    // A file path, shortened in its middle when it does not fit: the names of files checked
    // together share their folder and differ at the end.
    void SetPathCell(int row, int column, const QString& path);
    // The sum of the columns' widths before the list shares out extra width.
    int ColumnsWidth() const;

    // A click on the header of `column`: ascending for a new column, the other direction for
    // the sorted one. Does nothing when the list is not sortable.
    void SortBy(int column);
    // Marks the header without reordering a row.
    void MarkSorted(int column, Qt::SortOrder order);
    int SortedColumn() const { return sorted_column_; }
    Qt::SortOrder SortDirection() const { return sort_order_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Text columns share the width beyond their own in proportion to it; number columns keep
    // theirs.
    void FitColumns();

    std::vector<SortKey> keys_;
    std::vector<int> widths_;
    bool sortable_;
    int sorted_column_ = 0;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

// The integer at the start of a cell text as the number sort reads it: blanks, an optional
// sign, then decimal digits; 0 when there are none ("+3" is 3).
long long NumberSortKey(const QString& text);
// last − previous, with "+" before a positive value: "+3", "0", "-2".
QString ChangeText(long long last, long long previous);

}  // namespace lorvane::ui
