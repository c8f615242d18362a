#pragma once

// The records of a dictionary in its text form, as an editable table: a row per record, a column
// per field. Rows may differ in length (aliases, date ranges); the table is as wide as the
// longest row, the titles or what the user asked for, and cells past a row's end read empty.

#include <cstddef>
#include <vector>

#include <QAbstractTableModel>

#include "dict/dictionary_kinds.h"
#include "dict/text_rows.h"

namespace lorvane::ui {

class RecordTableModel : public QAbstractTableModel {
public:
    RecordTableModel(const DictionaryKind& kind, std::vector<TextRow> rows, QObject* parent);

    const std::vector<TextRow>& Rows() const { return rows_; }
    // Replaces every row (a loaded file).
    void SetRows(std::vector<TextRow> rows);
    // An empty row at `row`; returns its position.
    int InsertRow(int row);
    // Removes the rows, given in any order.
    void RemoveRows(std::vector<int> rows);
    // One more column at the end, for a longer row.
    void AddColumn();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int WidestRow() const;

    const DictionaryKind& kind_;
    std::vector<TextRow> rows_;
    int columns_ = 1;
};

}  // namespace lorvane::ui
