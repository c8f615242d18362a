/*
 * Paints a bar chart of two checks' error counters: a legend line, then, for each error kind, its
 * label and two stacked bars, each followed by its number. The current check's bar sits above the
 * previous check's. All bars share one scale, set by the largest counter of either check, which
 * the constructor finds while copying the counts. LabelWidth and RowHeight fix the geometry that
 * both the size hints and paintEvent use, so the hinted size and the painted layout agree.
 */
#include "ui/stats/statistic_chart.h"

#include <algorithm>

#include <QPainter>

#include "check/statistics_labels.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;

// The bar and legend colour of the last check; PreviousColor gives the colour of the check before
// it.
QColor CurrentColor() {
    return QColor(0x2f, 0x6f, 0xb5);
}
QColor PreviousColor() {
    return QColor(0xa8, 0xb4, 0xc0);
}

}  // namespace

StatisticChart::StatisticChart(const CheckStatistics& current, const CheckStatistics& previous,
                               QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("statisticChart"));
    // Copies the counters, so the chart keeps no reference to the statistics passed in. largest_
    // stays 0 when every counter is 0.
    for (std::size_t kind = 0; kind < current_.size(); ++kind) {
        current_[kind] = current.Counts[kind];
        previous_[kind] = previous.Counts[kind];
        largest_ = std::max({largest_, current_[kind], previous_[kind]});
    }
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The widest kind label in the widget's font, so that the bars of every kind start at the same x.
int StatisticChart::LabelWidth() const {
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (std::string_view label : kErrorKindCountLabels) {
        width = std::max(width, metrics.horizontalAdvance(ToQt(label)));
    }
    // A few pixels over the measured advance: elidedText() cuts a text that only just fits.
    return width + 4;
}

// For example, a 15-pixel line gives 15*4/3 + 6 = 26 pixels per kind.
int StatisticChart::RowHeight() const {
    // Two bars, each two thirds of a line high, and a gap.
    return fontMetrics().height() * 4 / 3 + kGap;
}

// At least 700 pixels wide, and never below the minimum hint; the height is the minimum one.
QSize StatisticChart::sizeHint() const {
    return {std::max(700, minimumSizeHint().width()), minimumSizeHint().height()};
}

QSize StatisticChart::minimumSizeHint() const {
    // Whole labels and some room for the bars: where the window is narrower, the chart
    // scrolls rather than cutting the labels ("…комбинац…").
    const int numbers = fontMetrics().horizontalAdvance(QString::number(largest_)) + 8;
    // 120 pixels is the least room kept for bars between the labels and the numbers. The height
    // holds both margins, the legend line, a gap and one row per kind.
    return {kMargin + LabelWidth() + kGap + 120 + numbers + kMargin,
            kMargin * 2 + fontMetrics().height() + kGap + RowHeight() * kErrorKindCount};
}

// Scales linearly so that largest_ fills room: room 300, largest_ 60 and count 20 give 100 pixels.
// With room 100 and largest_ 1000, a count of 1 computes to 0 but is still drawn 2 pixels long.
// The product is taken in long long, so count times room cannot overflow int.
int StatisticChart::BarLength(int count, int room) const {
    if (largest_ <= 0 || count <= 0 || room <= 0) {
        return 0;
    }
    // A count of one is still a visible bar.
    return std::max(2, static_cast<int>(static_cast<long long>(count) * room / largest_));
}

void StatisticChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();

    // The legend.
    int x = kMargin;
    const int legend_y = kMargin;
    for (const auto& [color, text] :
         {std::pair{CurrentColor(), QStringLiteral("Последняя проверка")},
          std::pair{PreviousColor(), QStringLiteral("Предпоследняя проверка")}}) {
        // A square half a line high, centred in the legend line; the caption follows after 4
        // pixels, and the next entry starts 16 pixels after the caption.
        painter.fillRect(x, legend_y + line / 4, line / 2, line / 2, color);
        x += line / 2 + 4;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(x, legend_y + metrics.ascent(), text);
        x += metrics.horizontalAdvance(text) + 16;
    }

    const int label_width = LabelWidth();
    const int number_width = metrics.horizontalAdvance(QString::number(largest_)) + 8;
    const int bars_left = kMargin + label_width + kGap;
    // The pixels left for the longest bar once the labels, gap, numbers and right margin are
    // taken. In a widget too narrow, this drops to zero or below and BarLength returns 0 for every
    // bar.
    const int room = width() - bars_left - number_width - kMargin;
    // Each bar is two thirds of a line high, so the two bars of a kind fill the row height less
    // its gap.
    const int bar = line * 2 / 3;

    QFont small = font();
    // The numbers beside the bars use 80% of the normal point size.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    int y = legend_y + line + kGap;
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        painter.setPen(palette().color(QPalette::Text));
        const QString label =
            metrics.elidedText(ToQt(kErrorKindCountLabels[k]), Qt::ElideRight, label_width);
        // The label's box spans both bars, so the label is centred between them.
        painter.drawText(QRect(kMargin, y, label_width, bar * 2), Qt::AlignVCenter | Qt::AlignLeft,
                         label);
        int bar_y = y;
        for (const auto& [count, color] :
             {std::pair{current_[k], CurrentColor()}, std::pair{previous_[k], PreviousColor()}}) {
            const int length = BarLength(count, room);
            // One pixel less than the bar pitch, leaving a line of background between the two bars
            // of a kind.
            painter.fillRect(bars_left, bar_y, length, bar - 1, color);
            painter.setPen(palette().color(QPalette::Text));
            painter.setFont(small);
            painter.drawText(QRect(bars_left + length + 4, bar_y, number_width, bar),
                             Qt::AlignVCenter | Qt::AlignLeft, QString::number(count));
            // Restores the normal font, so the next kind's label is drawn at full size.
            painter.setFont(font());
            bar_y += bar;
        }
        y += RowHeight();
    }
}

}  // namespace lorvane::ui
