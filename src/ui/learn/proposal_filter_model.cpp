#include "ui/learn/proposal_filter_model.h"

#include "ui/learn/proposal_table_model.h"

namespace lorvane::ui {

ProposalFilterModel::ProposalFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void ProposalFilterModel::SetText(const QString& text) {
    const QString simplified = text.simplified();
    if (simplified == text_) {
        return;
    }
    // The rows' texts are kept in capitals: comparing without regard to case letter by letter
    // cost more than the rest of the filter.
    text_ = simplified.toUpper();
    invalidateRowsFilter();
}

bool ProposalFilterModel::filterAcceptsRow(int source_row, const QModelIndex&) const {
    return text_.isEmpty() || static_cast<const ProposalTableModel*>(sourceModel())
                                  ->SearchText(source_row)
                                  .contains(text_);
}

// Straight to the model's texts: through QVariant, a sort of fifty thousand rows by name took
// seconds.
bool ProposalFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return static_cast<const ProposalTableModel*>(sourceModel())
        ->Less(left.row(), right.row(), left.column());
}

}  // namespace lorvane::ui
