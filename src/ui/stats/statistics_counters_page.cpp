/*
 * Builds the first statistics page from a vertical splitter holding, in this order: a fixed table
 * of error counters per kind for the current and the previous check, a scrollable bar chart of the
 * same counters, and, when both error lists are given, a sortable list of error counts per file.
 * The counter table has one row per kind, then a total row, then rows of checked file paths. At
 * the end, the splitter gives the counter table the height it needs for all its rows, and the
 * chart and the file list share the rest.
 */
#include "ui/stats/statistics_counters_page.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "check/statistics_labels.h"
#include "text/code_page.h"
#include "ui/qt_text.h"
#include "ui/stats/statistic_chart.h"
#include "ui/stats/stats_list.h"

namespace lorvane::ui {
namespace {

constexpr int kTotalRow = kErrorKindCount;
constexpr int kFirstFileRow = kErrorKindCount + 1;
constexpr int kLastColumn = 1;
constexpr int kPreviousColumn = 2;
constexpr int kChangeColumn = 3;

}  // namespace

StatisticsCountersPage::StatisticsCountersPage(const CheckStatistics& current,
                                               const CheckStatistics& previous, QWidget* parent,
                                               const ErrorList* current_errors,
                                               const ErrorList* previous_errors)
    : QWidget(parent) {
    // The described 310 pixels cut the longest kind ("Нехватающих видов документов из словаря
    // ко…") in most fonts.
    int kind_width = 310;
    // The kind column becomes at least 16 pixels wider than its widest label in this widget's
    // font.
    for (std::string_view label : kErrorKindCountLabels) {
        kind_width = std::max(kind_width, fontMetrics().horizontalAdvance(ToQt(label)) + 16);
    }
    list_ = new StatsList({{QStringLiteral("Вид ошибки"), kind_width},
                           {QStringLiteral("Последняя проверка"), 170},
                           {QStringLiteral("Предпоследняя проверка"), 170},
                           {QStringLiteral("Изменения"), 100, SortKey::kNumber}},
                          false, this);
    list_->setObjectName(QStringLiteral("statisticList"));
    // The numbers stay as they were; the bars below show the same counters at a glance.
    chart_ = new StatisticChart(current, previous, this);
    // On a small screen the chart scrolls, so that neither the counters above it nor its own
    // labels are squeezed.
    auto* chart_area = new QScrollArea(this);
    chart_area->setObjectName(QStringLiteral("statisticChartArea"));
    // The chart becomes the scroll area's content. With setWidgetResizable it stretches to fill
    // the area, but not below its minimumSizeHint; past that, the area scrolls.
    chart_area->setWidget(chart_);
    chart_area->setWidgetResizable(true);
    // About four lines of text stay visible however far the splitter is dragged.
    chart_area->setMinimumHeight(chart_->fontMetrics().height() * 4);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("statisticSplit"));
    split->setChildrenCollapsible(false);
    split->addWidget(list_);
    split->addWidget(chart_area);
    if (current_errors != nullptr && previous_errors != nullptr) {
        // Sortable (true); the two count columns and the change column sort as numbers.
        files_ = new StatsList({{QStringLiteral("Файл"), 310},
                                {QStringLiteral("Последняя проверка"), 170, SortKey::kNumber},
                                {QStringLiteral("Предпоследняя проверка"), 170, SortKey::kNumber},
                                {QStringLiteral("Изменения"), 100, SortKey::kNumber}},
                               true, this);
        files_->setObjectName(QStringLiteral("fileCountList"));
        // Files in the order checked, then those only the previous check read; a file
        // without errors counts 0.
        std::vector<std::string> names;
        // Maps each name to its (current count, previous count). names keeps the order in which
        // files were first seen, which the map's own order would lose.
        std::map<std::string, std::pair<int, int>> counts;
        auto add_name = [&](const std::string& cp1251_name) {
            // try_emplace inserts only a new name, so a file seen again is neither listed twice
            // nor reset to zero.
            if (counts.try_emplace(cp1251_name, 0, 0).second) {
                names.push_back(cp1251_name);
            }
        };
        // The names the errors carry: two files of the same name show enough of their folders
        // to be told apart.
        for (const auto* statistics : {&current, &previous}) {
            const auto& files = statistics->CheckedFiles;
            const auto& shown = statistics->CheckedFileNames;
            for (std::size_t i = 0; i < files.size(); ++i) {
                // Takes the shown name at the same index when there is one. Past the end of
                // CheckedFileNames it falls back to the file name of the path, converted from
                // UTF-8 to code page 1251, so it can match the names the errors carry byte for
                // byte.
                add_name(i < shown.size()
                             ? shown[i]
                             : Utf8ToCp1251(std::filesystem::path(files[i]).filename().string()));
            }
        }
        // A file that only errors name is added at the end of the list. For example, a file with 3
        // errors now and 1 before shows 3, 1, +1.
        for (std::size_t i = 0; i < current_errors->size(); ++i) {
            add_name(current_errors->FileName(i));
            ++counts[current_errors->FileName(i)].first;
        }
        for (std::size_t i = 0; i < previous_errors->size(); ++i) {
            add_name(previous_errors->FileName(i));
            ++counts[previous_errors->FileName(i)].second;
        }
        // Rows are written in the order of names. The row count is never set, so SetCell adds each
        // row as it goes.
        int row = 0;
        for (const std::string& name : names) {
            const auto [last, before] = counts[name];
            files_->SetCell(row, 0, ToQt(name));
            files_->SetCell(row, 1, QString::number(last));
            files_->SetCell(row, 2, QString::number(before));
            files_->SetCell(row, 3, ChangeText(last, before));
            ++row;
        }
        split->addWidget(files_);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    const std::size_t files = std::max(current.CheckedFiles.size(), previous.CheckedFiles.size());
    // The longer file list sets the number of file rows, with at least one row for the
    // checked-files label.
    const int rows = kFirstFileRow + std::max(1, static_cast<int>(files));
    list_->setRowCount(rows);
    // Every cell gets an item first, so the file rows of the shorter list still hold empty items.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < list_->columnCount(); ++column) {
            list_->SetCell(row, column, QString());
        }
    }
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        list_->SetCell(kind, 0, ToQt(kErrorKindCountLabels[static_cast<std::size_t>(kind)]));
    }
    list_->SetCell(kTotalRow, 0, ToQt(kTotalErrorsLabel));
    list_->SetCell(kFirstFileRow, 0, ToQt(kCheckedFilesLabel));

    // Writes one check's counters, total and paths into one column. Paths are cut in the middle
    // when they do not fit.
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

    // The change is current minus previous for each kind and for the total; the file rows get no
    // change cell.
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        list_->SetCell(kind, kChangeColumn, ChangeText(current.Counts[k], previous.Counts[k]));
    }
    list_->SetCell(kTotalRow, kChangeColumn, ChangeText(current.Total(), previous.Total()));

    // The described counters come first and keep every row where the window allows it; the
    // chart and the files share what is left and give way first.
    const int counters_height = list_->horizontalHeader()->sizeHint().height() +
                                list_->verticalHeader()->length() + 2 * list_->frameWidth() +
                                list_->horizontalScrollBar()->sizeHint().height();
    // counters_height adds up the header, all rows (the length of the hidden vertical header),
    // both frame edges and a horizontal scroll bar, so every counter row fits without a vertical
    // scroll bar.
    split->setStretchFactor(0, 0);
    for (int i = 1; i < split->count(); ++i) {
        split->setStretchFactor(i, 1);
    }
    QList<int> sizes{counters_height, chart_->sizeHint().height()};
    // With the file list present, it starts about six rows high.
    if (split->count() > 2) {
        sizes.append(list_->verticalHeader()->defaultSectionSize() * 6);
    }
    // The sizes are given in the splitter's widget order: counters, chart area, then files if
    // present.
    split->setSizes(sizes);
}

}  // namespace lorvane::ui
