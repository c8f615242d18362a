#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QTimer>

#include "ui/list/sortable_list_model.h"

namespace lorvane::ui {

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

    // Appends a row numbered one past the rows added since the last Clear.
    void Append(int number_in_base, const std::string& file_name, const std::string& message,
                int error_index);
    // Rows added so far, announced or not.
    int StoredCount() const { return static_cast<int>(rows_.size()); }
    void Flush();
    void Clear();

    int ErrorIndexAt(int row) const;

    // Errors marked "Верно" since the check are drawn greyed, so that the list shows at once
    // what the next check will drop. Marks outlive a refill by the display filter.
    QVariant data(const QModelIndex& index, int role) const override;
    void SetMarked(int error_index, bool marked);
    bool IsMarked(int error_index) const { return marked_.contains(error_index); }
    void ClearMarks();

protected:
    void PermuteRows(const std::vector<int>& order) override;
    std::int64_t NumberKey(int row, int column) const override;

private:
    struct Row {
        int display_number;
        int number_in_base;
        int file_id;
        int error_index;
        std::string message;
    };

    int FileId(const std::string& file_name);

    std::vector<Row> rows_;
    int announced_ = 0;
    std::vector<std::string> files_;
    std::unordered_map<std::string, int> file_ids_;
    QTimer flush_timer_;
    std::unordered_set<int> marked_;
};

}  // namespace lorvane::ui
