#pragma once

// The first statistics page: the error counters of the last and the previous check side by
// side, their total, and the files each check read.

#include <vector>

#include <QWidget>

#include "check/error_entry.h"
#include "check/error_list.h"

namespace lorvane::ui {

class StatisticChart;
class StatsList;

class StatisticsCountersPage : public QWidget {
    Q_OBJECT
public:
    // With the errors of both checks the page also counts the errors of each file.
    StatisticsCountersPage(const CheckStatistics& current, const CheckStatistics& previous,
                           QWidget* parent = nullptr, const ErrorList* current_errors = nullptr,
                           const ErrorList* previous_errors = nullptr);

    StatsList* List() const { return list_; }
    StatsList* FileList() const { return files_; }
    StatisticChart* Chart() const { return chart_; }

private:
    StatsList* list_;
    StatisticChart* chart_;
    StatsList* files_ = nullptr;
};

}  // namespace lorvane::ui
