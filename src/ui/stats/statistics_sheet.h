#pragma once

// "Статистика проверки": the last check compared with the one before, on three pages. Reads the
// results once when built and changes nothing.

#include <functional>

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
    // Opens the dictionary proposals of the last check over the sheet; true when the user then
    // chose to check the files again, which closes the sheet.
    using ProposeDictionaries = std::function<bool(QWidget* sheet)>;

    // With `propose`, a button beside "Закрыть" runs it.
    explicit StatisticsSheet(const CheckResults& results, QWidget* parent = nullptr,
                             ProposeDictionaries propose = {});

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
