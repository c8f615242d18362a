/*
 * A QTableView set up as a report list: whole rows, one at a time, read only, with fixed-height
 * rows and the active selection colours kept when focus leaves. SetRows shows the model of a
 * SortableRows and keeps the pointer for Rows(). SelectedRow and SelectRow read and set the
 * selection through the selection model. Home and End jump between the first and last rows, and a
 * tooltip with the whole cell text appears only over a cell whose text does not fit.
 */
#include "ui/list/title_tip_list_ctrl.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/list/sortable_rows.h"

namespace lorvane::ui {

TitleTipListCtrl::TitleTipListCtrl(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font height plus 4 pixels, e.g. 20 for a 16-pixel font; Fixed mode keeps
    // the header from sizing rows to their contents.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QPalette colors = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    }
    setPalette(colors);
}

void TitleTipListCtrl::SetRows(SortableRows* rows) {
    rows_ = rows;
    setModel(rows ? rows->ItemModel() : nullptr);
}

int TitleTipListCtrl::SelectedRow() const {
    if (!selectionModel()) {
        return -1;
    }
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        // Takes the smallest of the fully selected rows, so a selection of rows 7 and 3 gives 3;
        // with nothing selected, first stays -1.
        if (first < 0 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

void TitleTipListCtrl::SelectRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount()) {
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setFocus();
    scrollTo(index);
}

QModelIndex TitleTipListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (model() && model()->rowCount() > 0 && (action == MoveHome || action == MoveEnd)) {
        // Without a current index the column is -1, and the jump uses column 0.
        const int column = qMax(currentIndex().column(), 0);
        return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

bool TitleTipListCtrl::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = visualRect(index);
    // The cell's own padding: the text is cut when it needs more than what is left.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // Example: with a focus-frame margin of 2 the padding is 2 * (2 + 1) = 6, so a 120-pixel text
    // in a 124-pixel cell needs 126 and gets the tip.
    if (fontMetrics().horizontalAdvance(text) + padding > cell.width()) {
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    } else {
        QToolTip::hideText();
    }
    return true;
}

}  // namespace lorvane::ui
