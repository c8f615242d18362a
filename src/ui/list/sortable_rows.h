#pragma once

// What a report list asks of the rows it shows beyond a Qt model: the code page 1251 text of a
// cell, for the find, and a reordering of the rows by a column. The texts are converted only
// for display.

#include <string>

class QAbstractItemModel;

namespace lorvane::ui {

class SortableRows {
public:
    virtual ~SortableRows() = default;

    // The model the list shows; rows and columns below are its own.
    virtual QAbstractItemModel* ItemModel() = 0;
    virtual int ColumnCount() const = 0;
    virtual std::string CellText(int row, int column) const = 0;

    // Reorders the rows by the key of `column`: numbers by their integer value, texts byte by
    // byte as unsigned values. Selection and other persistent indexes follow their rows.
    virtual void SortByColumn(int column, bool ascending) = 0;

    // The text a find runs over: a space, then every cell from column 1 on followed by a space,
    // with the quote rule applied and upper-cased.
    std::string SearchText(int row) const;
};

}  // namespace lorvane::ui
