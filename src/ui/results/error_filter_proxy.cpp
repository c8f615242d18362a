#include "ui/results/error_filter_proxy.h"

#include <algorithm>
#include <array>
#include <numeric>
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
    DropSortKeys();
    sort(-1, Qt::AscendingOrder);
}

void ErrorFilterProxy::DropSortKeys() {
    sort_keys_.clear();
    sort_keys_.shrink_to_fit();
}

bool ErrorFilterProxy::Passes(int source_row) const {
    const ErrorKind kind = rows_.Kind(source_row);
    if (IsKnownErrorKind(kind) && !(filter_.kinds >> Index(kind) & 1u)) {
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
    // Filtered and sorted anew in one go: invalidateFilter removes and inserts the changed
    // rows range by range, each time remapping the whole list, which takes minutes when every
    // other row of a long list goes.
    invalidate();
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
    if (column != sortColumn()) {
        DropSortKeys();
    }
    sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ErrorFilterProxy::BuildSortKeys() const {
    const int column = sortColumn();
    const auto count = static_cast<std::size_t>(rows_.StoredCount());
    sort_keys_.assign(count, 0);
    if (column == ErrorListModel::kRecordNumber) {
        for (std::size_t row = 0; row < count; ++row) {
            sort_keys_[row] = rows_.NumberInBase(static_cast<int>(row));
        }
        return;
    }
    if (column != ErrorListModel::kFileName && column != ErrorListModel::kReason) {
        return;
    }
    std::vector<std::string> texts(count);
    for (std::size_t row = 0; row < count; ++row) {
        texts[row] = rows_.CellText(static_cast<int>(row), column);
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // char_traits<char> compares as unsigned bytes: code page 1251 order.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && texts[order[i]] != texts[order[i - 1]]) {
            ++rank;
        }
        sort_keys_[order[i]] = rank;
    }
}

std::int64_t ErrorFilterProxy::SortKey(int source_row) const {
    const auto at = static_cast<std::size_t>(source_row);
    // Rows that arrived since the keys were taken rank anew with the others.
    if (at >= sort_keys_.size()) {
        BuildSortKeys();
    }
    return at < sort_keys_.size() ? sort_keys_[at] : 0;
}

bool ErrorFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row();
    const int b = right.row();
    switch (left.column()) {
        case ErrorListModel::kErrorNumber:
            // The number is the row's place in the check: no two are equal.
            return a < b;
        case ErrorListModel::kRecordNumber:
        case ErrorListModel::kFileName:
        case ErrorListModel::kReason: {
            const std::int64_t key_a = SortKey(a);
            const std::int64_t key_b = SortKey(b);
            if (key_a != key_b) {
                return key_a < key_b;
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
