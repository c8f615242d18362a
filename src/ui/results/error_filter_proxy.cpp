#include "ui/results/error_filter_proxy.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/normalize.h"
#include "ui/results/error_list_model.h"

namespace lorvane::ui {

namespace {

// The letter mapping of the find, as a table: the quick filter runs it over every row on
// every key press.
const std::array<unsigned char, 256>& UpperTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::string all(256, '\0');
        for (int c = 0; c < 256; ++c) {
            all[static_cast<std::size_t>(c)] = static_cast<char>(c);
        }
        UpperCase1251(all);
        std::array<unsigned char, 256> upper{};
        for (int c = 0; c < 256; ++c) {
            upper[static_cast<std::size_t>(c)] = static_cast<unsigned char>(all[c]);
        }
        return upper;
    }();
    return table;
}

// Whether `haystack` contains `needle` (already upper-cased) in any letter case.
bool ContainsUpper(std::string_view haystack, std::string_view needle) {
    const auto& upper = UpperTable();
    return std::search(
               haystack.begin(), haystack.end(), needle.begin(), needle.end(), [&](char a, char b) {
                   return upper[static_cast<unsigned char>(a)] == static_cast<unsigned char>(b);
               }) != haystack.end();
}

}  // namespace

ErrorFilterProxy::ErrorFilterProxy(ErrorListModel& rows, QObject* parent)
    : QSortFilterProxyModel(parent), rows_(rows) {
    setSourceModel(&rows_);
    // Connected after the proxy's own handling of the reset.
    connect(&rows_, &QAbstractItemModel::modelReset, this, &ErrorFilterProxy::ResetOrder);
}

void ErrorFilterProxy::ResetOrder() {
    reason_keys_.clear();
    reason_keys_.shrink_to_fit();
    sort(-1, Qt::AscendingOrder);
}

bool ErrorFilterProxy::Passes(int source_row) const {
    const std::int32_t kind = rows_.Kind(source_row);
    if (kind >= 0 && kind < kErrorKindCount && !(filter_.kinds >> kind & 1u)) {
        return false;
    }
    if (filter_.text.empty()) {
        return true;
    }
    // The reason last: it is made up on each read.
    return std::to_string(rows_.NumberInBase(source_row)).find(filter_.text) != std::string::npos ||
           ContainsUpper(rows_.FileName(source_row), filter_.text) ||
           ContainsUpper(rows_.CellText(source_row, ErrorListModel::kReason), filter_.text);
}

bool ErrorFilterProxy::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    return !source_parent.isValid() && (!filter_.IsActive() || Passes(source_row));
}

int ErrorFilterProxy::PassingCount() const {
    if (!filter_.IsActive()) {
        return rows_.StoredCount();
    }
    int count = rowCount();
    for (int source_row = rows_.rowCount(); source_row < rows_.StoredCount(); ++source_row) {
        count += Passes(source_row) ? 1 : 0;
    }
    return count;
}

void ErrorFilterProxy::SetQuickFilter(QuickFilter filter) {
    UpperCase1251(filter.text);
    if (filter == filter_) {
        return;
    }
    // Rows not yet shown are taken in by the filter as they are.
    rows_.Flush();
    filter_ = std::move(filter);
    invalidateFilter();
}

int ErrorFilterProxy::SourceRowOf(int row) const {
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    return mapToSource(index(row, 0)).row();
}

int ErrorFilterProxy::RowOfSourceRow(int source_row) const {
    if (source_row < 0 || source_row >= rows_.rowCount()) {
        return -1;
    }
    const QModelIndex shown = mapFromSource(rows_.index(source_row, 0));
    return shown.isValid() ? shown.row() : -1;
}

int ErrorFilterProxy::ErrorIndexAt(int row) const {
    return rows_.ErrorIndexAt(SourceRowOf(row));
}

int ErrorFilterProxy::ColumnCount() const {
    return ErrorListModel::kColumnCount;
}

std::string ErrorFilterProxy::CellText(int row, int column) const {
    const int source_row = SourceRowOf(row);
    return source_row < 0 ? std::string() : rows_.CellText(source_row, column);
}

void ErrorFilterProxy::SortByColumn(int column, bool ascending) {
    if (column < 0 || column >= ErrorListModel::kColumnCount) {
        return;
    }
    rows_.Flush();
    if (column != ErrorListModel::kReason) {
        reason_keys_.clear();
        reason_keys_.shrink_to_fit();
    }
    sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

const std::string& ErrorFilterProxy::ReasonKey(int source_row) const {
    const auto at = static_cast<std::size_t>(source_row);
    if (at >= reason_keys_.size()) {
        const auto stored = static_cast<std::size_t>(std::max(rows_.StoredCount(), source_row + 1));
        reason_keys_.reserve(stored);
        for (std::size_t row = reason_keys_.size(); row < stored; ++row) {
            reason_keys_.push_back(rows_.CellText(static_cast<int>(row), ErrorListModel::kReason));
        }
    }
    return reason_keys_[at];
}

bool ErrorFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row();
    const int b = right.row();
    switch (left.column()) {
        case ErrorListModel::kErrorNumber:
            // The number is the row's place in the check: no two are equal.
            return a < b;
        case ErrorListModel::kRecordNumber: {
            const std::int32_t key_a = rows_.NumberInBase(a);
            const std::int32_t key_b = rows_.NumberInBase(b);
            if (key_a != key_b) {
                return key_a < key_b;
            }
            break;
        }
        case ErrorListModel::kFileName:
        case ErrorListModel::kReason: {
            // char_traits<char> compares as unsigned bytes: code page 1251 order.
            const int order = left.column() == ErrorListModel::kFileName
                                  ? rows_.FileName(a).compare(rows_.FileName(b))
                                  : ReasonKey(a).compare(ReasonKey(b));
            if (order != 0) {
                return order < 0;
            }
            break;
        }
        default:
            break;
    }
    // Equal keys keep the check's order either way: a descending sort asks with the rows
    // swapped.
    return sortOrder() == Qt::AscendingOrder ? a < b : b < a;
}

}  // namespace lorvane::ui
