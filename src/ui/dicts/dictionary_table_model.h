#pragma once

// The list of an editing window as a model over the working copy: cells are converted when the
// view asks for them, so a refill of tens of thousands of records costs nothing up front.

#include <functional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

namespace lorvane::ui {

struct ListColumn {
    QString title;
    int width = 0;  // 0: takes the rest of the list's width
    bool right_aligned = false;
};

class DictionaryTableModel : public QAbstractTableModel {
public:
    // The cell's text in code page 1251.
    using CellText = std::function<std::string(int row, int column)>;

    DictionaryTableModel(std::vector<ListColumn> columns, std::function<int()> row_count,
                         CellText cell, QObject* parent);

    // Rows drawn white on blue (the phrase rows of the combinations window).
    void SetHighlighted(std::function<bool(int row)> highlighted) {
        highlighted_ = std::move(highlighted);
    }
    const std::vector<ListColumn>& Columns() const { return columns_; }

    // Everything is read again from the working copy.
    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListColumn> columns_;
    std::function<int()> row_count_;
    CellText cell_;
    std::function<bool(int)> highlighted_;
};

// A "#" column's text: the row counted from 1.
std::string RowNumber(int row);

}  // namespace lorvane::ui
