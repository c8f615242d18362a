#pragma once

// The filter line of the proposals window: keeps the rows whose name, record or example title
// contain the typed text, in any letter case, and sorts by any column.

#include <QSortFilterProxyModel>
#include <QString>

namespace lorvane::ui {

class ProposalFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ProposalFilterModel(QObject* parent = nullptr);

    // Blanks around and inside the text do not count twice; the letter case does not count.
    void SetText(const QString& text);
    bool HasText() const { return !text_.isEmpty(); }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString text_;
};

}  // namespace lorvane::ui
