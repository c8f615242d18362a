/*
 * Gives report tables a sort by column and a text to search, leaving subclasses to supply the
 * cells, each column's key kind and the actual move of rows. SortByColumn reads each row's keys
 * once, computes the new order, then moves the rows and remaps persistent indexes between the
 * layout signals.
 */
#include "ui/list/sortable_list_model.h"

#include <algorithm>
#include <numeric>

#include "text/normalize.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

QVariant SortableListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return ToQt(CellText(index.row(), index.column()));
}

// Example: "  -12abc" gives -12, "+7" gives 7, and a text with no leading digits gives 0. Once the
// value reaches (INT64_MAX - 9) / 10, further digits are ignored.
std::int64_t SortableListModel::NumberValue(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Saturate instead of overflowing on absurdly long digit runs.
        if (value < (INT64_MAX - 9) / 10) {
            value = value * 10 + (text[at] - '0');
        }
    }
    return negative ? -value : value;
}

std::int64_t SortableListModel::NumberKey(int row, int column) const {
    return NumberValue(CellText(row, column));
}

void SortableListModel::SortByColumn(int column, bool ascending) {
    const int count = rowCount();
    if (count < 2 || column < 0 || column >= columnCount()) {
        return;
    }
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Keys are taken once: comparing through CellText would build texts O(n log n) times.
    std::vector<std::int64_t> ties(order.size());
    for (int row = 0; row < count; ++row) {
        ties[row] = TieKey(row);
    }
    // Only the key test follows the direction; the tie test is always ascending, and stable_sort
    // keeps the current order of full ties.
    auto sort_by = [&](const auto& keys) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (keys[a] != keys[b]) {
                return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
            }
            return ties[a] < ties[b];
        });
    };
    if (ColumnSortKind(column) == SortKind::kNumber) {
        std::vector<std::int64_t> keys(order.size());
        for (int row = 0; row < count; ++row) {
            keys[row] = NumberKey(row, column);
        }
        sort_by(keys);
    } else {
        std::vector<std::string> keys(order.size());
        for (int row = 0; row < count; ++row) {
            keys[row] = CellText(row, column);
        }
        // std::string compares char as unsigned: code page 1251 byte order.
        sort_by(keys);
    }

    // Qt expects layoutAboutToBeChanged before persistent indexes are read and remapped, and
    // layoutChanged after the rows have moved.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // new_position inverts order: order {2, 0, 1} gives new_position {1, 2, 0}, so an index on old
    // row 2 moves to row 0.
    std::vector<int> new_position(order.size());
    for (int i = 0; i < count; ++i) {
        new_position[order[i]] = i;
    }
    const QModelIndexList old_indexes = persistentIndexList();
    QModelIndexList new_indexes;
    new_indexes.reserve(old_indexes.size());
    for (const QModelIndex& old_index : old_indexes) {
        new_indexes.append(index(new_position[old_index.row()], old_index.column()));
    }
    PermuteRows(order);
    changePersistentIndexList(old_indexes, new_indexes);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Example: columns 1 and 2 holding ab and note "x" give ' ab note "x" ', then ' ab note x ' after
// the quote rule and ' AB NOTE X ' upper-cased; the outer spaces let a space-padded whole-word
// search match the first and last word.
std::string SortableListModel::SearchText(int row) const {
    std::string text = " ";
    for (int column = 1; column < columnCount(); ++column) {
        text += CellText(row, column);
        text += ' ';
    }
    // A reason that ends in a quoted word loses its quotes, so that a whole-word search finds
    // the word: the quote before the final space, then the first one left.
    if (text.size() > 2 && text[text.size() - 2] == '"') {
        text.erase(text.size() - 2, 1);
        if (const std::size_t quote = text.find('"'); quote != std::string::npos) {
            text.erase(quote, 1);
        }
    }
    UpperCase1251(text);
    return text;
}

}  // namespace lorvane::ui
