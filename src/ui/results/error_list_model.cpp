/*
 * Keeps the error list's rows as positions into the check's AllErrors and builds cell texts only
 * when asked. Append stores a position and counts its kind at once, but views learn of rows only
 * when Flush announces the range from announced_ to StoredCount. Flush runs from a zero-interval
 * single-shot timer or by a direct call. rowCount reports announced rows only, while CellText,
 * ErrorIndexAt and the per-part readers take any stored row. Marks live apart from the rows, so
 * Clear leaves them, and they change only the foreground colour.
 */
#include "ui/results/error_list_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "check/check_results.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

ErrorListModel::ErrorListModel(const CheckResults& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {
    // Single-shot at zero interval, the timer fires on the next pass of the event loop, so the
    // rows appended before control returns are announced in one insertion.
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

QVariant ErrorListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQt(CellText(index.row(), index.column()));
    }
    // Testing for emptiness first skips the hash lookup for every painted cell while nothing is
    // marked.
    if (role == Qt::ForegroundRole && !marked_.empty() &&
        marked_.contains(ErrorIndexAt(index.row()))) {
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    }
    return {};
}

int ErrorListModel::ValidErrorIndex(int row) const {
    const int error = ErrorIndexAt(row);
    // Bounds the stored position by the check's current count, so a row whose error is gone reads
    // as empty instead of indexing past the list.
    return error >= 0 && error < results_.TotalCount() ? error : -1;
}

std::string ErrorListModel::CellText(int row, int column) const {
    if (column == kErrorNumber) {
        // Row 0 shows 1; the number needs only a stored row, not a valid error.
        return row >= 0 && row < StoredCount() ? std::to_string(row + 1) : std::string();
    }
    const int error = ValidErrorIndex(row);
    if (error < 0) {
        return {};
    }
    const ErrorList& errors = results_.AllErrors();
    const auto at = static_cast<std::size_t>(error);
    switch (column) {
        case kRecordNumber:
            return std::to_string(errors.NumberInBase(at));
        case kFileName:
            return errors.FileName(at);
        case kReason:
            return errors.Message(at);
        default:
            return {};
    }
}

std::int32_t ErrorListModel::NumberInBase(int row) const {
    const int error = ValidErrorIndex(row);
    return error < 0 ? 0 : results_.AllErrors().NumberInBase(static_cast<std::size_t>(error));
}

ErrorKind ErrorListModel::Kind(int row) const {
    const int error = ValidErrorIndex(row);
    return error < 0 ? ErrorKind{-1} : results_.AllErrors().Kind(static_cast<std::size_t>(error));
}

const std::string& ErrorListModel::FileName(int row) const {
    // The static empty string lets rows without a valid error still return a reference.
    static const std::string kNone;
    const int error = ValidErrorIndex(row);
    return error < 0 ? kNone : results_.AllErrors().FileName(static_cast<std::size_t>(error));
}

void ErrorListModel::Append(int error_index, ErrorKind kind) {
    errors_.push_back(error_index);
    if (IsKnownErrorKind(kind)) {
        ++kind_counts_[Index(kind)];
    }
    if (!flush_timer_.isActive()) {
        flush_timer_.start();
    }
}

void ErrorListModel::Flush() {
    // Stopping the timer means a direct call replaces the scheduled one rather than running again
    // after it.
    flush_timer_.stop();
    const int stored = StoredCount();
    if (stored == announced_) {
        return;
    }
    // Example: with announced_ at 10 and 25 rows stored, rows 10 to 24 are announced and
    // announced_ becomes 25.
    beginInsertRows({}, announced_, stored - 1);
    announced_ = stored;
    endInsertRows();
}

void ErrorListModel::Clear() {
    flush_timer_.stop();
    // The timer is stopped first so that no insertion of the cleared rows follows the reset.
    beginResetModel();
    errors_.clear();
    errors_.shrink_to_fit();
    kind_counts_ = {};
    announced_ = 0;
    endResetModel();
}

int ErrorListModel::ErrorIndexAt(int row) const {
    if (row < 0 || row >= StoredCount()) {
        return -1;
    }
    return errors_[static_cast<std::size_t>(row)];
}

void ErrorListModel::SetMarked(int error_index, bool marked) {
    // Returns early when the mark already has the wanted state: insert added nothing new, or erase
    // removed nothing.
    if (marked ? !marked_.insert(error_index).second : marked_.erase(error_index) == 0) {
        return;
    }
    // Only announced rows are scanned, since views know no others, and every row holding the error
    // is repainted.
    for (int row = 0; row < announced_; ++row) {
        if (errors_[static_cast<std::size_t>(row)] == error_index) {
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

}  // namespace lorvane::ui
