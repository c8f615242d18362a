#include "ui/results/error_list_model.h"

#include <algorithm>
#include <numeric>

#include "text/normalize.h"
#include <QGuiApplication>
#include <QPalette>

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
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [&](char a, char b) {
                           return upper[static_cast<unsigned char>(a)] ==
                                  static_cast<unsigned char>(b);
                       }) != haystack.end();
}

}  // namespace

ErrorListModel::ErrorListModel(QObject* parent) : SortableListModel(parent) {
    flush_timer_.setSingleShot(true);
    flush_timer_.setInterval(0);
    connect(&flush_timer_, &QTimer::timeout, this, &ErrorListModel::Flush);
}

const ErrorListModel::Row& ErrorListModel::RowAt(int row) const {
    const auto at = static_cast<std::size_t>(row);
    return rows_[filter_.IsActive() ? static_cast<std::size_t>(shown_[at]) : at];
}

int ErrorListModel::StoredCount() const {
    return static_cast<int>(filter_.IsActive() ? shown_.size() : rows_.size());
}

int ErrorListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announced_;
}

int ErrorListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ErrorListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case kErrorNumber:
            return QStringLiteral("# ошибки");
        case kRecordNumber:
            return QStringLiteral("# записи");
        case kFileName:
            return QStringLiteral("Файл");
        case kReason:
            return QStringLiteral("Причина");
        default:
            return {};
    }
}

std::string ErrorListModel::CellText(int row, int column) const {
    const Row& entry = RowAt(row);
    switch (column) {
        case kErrorNumber:
            return std::to_string(entry.display_number);
        case kRecordNumber:
            return std::to_string(entry.number_in_base);
        case kFileName:
            return files_[static_cast<std::size_t>(entry.file_id)];
        case kReason:
            return entry.message;
        default:
            return {};
    }
}

SortableListModel::SortKind ErrorListModel::ColumnSortKind(int column) const {
    return column == kErrorNumber || column == kRecordNumber ? SortKind::kNumber : SortKind::kText;
}

std::int64_t ErrorListModel::TieKey(int row) const {
    // The errors of one record (or file, or reason) keep the order of the check.
    return RowAt(row).display_number;
}

std::int64_t ErrorListModel::NumberKey(int row, int column) const {
    const Row& entry = RowAt(row);
    return column == kErrorNumber ? entry.display_number : entry.number_in_base;
}

void ErrorListModel::Append(int number_in_base, const std::string& file_name,
                            const std::string& message, int error_index, ErrorKind kind) {
    const int number = static_cast<int>(rows_.size()) + 1;
    rows_.push_back({number, number_in_base, FileId(file_name), error_index, kind, message});
    if (IsKnownErrorKind(kind)) {
        ++kind_counts_[Index(kind)];
    }
    if (filter_.IsActive()) {
        if (!Passes(rows_.back())) {
            return;
        }
        shown_.push_back(number - 1);
    }
    if (!flush_timer_.isActive()) {
        flush_timer_.start();
    }
}

void ErrorListModel::Flush() {
    flush_timer_.stop();
    const int stored = StoredCount();
    if (stored == announced_) {
        return;
    }
    beginInsertRows({}, announced_, stored - 1);
    announced_ = stored;
    endInsertRows();
}

void ErrorListModel::Clear() {
    flush_timer_.stop();
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    shown_.clear();
    shown_.shrink_to_fit();
    kind_counts_ = {};
    announced_ = 0;
    files_.clear();
    file_ids_.clear();
    endResetModel();
}

QVariant ErrorListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::ForegroundRole && index.isValid() && !marked_.empty() &&
        marked_.contains(RowAt(index.row()).error_index)) {
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    }
    return SortableListModel::data(index, role);
}

void ErrorListModel::SetMarked(int error_index, bool marked) {
    if (marked ? !marked_.insert(error_index).second : marked_.erase(error_index) == 0) {
        return;
    }
    for (int row = 0; row < announced_; ++row) {
        if (RowAt(row).error_index == error_index) {
            emit dataChanged(index(row, 0), index(row, kColumnCount - 1), {Qt::ForegroundRole});
        }
    }
}

void ErrorListModel::ClearMarks() {
    if (marked_.empty()) {
        return;
    }
    marked_.clear();
    if (announced_ > 0) {
        emit dataChanged(index(0, 0), index(announced_ - 1, kColumnCount - 1),
                         {Qt::ForegroundRole});
    }
}

int ErrorListModel::ErrorIndexAt(int row) const {
    if (row < 0 || row >= StoredCount()) {
        return -1;
    }
    return RowAt(row).error_index;
}

int ErrorListModel::StoredIndexOfRow(int row) const {
    if (row < 0 || row >= StoredCount()) {
        return -1;
    }
    return filter_.IsActive() ? shown_[static_cast<std::size_t>(row)] : row;
}

int ErrorListModel::RowOfStoredIndex(int stored) const {
    if (!filter_.IsActive()) {
        return stored >= 0 && stored < StoredCount() ? stored : -1;
    }
    const auto it = std::lower_bound(shown_.begin(), shown_.end(), stored);
    return it != shown_.end() && *it == stored ? static_cast<int>(it - shown_.begin()) : -1;
}

bool ErrorListModel::Passes(const Row& row) const {
    if (IsKnownErrorKind(row.kind) && !(filter_.kinds >> Index(row.kind) & 1u)) {
        return false;
    }
    if (filter_.text.empty()) {
        return true;
    }
    return ContainsUpper(row.message, filter_.text) ||
           ContainsUpper(files_[static_cast<std::size_t>(row.file_id)], filter_.text) ||
           std::to_string(row.number_in_base).find(filter_.text) != std::string::npos;
}

void ErrorListModel::SetQuickFilter(QuickFilter filter) {
    UpperCase1251(filter.text);
    if (filter == filter_) {
        return;
    }
    // Typing on narrows what is shown already: only those rows need a look.
    const bool narrower = filter_.IsActive() && (filter.kinds & ~filter_.kinds) == 0 &&
                          filter.text.find(filter_.text) != std::string::npos;
    flush_timer_.stop();
    beginResetModel();
    filter_ = std::move(filter);
    if (!filter_.IsActive()) {
        shown_.clear();
        shown_.shrink_to_fit();
    } else if (narrower) {
        std::erase_if(shown_, [&](int stored) {
            return !Passes(rows_[static_cast<std::size_t>(stored)]);
        });
    } else {
        shown_.clear();
        for (std::size_t stored = 0; stored < rows_.size(); ++stored) {
            if (Passes(rows_[stored])) {
                shown_.push_back(static_cast<int>(stored));
            }
        }
    }
    announced_ = StoredCount();
    endResetModel();
}

void ErrorListModel::SortByColumn(int column, bool ascending) {
    if (!filter_.IsActive()) {
        SortableListModel::SortByColumn(column, ascending);
        return;
    }
    // Hidden rows are sorted too, so that the list is in order when the filter is cleared.
    Flush();
    if (column < 0 || column >= kColumnCount || rows_.size() < 2) {
        return;
    }
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The errors of one record (or file, or reason) keep the order of the check.
    auto sort_by = [&](const auto& keys) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (keys[a] != keys[b]) {
                return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
            }
            return rows_[a].display_number < rows_[b].display_number;
        });
    };
    if (ColumnSortKind(column) == SortKind::kNumber) {
        std::vector<std::int64_t> keys(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            keys[i] = column == kErrorNumber ? rows_[i].display_number : rows_[i].number_in_base;
        }
        sort_by(keys);
    } else {
        std::vector<std::string_view> keys(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            keys[i] = column == kFileName ? std::string_view(files_[rows_[i].file_id])
                                          : std::string_view(rows_[i].message);
        }
        // char_traits<char> compares as unsigned bytes: code page 1251 order.
        sort_by(keys);
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> new_stored(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        new_stored[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    const QModelIndexList old_indexes = persistentIndexList();
    std::vector<int> old_stored;
    old_stored.reserve(static_cast<std::size_t>(old_indexes.size()));
    for (const QModelIndex& old_index : old_indexes) {
        old_stored.push_back(StoredIndexOfRow(old_index.row()));
    }
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int from : order) {
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(from)]));
    }
    rows_ = std::move(sorted);
    for (int& stored : shown_) {
        stored = new_stored[static_cast<std::size_t>(stored)];
    }
    std::sort(shown_.begin(), shown_.end());
    QModelIndexList new_indexes;
    new_indexes.reserve(old_indexes.size());
    for (qsizetype i = 0; i < old_indexes.size(); ++i) {
        const int stored = old_stored[static_cast<std::size_t>(i)];
        new_indexes.append(stored < 0 ? QModelIndex()
                                      : index(RowOfStoredIndex(new_stored[stored]),
                                              old_indexes[i].column()));
    }
    changePersistentIndexList(old_indexes, new_indexes);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ErrorListModel::PermuteRows(const std::vector<int>& order) {
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int from : order) {
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(from)]));
    }
    // Rows not yet announced to the view keep their place after the sorted ones.
    for (std::size_t tail = order.size(); tail < rows_.size(); ++tail) {
        sorted.push_back(std::move(rows_[tail]));
    }
    rows_ = std::move(sorted);
}

int ErrorListModel::FileId(const std::string& file_name) {
    const auto [it, inserted] = file_ids_.try_emplace(file_name, static_cast<int>(files_.size()));
    if (inserted) {
        files_.push_back(file_name);
    }
    return it->second;
}

}  // namespace lorvane::ui
