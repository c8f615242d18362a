#include "ui/learn/proposal_filter_model.h"

#include "ui/learn/proposal_table_model.h"

namespace lorvane::ui {

ProposalFilterModel::ProposalFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ProposalTableModel::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void ProposalFilterModel::SetText(const QString& text) {
    const QString simplified = text.simplified();
    if (simplified == text_) {
        return;
    }
    text_ = simplified;
    invalidateRowsFilter();
}

bool ProposalFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    if (text_.isEmpty()) {
        return true;
    }
    for (int column :
         {ProposalTableModel::kName, ProposalTableModel::kTarget, ProposalTableModel::kExample}) {
        const QString cell =
            sourceModel()->index(source_row, column, source_parent).data().toString();
        if (cell.contains(text_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace lorvane::ui
