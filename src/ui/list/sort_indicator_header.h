#pragma once

#include <QHeaderView>

namespace lorvane::ui {

// A list header that marks the sorted column with a triangle at its right end: pointing up for
// ascending, down for descending, whatever the style's own convention for sort arrows is.
class SortIndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortIndicatorHeader(QWidget* parent = nullptr);

    void SetSortMark(int column, bool ascending);
    int SortColumn() const { return sort_column_; }
    bool IsAscending() const { return ascending_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

private:
    int sort_column_ = -1;
    bool ascending_ = true;
};

}  // namespace lorvane::ui
