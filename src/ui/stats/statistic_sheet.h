#pragma once

// "Статистика проверки": the last check compared with the one before, on three pages. Reads the
// results once when built and changes nothing.

#include <QDialog>

namespace lorvane {
class CheckResults;
}

class QTabWidget;

namespace lorvane::ui {

class CPageDocuments;
class CPageOrgans;
class CPageStatistic;

class CStatisticSheet : public QDialog {
    Q_OBJECT
public:
    explicit CStatisticSheet(const CheckResults& results, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    CPageStatistic* StatisticPage() const { return statistic_; }
    CPageDocuments* DocumentsPage() const { return documents_; }
    CPageOrgans* OrgansPage() const { return organs_; }

private:
    QTabWidget* pages_;
    CPageStatistic* statistic_;
    CPageDocuments* documents_;
    CPageOrgans* organs_;
};

}  // namespace lorvane::ui
