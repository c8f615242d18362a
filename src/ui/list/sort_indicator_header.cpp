/*
 * Draws each header section through the current style with the style's own sort arrow turned off,
 * then paints a filled triangle at the right end of the marked section. SetSortMark stores the
 * column and direction and repaints; paintSection shortens the title so it does not run under the
 * triangle.
 */
#include "ui/list/sort_indicator_header.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionHeader>

namespace lorvane::ui {
namespace {

constexpr int kMarkWidth = 7;
constexpr int kMarkMargin = 4;

}  // namespace

SortIndicatorHeader::SortIndicatorHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setTextElideMode(Qt::ElideRight);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SortIndicatorHeader::SetSortMark(int column, bool ascending) {
    sort_column_ = column;
    ascending_ = ascending;
    viewport()->update();
}

void SortIndicatorHeader::paintSection(QPainter* painter, const QRect& rect,
                                       int logical_index) const {
    if (!rect.isValid()) {
        return;
    }
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logical_index);
    option.rect = rect;
    option.sortIndicator = QStyleOptionHeader::None;
    const bool marked = logical_index == sort_column_;
    // The text gets the width less 6 pixels, and 15 more for a marked section; e.g. a marked 100
    // px section leaves 79 px.
    const int text_room = rect.width() - 6 - (marked ? kMarkWidth + 2 * kMarkMargin : 0);
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, qMax(0, text_room));
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    // A section narrower than the mark and its margins keeps its text but gets no triangle.
    if (!marked || rect.width() < kMarkWidth + 2 * kMarkMargin) {
        return;
    }
    const int right = rect.right() - kMarkMargin;
    const int left = right - kMarkWidth;
    const int middle = rect.center().y();
    const int half = kMarkWidth / 2;
    QPolygon triangle;
    // With half 3 and half / 2 equal to 1, the base lies 2 px below the centre and the apex 2 px
    // above when ascending, mirrored when descending; the triangle is 7 px wide and ends 4 px
    // inside the right edge.
    if (ascending_) {
        triangle << QPoint(left, middle + half / 2 + 1) << QPoint(right, middle + half / 2 + 1)
                 << QPoint(left + half, middle - half / 2 - 1);
    } else {
        triangle << QPoint(left, middle - half / 2 - 1) << QPoint(right, middle - half / 2 - 1)
                 << QPoint(left + half, middle + half / 2 + 1);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(triangle);
    painter->restore();
}

}  // namespace lorvane::ui
