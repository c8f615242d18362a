#pragma once

// The first statistics page: the error counters of the last and the previous check side by
// side, their total, and the files each check read.

#include <QWidget>

#include "check/error_entry.h"

namespace lorvane::ui {

class StatsList;

class CPageStatistic : public QWidget {
    Q_OBJECT
public:
    CPageStatistic(const CheckStatistics& current, const CheckStatistics& previous,
                   QWidget* parent = nullptr);

    StatsList* List() const { return list_; }

private:
    StatsList* list_;
};

}  // namespace lorvane::ui
