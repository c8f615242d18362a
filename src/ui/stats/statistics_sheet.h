#pragma once

// "Статистика проверки": the last check compared with the one before, on three pages. Reads the
// results once when built and changes nothing.

#include <QDialog>

namespace lorvane {
class CheckResults;
}

class QTabWidget;

namespace lorvane::ui {

class KindErrorsPage;
class BodyErrorsPage;
class StatisticsCountersPage;

class StatisticsSheet : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsSheet(const CheckResults& results, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    StatisticsCountersPage* StatisticPage() const { return statistic_; }
    KindErrorsPage* DocumentsPage() const { return documents_; }
    BodyErrorsPage* BodiesPage() const { return bodies_; }

private:
    QTabWidget* pages_;
    StatisticsCountersPage* statistic_;
    KindErrorsPage* documents_;
    BodyErrorsPage* bodies_;
};

}  // namespace lorvane::ui
