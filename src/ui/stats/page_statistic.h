#pragma once

// The first statistics page: the error counters of the last and the previous check side by
// side, their total, and the files each check read.

#include <QWidget>

#include "check/error_entry.h"

namespace lorvane::ui {

class StatisticChart;
class StatsList;

class CPageStatistic : public QWidget {
    Q_OBJECT
public:
    CPageStatistic(const CheckStatistics& current, const CheckStatistics& previous,
                   QWidget* parent = nullptr);

    StatsList* List() const { return list_; }
    StatisticChart* Chart() const { return chart_; }

private:
    StatsList* list_;
    StatisticChart* chart_;
};

}  // namespace lorvane::ui
