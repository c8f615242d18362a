/*
 * Serves the rows of an editing window's list to a Qt view by calling back into the owner: the row
 * count and each cell's text come from the two functions given at construction, so nothing is
 * cached and Reset only tells attached views to ask again. Cell texts are converted with ToQt on
 * each request, alignment follows the column's flag, and an optional highlight predicate paints
 * whole rows white on blue.
 */
#include "ui/dicts/dictionary_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/qt_text.h"

namespace lorvane::ui {

DictionaryTableModel::DictionaryTableModel(std::vector<ListColumn> columns,
                                           std::function<int()> row_count, CellText cell,
                                           QObject* parent)
    : QAbstractTableModel(parent),
      columns_(std::move(columns)),
      row_count_(std::move(row_count)),
      cell_(std::move(cell)) {}

// Begin and end with nothing between them: the data live in the working copy, so the model only
// makes attached views drop their cached rows and counts. Call it after the copy has changed.
void DictionaryTableModel::Reset() {
    beginResetModel();
    endResetModel();
}

int DictionaryTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so any valid parent gets 0 and only the top level asks the
    // callback.
    return parent.isValid() ? 0 : row_count_();
}

int DictionaryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DictionaryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return ToQt(cell_(index.row(), index.column()));
        case Qt::TextAlignmentRole:
            // The view only asks for columns below columnCount, so indexing columns_ stays in
            // range.
            return columns_[static_cast<std::size_t>(index.column())].right_aligned
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // Background and foreground both ask the same predicate, so a highlighted row gets the
            // blue fill and the white text together; without a predicate both roles fall back to
            // the view's defaults.
            if (highlighted_ && highlighted_(index.row())) {
                return QBrush(QColor(Qt::blue));
            }
            return {};
        case Qt::ForegroundRole:
            if (highlighted_ && highlighted_(index.row())) {
                return QBrush(QColor(Qt::white));
            }
            return {};
        default:
            return {};
    }
}

QVariant DictionaryTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    // Only horizontal display titles are given; the vertical header and any section outside the
    // columns get an empty value.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return columns_[static_cast<std::size_t>(section)].title;
}

// Row 0 reads "1" and row 41 reads "42".
std::string RowNumber(int row) {
    return std::to_string(row + 1);
}

}  // namespace lorvane::ui
