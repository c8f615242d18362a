/*
 * Holds a dictionary's records as rows of text fields for a Qt table view, so that cells can be
 * read and edited in place. Rows and columns are added or removed inside the model's begin/end
 * notifications. The column count in columns_ is recomputed from the kind's titles and the widest
 * row on construction and in SetRows; otherwise it only grows, through AddColumn.
 */
#include "ui/dicts/record_table_model.h"

#include <algorithm>
#include <string>

#include "ui/qt_text.h"

namespace lorvane::ui {

RecordTableModel::RecordTableModel(const DictionaryKind& kind, std::vector<TextRow> rows,
                                   QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), rows_(std::move(rows)) {
    columns_ = WidestRow();
}

int RecordTableModel::WidestRow() const {
    // There is always at least one column, even for a kind without titles and no rows; for
    // example, three titles and a five-field row give five columns.
    std::size_t widest = std::max<std::size_t>(kind_.field_titles.size(), 1);
    for (const TextRow& row : rows_) {
        widest = std::max(widest, row.size());
    }
    return static_cast<int>(widest);
}

void RecordTableModel::SetRows(std::vector<TextRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    columns_ = WidestRow();
    endResetModel();
}

int RecordTableModel::InsertRow(int row) {
    // Out-of-range positions are clamped, so -1 inserts at the top and any position past the end
    // appends.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, TextRow{});
    endInsertRows();
    return row;
}

void RecordTableModel::RemoveRows(std::vector<int> rows) {
    // Sorting and dropping duplicates lets callers pass the row of every selected cell. Erasing
    // from the last row up keeps the remaining indices valid, and out-of-range rows are skipped.
    // Each row gets its own begin/end pair because the rows need not be next to each other.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row >= 0 && *row < rowCount()) {
            beginRemoveRows({}, *row, *row);
            rows_.erase(rows_.begin() + *row);
            endRemoveRows();
        }
    }
}

void RecordTableModel::AddColumn() {
    // Only the count grows; no row is padded here. setData lengthens a row when a cell past its
    // end is written.
    beginInsertColumns({}, columns_, columns_);
    ++columns_;
    endInsertColumns();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return ToQt(FieldAt(rows_[static_cast<std::size_t>(index.row())],
                        static_cast<std::size_t>(index.column())));
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    TextRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    std::string text = FromQt(value.toString());
    // Writing the text a cell already reads returns false and emits nothing, so an edit that
    // changed nothing is not reported as a change.
    if (text == FieldAt(row, column)) {
        return false;
    }
    if (column >= row.size()) {
        // A cell past the row's end first pads the row with empty fields up to that cell.
        row.resize(column + 1);
    }
    row[column] = std::move(text);
    // A row ends at its last filled field, as a spreadsheet saves it: an emptied alias or date
    // at the end must not leave a group of empty fields behind.
    while (!row.empty() && row.back().empty()) {
        row.pop_back();
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1 in the vertical header.
        return section + 1;
    }
    const std::string_view title = FieldTitle(kind_, static_cast<std::size_t>(section));
    // A column without a title is headed by its 1-based number; for example, an untitled fourth
    // column shows 4.
    return title.empty() ? QString::number(section + 1) : ToQt(title);
}

}  // namespace lorvane::ui
