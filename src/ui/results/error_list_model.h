#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <QAbstractTableModel>
#include <QTimer>

#include "base/error_kind.h"

namespace lorvane {
class CheckResults;
}

namespace lorvane::ui {

// The rows of the error list as CheckResults announced them since the last Clear, each a
// position in CheckResults::AllErrors: the texts are read from the check's errors when a cell
// is drawn, so the list holds four bytes per row whatever its reasons. Row r shows error
// number r + 1. Filtering by the quick filter and sorting are ErrorFilterProxy's.
//
// Rows arrive one by one while a check runs; they are announced to the view in batches (on
// the next pass of the event loop, or at Flush) so that a long check does not pay one
// insertion notification per error.
class ErrorListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kErrorNumber, kRecordNumber, kFileName, kReason, kColumnCount };

    ErrorListModel(const CheckResults& results, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Errors marked "Верно" since the check are drawn greyed, so that the list shows at once
    // what the next check will drop.
    QVariant data(const QModelIndex& index, int role) const override;

    // The text of a cell of any row added, announced or not; empty for an error the check no
    // longer has.
    std::string CellText(int row, int column) const;
    // The parts that the quick filter and the sort compare, without building the rest.
    std::int32_t NumberInBase(int row) const;
    ErrorKind Kind(int row) const;
    // The file name of the row's error; a reference into the check's errors.
    const std::string& FileName(int row) const;

    // Appends the error at `error_index` of AllErrors; `kind` is counted in KindCounts.
    void Append(int error_index, ErrorKind kind);
    // Rows added since the last Clear, announced or not.
    int StoredCount() const { return static_cast<int>(errors_.size()); }
    void Flush();
    // Removes every row; marks stay.
    void Clear();

    int ErrorIndexAt(int row) const;
    // Rows of each kind added since the last Clear.
    const std::array<int, kErrorKindCount>& KindCounts() const { return kind_counts_; }

    // Marks outlive a refill by the display filter.
    void SetMarked(int error_index, bool marked);
    bool IsMarked(int error_index) const { return marked_.contains(error_index); }
    void ClearMarks();

private:
    // The error's position in AllErrors when the check still has it, else -1.
    int ValidErrorIndex(int row) const;

    const CheckResults& results_;
    std::vector<int> errors_;
    std::array<int, kErrorKindCount> kind_counts_{};
    int announced_ = 0;
    QTimer flush_timer_;
    std::unordered_set<int> marked_;
};

}  // namespace lorvane::ui
