/*
 * Builds the statistics dialog from one CheckResults. It has three tabs: the counter page with
 * per-file counts, the document-kind error groups and the issuing-body error groups. A button row
 * holds Close and, when a proposal callback is given, a proposals button before it. The pages use
 * the results only while they are built.
 */
#include "ui/stats/statistics_sheet.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "check/check_results.h"
#include "ui/stats/page_grouped_errors.h"
#include "ui/stats/statistic_chart.h"
#include "ui/stats/statistics_counters_page.h"
#include "ui/stats/stats_list.h"

namespace lorvane::ui {

StatisticsSheet::StatisticsSheet(const CheckResults& results, QWidget* parent,
                                 ProposeDictionaries propose)
    : QDialog(parent) {
    setObjectName(QStringLiteral("statisticSheet"));
    setWindowTitle(QStringLiteral("Статистика проверки"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    // Passing both error lists turns on the per-file list. The page is created without a parent;
    // addTab reparents it to the tab widget.
    statistic_ =
        new StatisticsCountersPage(results.CurrentStatistics(), results.PreviousStatistics(),
                                   nullptr, &results.AllErrors(), &results.PreviousErrors());
    documents_ = new KindErrorsPage(results.AllErrors(), results.PreviousErrors());
    bodies_ = new BodyErrorsPage(results.AllErrors(), results.PreviousErrors());
    pages_->addTab(statistic_, QStringLiteral("Статистика проверки"));
    pages_->addTab(documents_, QStringLiteral("Виды документов"));
    pages_->addTab(bodies_, QStringLiteral("Принявшие органы"));
    pages_->setCurrentIndex(0);

    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    // Close rejects the dialog; only a proposal that asks for a new check accepts it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    if (propose) {
        // The unknown kinds and bodies counted here can be added to the dictionaries at once.
        auto* proposals = new QPushButton(QStringLiteral("&Предложения для словарей..."), this);
        proposals->setObjectName(QStringLiteral("proposalsButton"));
        // Not auto-default, so Enter keeps triggering Close, the default button.
        proposals->setAutoDefault(false);
        // Disabled when the last check found no errors.
        proposals->setEnabled(!results.AllErrors().empty());
        // The callback is moved into the lambda, which keeps it for as long as the connection
        // lasts.
        connect(proposals, &QPushButton::clicked, this, [this, propose = std::move(propose)] {
            if (propose(this)) {
                accept();
            }
        });
        buttons->addWidget(proposals);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    // Wide enough for the four columns of the first page, high enough for its chart too.
    resize(std::max(800, statistic_->List()->ColumnsWidth() + 60),
           480 + statistic_->Chart()->sizeHint().height() + 120);
}

}  // namespace lorvane::ui
