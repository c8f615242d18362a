/*
 * Implements StatsList, a read-only table in which each column carries a sort key. Each cell
 * becomes a KeyedItem that compares by a leading number or by code page 1251 bytes, so sorting by
 * header click follows that key. A custom header draws the sort triangle and elides its text. A
 * delegate cuts path cells in the middle and shows the whole text in a tooltip when a cell is cut.
 * Column widths start at the described width or at what the header needs, and FitColumns hands
 * spare width to the text columns on each resize. SortBy flips the order on a repeated click of
 * one column, and MarkSorted keeps the stored state and the header indicator in step.
 */
#include "ui/stats/stats_list.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// A cell whose order comes from its column's key: the number at its start, or its code page
// 1251 bytes compared as unsigned values (the order the rest of the program sorts texts in).
class KeyedItem : public QTableWidgetItem {
public:
    // The key is computed once per cell: number columns parse the text, and text columns keep its
    // code page bytes. Under other keys neither is stored. Cells can be selected but not edited.
    KeyedItem(const QString& text, SortKey key)
        : QTableWidgetItem(text),
          key_(key),
          number_(key == SortKey::kNumber ? NumberSortKey(text) : 0),
          bytes_(key == SortKey::kText ? FromQt(text) : std::string()) {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Compares by key only when both items share the same key. An item of another class, or with
    // another key, falls back to QTableWidgetItem's own text comparison.
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* keyed = dynamic_cast<const KeyedItem*>(&other);
        if (keyed == nullptr || keyed->key_ != key_) {
            return QTableWidgetItem::operator<(other);
        }
        if (key_ == SortKey::kNumber) {
            return number_ < keyed->number_;
        }
        // char_traits<char> compares as unsigned char.
        return std::string_view(bytes_) < std::string_view(keyed->bytes_);
    }

private:
    SortKey key_;
    long long number_;
    std::string bytes_;
};

// An item data role that marks a cell, set by SetPathCell, to be elided in the middle.
constexpr int kElideMiddleRole = Qt::UserRole + 1;

// The whole text must be an optional sign followed by digits: "+3" and "-12" match, while "3
// files" and "" do not. SetCell right-aligns the cells that match.
bool IsNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+$"));
    return number.match(text).hasMatch();
}

// Shows a cell's whole text over it while the mouse rests on a cell that cuts it.
class TitleTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Middle elision applies only to cells marked by SetPathCell; other cells keep the view's
    // right elision.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kElideMiddleRole).toBool()) {
            option->textElideMode = Qt::ElideMiddle;
        }
    }

public:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Only tooltip events for a valid cell are handled here; everything else goes to the base
        // delegate.
        if (event->type() != QEvent::ToolTip || !index.isValid()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        // Rebuilds the style option the way painting does, so the text rectangle and the font
        // metrics match what the cell actually shows.
        QStyleOptionViewItem item_option = option;
        initStyleOption(&item_option, index);
        const QWidget* widget = view;
        const QRect text_rect =
            widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &item_option, widget);
        const QString text = item_option.text;
        // The tooltip appears only when the full text is wider than its rectangle. Both branches
        // return true, marking the event handled.
        if (!text.isEmpty() &&
            item_option.fontMetrics.horizontalAdvance(text) > text_rect.width()) {
            // Passing the cell's rectangle ties the tooltip to the cell, so it goes away once the
            // mouse leaves it.
            QToolTip::showText(event->globalPos(), text, view->viewport(), view->visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
};

// Draws the sort triangle at the right end of the header, pointing up for ascending order, and
// cuts a text that does not fit with an ellipsis. Styles differ in both (some put the triangle
// above the text and hide the text of a low header), so the parts are drawn one by one.
class ListHeader : public QHeaderView {
public:
    explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // CE_HeaderSection, with the indicator cleared, draws only the section's background and frame.
    // The triangle and the text are drawn after it.
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
        if (!rect.isValid()) {
            return;
        }
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logical_index);
        option.rect = rect;
        option.sortIndicator = QStyleOptionHeader::None;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        QRect text_rect = rect.adjusted(margin, 0, -margin, 0);
        if (isSortIndicatorShown() && sortIndicatorSection() == logical_index) {
            // The triangle's side is half the header height, kept between 4 and 8 pixels: a
            // 22-pixel header gives 8, and a 6-pixel one gives 4.
            const int size = std::clamp(rect.height() / 2, 4, 8);
            const QRect arrow(text_rect.right() - size + 1, rect.center().y() - size / 2, size,
                              size);
            QStyleOptionHeader arrow_option = option;
            arrow_option.rect = arrow;
            arrow_option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                                             ? QStyleOptionHeader::SortUp
                                             : QStyleOptionHeader::SortDown;
            style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow_option, painter, this);
            // The text stops 2 pixels before the triangle, so the two never overlap.
            text_rect.setRight(arrow.left() - 2);
        }
        const QString text =
            option.fontMetrics.elidedText(option.text, Qt::ElideRight, text_rect.width());
        style()->drawItemText(painter, text_rect, option.textAlignment | Qt::AlignVCenter,
                              option.palette, isEnabled(), text, QPalette::ButtonText);
    }
};

}  // namespace

// Each column's key is kept by index; SetCell looks it up for every new item.
StatsList::StatsList(const std::vector<StatsColumn>& columns, bool sortable, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent), sortable_(sortable) {
    setHorizontalHeader(new ListHeader(this));
    QStringList headers;
    for (const StatsColumn& column : columns) {
        headers.push_back(column.header);
        keys_.push_back(column.key);
    }
    setHorizontalHeaderLabels(headers);
    // The described width, or what the header text needs in this font, with the sort mark.
    const QFontMetrics header_metrics = horizontalHeader()->fontMetrics();
    const int header_margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    for (const StatsColumn& column : columns) {
        // Adds the header text, the margins on both sides, 12 pixels for the triangle when
        // sortable, and 4 spare. For example, a 70-pixel header text with 4-pixel margins in a
        // sortable list needs 94.
        const int needed = header_metrics.horizontalAdvance(column.header) + 2 * header_margin +
                           (sortable ? 12 : 0) + 4;
        widths_.push_back(std::max(column.width, needed));
    }
    for (int i = 0; i < columnCount(); ++i) {
        setColumnWidth(i, widths_[static_cast<std::size_t>(i)]);
    }
    verticalHeader()->hide();
    // Each row is one line plus 6 pixels high; the counters page sizes its file list from this.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new TitleTipDelegate(this));

    // Header clicks do nothing on a fixed list, so its rows keep their given order.
    horizontalHeader()->setSectionsClickable(sortable_);
    if (sortable_) {
        horizontalHeader()->setSortIndicatorShown(true);
        MarkSorted(0, Qt::AscendingOrder);
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &StatsList::SortBy);
    }
}

// Writing past the last row grows the table, so callers may write rows in order without sizing it
// first. Each call replaces the cell's item with a new one. The column must be one of those given
// to the constructor, because its key is looked up by index.
void StatsList::SetCell(int row, int column, const QString& text) {
    if (row >= rowCount()) {
        setRowCount(row + 1);
    }
    auto* item = new KeyedItem(text, keys_[static_cast<std::size_t>(column)]);
    if (IsNumber(text)) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setItem(row, column, item);
}

// The flag is set on the item that SetCell has just placed in the table.
void StatsList::SetPathCell(int row, int column, const QString& path) {
    SetCell(row, column, path);
    item(row, column)->setData(kElideMiddleRole, true);
}

// The sum of the starting widths, not of the current ones that FitColumns may have stretched; the
// sheet sizes itself from it.
int StatsList::ColumnsWidth() const {
    int sum = 0;
    for (int width : widths_) {
        sum += width;
    }
    return sum;
}

void StatsList::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitColumns();
}

// Spreads spare viewport width over the text-keyed columns in proportion to their starting widths;
// other columns keep theirs. Text columns of 100 and 200 with 31 spare pixels get 10 and 20, and
// the last pixel goes to the second column. A narrower viewport shrinks nothing below the starting
// widths, and with no text column nothing is stretched.
void StatsList::FitColumns() {
    int stretchable = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        if (keys_[i] == SortKey::kText) {
            stretchable += widths_[i];
        }
    }
    const int extra = std::max(0, viewport()->width() - ColumnsWidth());
    int given = 0;
    int last_text = -1;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        int width = widths_[i];
        if (keys_[i] == SortKey::kText && stretchable > 0) {
            const int share =
                static_cast<int>(static_cast<long long>(extra) * widths_[i] / stretchable);
            width += share;
            given += share;
            last_text = static_cast<int>(i);
        }
        setColumnWidth(static_cast<int>(i), width);
    }
    // The pixels lost to rounding go to the last text column, so the columns end at the edge.
    if (last_text >= 0 && given < extra) {
        setColumnWidth(last_text, columnWidth(last_text) + extra - given);
    }
}

// Does nothing for a fixed list or for a column outside the table.
void StatsList::SortBy(int column) {
    if (!sortable_ || column < 0 || column >= columnCount()) {
        return;
    }
    // A second click on a column sorted ascending turns it descending; any other click sorts
    // ascending.
    const Qt::SortOrder order = column == sorted_column_ && sort_order_ == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    MarkSorted(column, order);
    // A wait cursor shows and repainting is held back while the items are reordered; both are
    // restored below.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    sortItems(column, order);
    // After sorting, the selected row is made current and scrolled into view.
    const QList<QTableWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        setCurrentItem(selected.front());
        scrollToItem(selected.front());
    }
    setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

void StatsList::MarkSorted(int column, Qt::SortOrder order) {
    sorted_column_ = column;
    sort_order_ = order;
    horizontalHeader()->setSortIndicator(column, order);
}

// Reads the integer at the start of a text, after spaces and tabs, with an optional sign. Trailing
// text is ignored, so "12 files" gives 12, and "abc" or "" give 0. Once the value reaches kLimit,
// further digits are dropped, so an overlong number keeps its leading digits instead of
// overflowing.
long long NumberSortKey(const QString& text) {
    qsizetype at = 0;
    while (at < text.size() && (text[at] == QLatin1Char(' ') || text[at] == QLatin1Char('\t'))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 9;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        if (value < kLimit) {
            value = value * 10 + (text[at].unicode() - u'0');
        }
    }
    return negative ? -value : value;
}

// A signed difference, with an explicit plus for growth: 7 and 4 give "+3", 4 and 7 give "-3", and
// equal values give "0".
QString ChangeText(long long last, long long previous) {
    const long long change = last - previous;
    return change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
}

}  // namespace lorvane::ui
