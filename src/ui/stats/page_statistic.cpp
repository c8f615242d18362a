/*
 * Builds a page that compares two checks' error counters in a four-column StatsList, above a bar
 * chart of the same counters, in a vertical splitter. Rows 0 to kErrorKindCount-1 hold one error
 * kind each and the next row holds the total. From the row after that, each check's checked file
 * paths follow, one per row in that check's column. The table is filled in a fixed order: empty
 * cells first, then labels, then each check's numbers, then the change column.
 */
#include "ui/stats/page_statistic.h"

#include <algorithm>

#include <QSplitter>
#include <QVBoxLayout>

#include "check/statistics_labels.h"
#include "ui/qt_text.h"
#include "ui/stats/statistic_chart.h"
#include "ui/stats/stats_list.h"

namespace lorvane::ui {
namespace {

// Row layout: one row per error kind, then the total, then the file rows. If there were 12 kinds,
// the total would be row 12 and the first file row 13.
constexpr int kTotalRow = kErrorKindCount;
constexpr int kFirstFileRow = kErrorKindCount + 1;
constexpr int kLastColumn = 1;
constexpr int kPreviousColumn = 2;
constexpr int kChangeColumn = 3;

}  // namespace

CPageStatistic::CPageStatistic(const CheckStatistics& current, const CheckStatistics& previous,
                               QWidget* parent)
    : QWidget(parent) {
    // Not sortable (false), so the rows keep this fixed layout; only the change column is given a
    // number key.
    list_ = new StatsList({{QStringLiteral("Вид ошибки"), 310},
                           {QStringLiteral("Последняя проверка"), 170},
                           {QStringLiteral("Предпоследняя проверка"), 170},
                           {QStringLiteral("Изменения"), 100, SortKey::kNumber}},
                          false, this);
    list_->setObjectName(QStringLiteral("statisticList"));
    // The numbers stay as they were; the bars below show the same counters at a glance.
    chart_ = new StatisticChart(current, previous, this);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("statisticSplit"));
    // Neither pane can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    split->addWidget(list_);
    split->addWidget(chart_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    const std::size_t files = std::max(current.CheckedFiles.size(), previous.CheckedFiles.size());
    // The longer of the two file lists sets the number of file rows. At least one is kept, so the
    // checked-files label has a row even when neither check read a file.
    const int rows = kFirstFileRow + std::max(1, static_cast<int>(files));
    list_->setRowCount(rows);
    // Every cell gets an item first, so cells that no later step writes, such as the extra file
    // rows of the shorter list, still hold an empty KeyedItem.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < list_->columnCount(); ++column) {
            list_->SetCell(row, column, QString());
        }
    }
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        list_->SetCell(kind, 0, ToQt(kErrorKindCountLabels[static_cast<std::size_t>(kind)]));
    }
    list_->SetCell(kTotalRow, 0, ToQt(kTotalErrorsLabel));
    // This label shares its row with the first path of each check.
    list_->SetCell(kFirstFileRow, 0, ToQt(kCheckedFilesLabel));

    // Writes one check's counters, total and file paths into one column. Paths go through
    // SetPathCell, so long ones are cut in the middle.
    auto fill = [this](const CheckStatistics& statistics, int column) {
        for (int kind = 0; kind < kErrorKindCount; ++kind) {
            list_->SetCell(kind, column,
                           QString::number(statistics.Counts[static_cast<std::size_t>(kind)]));
        }
        list_->SetCell(kTotalRow, column, QString::number(statistics.Total()));
        int row = kFirstFileRow;
        for (const std::string& path : statistics.CheckedFiles) {
            list_->SetPathCell(row++, column, PathToQt(path));
        }
    };
    fill(current, kLastColumn);
    fill(previous, kPreviousColumn);

    // The change is current minus previous: 7 now and 10 before show -3. The file rows get no
    // change cell and stay empty.
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        list_->SetCell(kind, kChangeColumn, ChangeText(current.Counts[k], previous.Counts[k]));
    }
    list_->SetCell(kTotalRow, kChangeColumn, ChangeText(current.Total(), previous.Total()));
}

}  // namespace lorvane::ui
