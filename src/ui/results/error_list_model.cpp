#include "ui/results/error_list_model.h"

#include <QGuiApplication>
#include <QPalette>

namespace lorvane::ui {

ErrorListModel::ErrorListModel(QObject* parent) : SortableListModel(parent) {
    flush_timer_.setSingleShot(true);
    flush_timer_.setInterval(0);
    connect(&flush_timer_, &QTimer::timeout, this, &ErrorListModel::Flush);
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
    const Row& entry = rows_[static_cast<std::size_t>(row)];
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

std::int64_t ErrorListModel::NumberKey(int row, int column) const {
    const Row& entry = rows_[static_cast<std::size_t>(row)];
    return column == kErrorNumber ? entry.display_number : entry.number_in_base;
}

void ErrorListModel::Append(int number_in_base, const std::string& file_name,
                            const std::string& message, int error_index) {
    const int number = static_cast<int>(rows_.size()) + 1;
    rows_.push_back({number, number_in_base, FileId(file_name), error_index, message});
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
    announced_ = 0;
    files_.clear();
    file_ids_.clear();
    endResetModel();
}

QVariant ErrorListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::ForegroundRole && index.isValid() && !marked_.empty() &&
        marked_.contains(rows_[static_cast<std::size_t>(index.row())].error_index)) {
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    }
    return SortableListModel::data(index, role);
}

void ErrorListModel::SetMarked(int error_index, bool marked) {
    if (marked ? !marked_.insert(error_index).second : marked_.erase(error_index) == 0) {
        return;
    }
    for (int row = 0; row < announced_; ++row) {
        if (rows_[static_cast<std::size_t>(row)].error_index == error_index) {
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
    return rows_[static_cast<std::size_t>(row)].error_index;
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
