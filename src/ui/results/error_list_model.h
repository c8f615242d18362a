#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QTimer>

#include "base/error_kind.h"
#include "ui/list/sortable_list_model.h"

namespace lorvane::ui {

// A narrowing of the list on top of the display filter: the rows of the chosen error kinds
// whose record number, file or reason contain a text, in any letter case.
struct QuickFilter {
    static constexpr std::uint32_t kAllKinds = (1u << kErrorKindCount) - 1;

    // Bit k lets errors of kind k through; kinds outside 0 to 11 always pass.
    std::uint32_t kinds = kAllKinds;
    // Code page 1251; matched upper-cased.
    std::string text;

    bool IsActive() const { return kinds != kAllKinds || !text.empty(); }
    friend bool operator==(const QuickFilter&, const QuickFilter&) = default;
};

// The rows of the error list: display number, database number, file name and reason, plus the
// position of the error in CheckResults::AllErrors. File names are pooled, since a check lists
// many errors per file.
//
// Rows arrive one by one while a check runs; they are announced to the view in batches (on
// the next pass of the event loop, or at Flush) so that a long check does not pay one
// insertion notification per error.
class ErrorListModel : public SortableListModel {
    Q_OBJECT
public:
    enum Column { kErrorNumber, kRecordNumber, kFileName, kReason, kColumnCount };

    explicit ErrorListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    std::string CellText(int row, int column) const override;
    SortKind ColumnSortKind(int column) const override;

    // Appends a row numbered one past the rows added since the last Clear; it is shown only
    // when it passes the quick filter.
    void Append(int number_in_base, const std::string& file_name, const std::string& message,
                int error_index, ErrorKind kind = ErrorKind{-1});
    // Rows added so far that the list shows, announced or not.
    int StoredCount() const;
    void Flush();
    // Removes every row; the quick filter stays.
    void Clear();

    int ErrorIndexAt(int row) const;

    // Shows only the rows that pass `filter`; every row comes back when it is inactive.
    void SetQuickFilter(QuickFilter filter);
    const QuickFilter& GetQuickFilter() const { return filter_; }
    // Rows of each kind added since the last Clear, shown or hidden by the quick filter.
    const std::array<int, kErrorKindCount>& KindCounts() const { return kind_counts_; }
    // Rows added since the last Clear, shown or hidden by the quick filter.
    int AllRowCount() const { return static_cast<int>(rows_.size()); }
    // The stable identity of a row across filter changes and its row after one (-1 when
    // the row is hidden).
    int StoredIndexOfRow(int row) const;
    int RowOfStoredIndex(int stored) const;

    void SortByColumn(int column, bool ascending) override;
    // Errors marked "Верно" since the check are drawn greyed, so that the list shows at once
    // what the next check will drop. Marks outlive a refill by the display filter.
    QVariant data(const QModelIndex& index, int role) const override;
    void SetMarked(int error_index, bool marked);
    bool IsMarked(int error_index) const { return marked_.contains(error_index); }
    void ClearMarks();

protected:
    void PermuteRows(const std::vector<int>& order) override;
    std::int64_t NumberKey(int row, int column) const override;
    std::int64_t TieKey(int row) const override;

private:
    struct Row {
        int display_number;
        int number_in_base;
        int file_id;
        int error_index;
        ErrorKind kind;
        std::string message;
    };

    int FileId(const std::string& file_name);
    bool Passes(const Row& row) const;
    const Row& RowAt(int row) const;

    // Every row added, in the list's order; while the quick filter is active `shown_` holds
    // the positions in `rows_` of the rows the list shows, ascending.
    std::vector<Row> rows_;
    std::vector<int> shown_;
    QuickFilter filter_;
    std::array<int, kErrorKindCount> kind_counts_{};
    int announced_ = 0;
    std::vector<std::string> files_;
    std::unordered_map<std::string, int> file_ids_;
    QTimer flush_timer_;
    std::unordered_set<int> marked_;
};

}  // namespace lorvane::ui
