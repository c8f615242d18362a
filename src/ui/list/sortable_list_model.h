#pragma once

// A report-style table whose rows can be reordered by a column key and searched as text. Cells
// are code page 1251 texts; the model converts them only for display.

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractTableModel>

namespace lorvane::ui {

class SortableListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class SortKind { kNumber, kText };

    using QAbstractTableModel::QAbstractTableModel;

    virtual std::string CellText(int row, int column) const = 0;
    virtual SortKind ColumnSortKind(int column) const = 0;

    QVariant data(const QModelIndex& index, int role) const override;

    // Reorders all rows by the key of `column`: numbers by their integer value, texts byte by
    // byte as unsigned values. Selection and other persistent indexes follow their rows.
    virtual void SortByColumn(int column, bool ascending);

    // The text a find runs over: a space, then every cell from column 1 on followed by a space,
    // with the quote rule applied and upper-cased.
    std::string SearchText(int row) const;

    // The integer value of a number cell: digits after optional blanks and a sign, 0 for none.
    static std::int64_t NumberValue(const std::string& text);

protected:
    // `order[i]` is the row that moves to position i.
    virtual void PermuteRows(const std::vector<int>& order) = 0;
    // Number columns may answer without building the text; the default parses CellText.
    virtual std::int64_t NumberKey(int row, int column) const;
    // The order of rows with equal keys, ascending whichever way the column sorts; rows with
    // equal ties too keep their current order. The default keeps the current order.
    virtual std::int64_t TieKey(int /*row*/) const { return 0; }
};

}  // namespace lorvane::ui
