#pragma once

// The error counters of the last and the previous check as pairs of bars, one pair per error
// kind: what changed is seen at a glance, without reading two columns of numbers. Painted here
// rather than with a charting module: twelve pairs of rectangles do not justify another
// library to install and load.

#include <array>

#include <QWidget>

#include "check/error_entry.h"

namespace lorvane::ui {

class StatisticChart : public QWidget {
    Q_OBJECT
public:
    StatisticChart(const CheckStatistics& current, const CheckStatistics& previous,
                   QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The length of a bar in pixels for `count` when the bars may be `room` pixels long.
    int BarLength(int count, int room) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LabelWidth() const;
    int RowHeight() const;

    std::array<int, kErrorKindCount> current_{};
    std::array<int, kErrorKindCount> previous_{};
    int largest_ = 0;
};

}  // namespace lorvane::ui
