/*
 * Tests the statistics sheet built from check results. The `Add` helper fills a `CheckResults`;
 * `StartNewCheck` makes the errors so far the previous check, and the ones added after it the last
 * check. Each test then opens a `StatisticsSheet`, either directly or as a modal window through
 * `ShowStatistics`. It finds the sheet's tables by object name and reads them back as "cell|cell"
 * strings, so one comparison checks the contents, the row order and the signed changes. Other
 * tests cover chart scaling, column widths, sorting by header clicks, tooltips and the number sort
 * key.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include "check/check_results.h"
#include "check/statistics_labels.h"
#include "support/modal_windows.h"
#include "ui/qt_text.h"
#include "ui/results/result_windows.h"
#include "ui/stats/statistic_chart.h"
#include "ui/stats/statistics_counters_page.h"
#include "ui/stats/statistics_sheet.h"
#include "ui/stats/stats_list.h"

using namespace lorvane;
using enum lorvane::ErrorKind;

namespace {

void Add(CheckResults& results, ErrorKind kind, const QString& message, int times = 1) {
    // Static, so every call shares one snapshot built from a default `AttributeSet` and used both
    // as the old and the new attributes.
    static const AttributeSnapshot kSet{AttributeSet()};
    for (int i = 0; i < times; ++i) {
        results.AddError("export.otk", kSet, kSet, kind, 1, ui::FromQt(message), "x",
                         OleDate::FromDateTime(2024, 1, 2));
    }
}

// Finds a table anywhere under `sheet` by object name. Callers dereference the result right away,
// so a missing table stops the run with `qFatal` and names the list.
QTableWidget* List(QWidget* sheet, const char* name) {
    auto* list = sheet->findChild<QTableWidget*>(QLatin1String(name));
    if (list == nullptr) {
        qFatal("no list %s", name);
    }
    return list;
}

// The list as "cell|cell|..." lines.
QStringList Rows(QTableWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) {
            // A row without an item gives an empty cell, so an empty files row reads "Проверенные
            // файлы|||" with three empty columns.
            cells.push_back(list->item(row, column) ? list->item(row, column)->text() : QString());
        }
        rows.push_back(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Unlike `Rows`, this expects every row to have an item in `column`.
QStringList Column(QTableWidget* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->rowCount(); ++row) {
        cells.push_back(list->item(row, column)->text());
    }
    return cells;
}

// Expects each column to have a header item set.
QStringList Headers(QTableWidget* list) {
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column) {
        headers.push_back(list->horizontalHeaderItem(column)->text());
    }
    return headers;
}

// Clicks the middle of the section in header-viewport coordinates, so the click lands correctly
// even if the header is scrolled. For example, a section at 100 that is 80 wide is clicked at x =
// 140.
void ClickHeader(QTableWidget* list, int column) {
    QHeaderView* header = list->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Message prefixes that the tests complete with a document kind. The sheet groups the documents
// page by this message text.
const QString kExtra = QStringLiteral("Лишний вид документа: ");
const QString kMissing = QStringLiteral("Недостающий вид документа: ");

}  // namespace

// Each private slot is a QtTest test function; a slot ending in `_data` supplies the rows for the
// slot of the same name.
class StatisticSheetTest : public QObject {
    Q_OBJECT
private slots:
    // `ShowStatistics` runs the sheet modally, so the callback registered before it reads the open
    // sheet and closes it. The values start at -1 so that a callback that never ran fails the
    // comparisons below.
    void beforeTheFirstCheckEverythingIsZero() {
        CheckResults results;
        QStringList tabs;
        QStringList statistic;
        int documents = -1;
        int organs = -1;
        QString title;
        int current_page = -1;
        lorvane::testing::OnNextModal([&](QWidget* sheet) {
            title = sheet->windowTitle();
            auto* pages = sheet->findChild<QTabWidget*>(QStringLiteral("pages"));
            current_page = pages->currentIndex();
            for (int i = 0; i < pages->count(); ++i) {
                tabs.push_back(pages->tabText(i));
            }
            statistic = Rows(List(sheet, "statisticList"));
            documents = List(sheet, "documentsList")->rowCount();
            organs = List(sheet, "bodiesList")->rowCount();
            // Clicking close ends the modal loop; without it `ShowStatistics` would never return.
            auto* close = sheet->findChild<QPushButton*>(QStringLiteral("closeButton"));
            QCOMPARE(close->text(), QStringLiteral("Закрыть"));
            // The only button: no OK, apply or help.
            QCOMPARE(sheet->findChildren<QPushButton*>().size(), qsizetype{1});
            QTest::mouseClick(close, Qt::LeftButton);
        });
        ui::ShowStatistics(results, nullptr);

        QCOMPARE(title, QStringLiteral("Статистика проверки"));
        QCOMPARE(tabs, (QStringList{QStringLiteral("Статистика проверки"),
                                    QStringLiteral("Виды документов"),
                                    QStringLiteral("Принявшие органы")}));
        QCOMPARE(current_page, 0);
        // Fourteen rows: twelve error kinds, then the total, then the checked-files row.
        QCOMPARE(statistic.size(), qsizetype{14});
        // With no check yet, every count and every change reads "0", with no sign.
        for (int row = 0; row < 13; ++row) {
            QVERIFY2(statistic[row].endsWith(QStringLiteral("|0|0|0")), qPrintable(statistic[row]));
        }
        QCOMPARE(statistic[12], QStringLiteral("Общее количество ошибок|0|0|0"));
        // No files were checked, so all three value cells of the files row are empty.
        QCOMPARE(statistic[13], QStringLiteral("Проверенные файлы|||"));
        QCOMPARE(documents, 0);
        QCOMPARE(organs, 0);
    }

    void comparesTheLastTwoChecks() {
        CheckResults results;
        results.AddCheckedFile("/data/one.otk");
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 3);
        Add(results, MissingDate, QStringLiteral("Недостающая дата: 01.02.2003"), 2);

        {
            // Only one check exists here, so the previous column is 0 and a rise is written with a
            // plus sign, such as "+3".
            ui::StatisticsSheet sheet(results);
            const QStringList rows = Rows(List(&sheet, "statisticList"));
            // Row 1 holds the extra-kind count: its three errors.
            QCOMPARE(rows[1], QStringLiteral("Лишних видов документов|3|0|+3"));
            QCOMPARE(rows[4], QStringLiteral("Недостающих дат|2|0|+2"));
            QCOMPARE(rows[12], QStringLiteral("Общее количество ошибок|5|0|+5"));
            QCOMPARE(rows[13], QStringLiteral("Проверенные файлы|/data/one.otk||"));
        }

        // Moves the errors above into the previous check; everything added after this belongs to
        // the last check.
        results.StartNewCheck();
        // The last check has three files and the previous one only "/data/one.otk". The files
        // spread over extra rows with an empty label and an empty change cell.
        for (const char* path : {"/data/one.otk", "/data/two.otk", "/data/three.otk"}) {
            results.AddCheckedFile(path);
        }
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 2);
        Add(results, MissingDate, QStringLiteral("Недостающая дата: 01.02.2003"), 2);
        Add(results, SuspiciousNumber, QStringLiteral("Подозрительный номер: 1-3"), 1);

        ui::StatisticsSheet sheet(results);
        auto* list = List(&sheet, "statisticList");
        QCOMPARE(
            Headers(list),
            (QStringList{QStringLiteral("Вид ошибки"), QStringLiteral("Последняя проверка"),
                         QStringLiteral("Предпоследняя проверка"), QStringLiteral("Изменения")}));
        // Changes are last minus previous: extra kinds 2 − 3 = −1, suspicious numbers 1 − 0 = +1,
        // and equal counts give an unsigned "0". The totals are 2 + 2 + 1 = 5 and 3 + 2 = 5, so
        // the total change is 0.
        QCOMPARE(Rows(list), (QStringList{
                                 "Недостающих видов документов|0|0|0",
                                 "Лишних видов документов|2|3|-1",
                                 "Недостающих принявших органов|0|0|0",
                                 "Лишних принявших органов|0|0|0",
                                 "Недостающих дат|2|2|0",
                                 "Лишних дат|0|0|0",
                                 "Недостающих номеров документов|0|0|0",
                                 "Лишних номеров документов|0|0|0",
                                 "Нехватающих видов документов из словаря комбинаций|0|0|0",
                                 "Видов документов, отсутсвующих в словаре|0|0|0",
                                 "Принявших органов, отсутсвующих в словаре|0|0|0",
                                 "Подозрительных номеров документов|1|0|+1",
                                 "Общее количество ошибок|5|5|0",
                                 "Проверенные файлы|/data/one.otk|/data/one.otk|",
                                 "|/data/two.otk||",
                                 "|/data/three.otk||",
                             }));
    }

    // Counts the pixels of exactly two colours; the counting lambda assigns the first colour to
    // the last check's bars and the second to the previous check's bars.
    void chartDrawsBothChecksToOneScale() {
        // Pixels of the bars of the last and of the previous check, below the legend.
        auto bar_pixels = [](ui::StatisticChart* chart) {
            chart->resize(chart->sizeHint());
            const QImage image = chart->grab().toImage();
            std::pair<int, int> pixels{0, 0};
            // Scanning starts one text line plus 12 pixels down, which the lambda's comment gives
            // as below the legend, so legend swatches in the same colours are not counted.
            for (int y = chart->fontMetrics().height() + 12; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // The mask drops the alpha byte so that only RGB is compared.
                    const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
                    pixels.first += rgb == 0x2F6FB5 ? 1 : 0;
                    pixels.second += rgb == 0xA8B4C0 ? 1 : 0;
                }
            }
            return pixels;
        };
        CheckResults results;
        {
            ui::StatisticsSheet sheet(results);
            // With no errors at all, no bar pixels of either colour are drawn.
            QCOMPARE(bar_pixels(sheet.StatisticPage()->Chart()), (std::pair{0, 0}));
        }
        // The previous check gets four extra-kind errors; after `StartNewCheck` the last check
        // gets two extra-kind and two suspicious-number errors.
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 4);
        results.StartNewCheck();
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 2);
        Add(results, SuspiciousNumber, QStringLiteral("Подозрительный номер: 1-3"), 2);
        ui::StatisticsSheet sheet(results);
        ui::StatisticChart* chart = sheet.StatisticPage()->Chart();
        // The largest count in either check, 4, fills the full 300 pixels, and the other lengths
        // are proportional: 2 of 4 gives 150.
        QCOMPARE(chart->BarLength(4, 300), 300);
        QCOMPARE(chart->BarLength(2, 300), 150);
        // 1 of 4 over 30 pixels is 7.5, giving 7. Over 3 pixels it would be 0.75, yet 2 is
        // expected.
        QCOMPARE(chart->BarLength(1, 30), 7);
        QCOMPARE(chart->BarLength(1, 3), 2);  // a single error still shows
        QCOMPARE(chart->BarLength(0, 300), 0);
        // Two bars of half length in the last check against one full bar in the previous check
        // must cover the same area, within 5% of the previous count.
        const auto [last, previous] = bar_pixels(chart);
        // Two bars of 2 against one of 4: the same area, within the rounding of a pixel.
        QVERIFY2(std::abs(last - previous) <= previous / 20,
                 qPrintable(QStringLiteral("%1 against %2").arg(last).arg(previous)));
        QVERIFY(previous > 0);
    }

    // The longest kind is shown whole in the counters and in the chart; the chart scrolls
    // where the window is too small for it.
    void longestKindIsNotCut() {
        CheckResults results;
        ui::StatisticsSheet sheet(results);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // The statistic page exposes the counters list and the chart.
        ui::StatsList* list = sheet.StatisticPage()->List();
        ui::StatisticChart* chart = sheet.StatisticPage()->Chart();
        // Column 0 must exceed each kind label's text width by more than 6 pixels, and the chart
        // must ask for more width than the label.
        for (std::string_view label : kErrorKindCountLabels) {
            const QString text = ui::ToQt(label);
            QVERIFY2(list->columnWidth(0) > list->fontMetrics().horizontalAdvance(text) + 6,
                     qPrintable(text));
            QVERIFY(chart->minimumSizeHint().width() >
                    chart->fontMetrics().horizontalAdvance(text));
        }
        // The chart sits in a scroll area's viewport, so its grandparent is the `QScrollArea`
        // itself.
        QVERIFY(chart->parentWidget() != nullptr &&
                qobject_cast<QScrollArea*>(chart->parentWidget()->parentWidget()) != nullptr);
    }

    // The file list shows one row per file of the last check, in the order the files were added,
    // as "name|last|previous|change".
    void countsTheErrorsOfEachFile() {
        CheckResults results;
        results.AddCheckedFile("/data/one.otk");
        // Errors are matched to files by the name passed here, not by the full path; null
        // snapshots are accepted.
        results.AddError("one.otk", nullptr, nullptr, ExtraKind, 1, "a", "x", OleDate{});
        results.StartNewCheck();
        for (const char* path : {"/data/one.otk", "/data/two.otk", "/data/пусто.otk"}) {
            results.AddCheckedFile(path);
        }
        for (const char* name : {"two.otk", "two.otk", "one.otk", "two.otk"}) {
            results.AddError(name, nullptr, nullptr, ExtraKind, 1, "a", "x", OleDate{});
        }
        ui::StatisticsSheet sheet(results);
        // "two.otk" has three errors in the last check, so +3. "one.otk" has 1 against 1. The
        // third file was checked but had no errors, so it still gets a row of zeros.
        QCOMPARE(Rows(sheet.StatisticPage()->FileList()),
                 (QStringList{"one.otk|1|1|0", "two.otk|3|0|+3", "пусто.otk|0|0|0"}));
        // Before any check the table is empty, not missing.
        CheckResults none;
        // With no check at all, the file list exists but has no rows.
        ui::StatisticsSheet empty(none);
        QCOMPARE(Rows(empty.StatisticPage()->FileList()), QStringList{});
    }

    // Two checked files of the same name count apart, under the names their errors carry.
    void filesOfTheSameNameCountApart() {
        CheckResults results;
        // The second argument is the name the file's errors carry, so two files with the same base
        // name stay apart.
        results.AddCheckedFile("/in/a/export.otk", "a/export.otk");
        results.AddCheckedFile("/in/b/export.otk", "b/export.otk");
        // One error for a/export.otk and two for b/export.otk give the counts 1 and 2.
        for (const char* name : {"a/export.otk", "b/export.otk", "b/export.otk"}) {
            results.AddError(name, nullptr, nullptr, ExtraKind, 1, "a", "x", OleDate{});
        }
        ui::StatisticsSheet sheet(results);
        QCOMPARE(Rows(sheet.StatisticPage()->FileList()),
                 (QStringList{"a/export.otk|1|0|+1", "b/export.otk|2|0|+2"}));
    }

    // The documents page counts only extra-kind and missing-kind errors, grouped by message. The
    // bodies page counts only extra-body and missing-body errors.
    void groupsKindsAndBodiesByMessage() {
        CheckResults results;
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 6);
        // A missing-kind error with an "extra" message still counts under that message: it becomes
        // the "УКАЗ" row, 0 against 1.
        Add(results, MissingKind, kExtra + QStringLiteral("УКАЗ"), 1);
        Add(results, ExtraBody, QStringLiteral("Лишний принявший орган: МИНФИН"), 2);
        // Unknown-body errors share the message but are left out, so "МИНФИН" reads 0 against 2,
        // not 0 against 7.
        Add(results, UnknownBody, QStringLiteral("Лишний принявший орган: МИНФИН"), 5);
        results.StartNewCheck();
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 4);
        Add(results, MissingKind, kMissing + QStringLiteral("ЗАКОН"), 1);
        // Same message text, other kinds: not on the documents page.
        Add(results, MissingCombinationKind, kMissing + QStringLiteral("ЗАКОН"), 2);
        // Left out as well, so "ПРИКАЗ" reads 4 against 6 rather than 7 against 6.
        Add(results, UnknownKind, kExtra + QStringLiteral("ПРИКАЗ"), 3);
        Add(results, MissingBody, QStringLiteral("Недостающий принявший орган: ГОСДУМА"), 1);
        Add(results, UnknownBody, QStringLiteral("Недостающий принявший орган: ГОСДУМА"), 7);

        ui::StatisticsSheet sheet(results);
        auto* documents = List(&sheet, "documentsList");
        QCOMPARE(Headers(documents),
                 (QStringList{QStringLiteral("#"), QStringLiteral("Описание ошибки"),
                              QStringLiteral("Текущая проверка"),
                              QStringLiteral("Предыдущая проверка"), QStringLiteral("Изменения")}));
        // Messages of the last check are numbered ahead of "УКАЗ", which appears only in the
        // previous check.
        QCOMPARE(Rows(documents), (QStringList{
                                      "1|Лишний вид документа: ПРИКАЗ|4|6|-2",
                                      "2|Недостающий вид документа: ЗАКОН|1|0|+1",
                                      "3|Лишний вид документа: УКАЗ|0|1|-1",
                                  }));
        QCOMPARE(Rows(List(&sheet, "bodiesList")),
                 (QStringList{
                     "1|Недостающий принявший орган: ГОСДУМА|1|0|+1",
                     "2|Лишний принявший орган: МИНФИН|0|2|-2",
                 }));
        // The sheet opens sorted ascending by the "#" column.
        auto* header = documents->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // Each row gives the list to use, the header columns to click in turn, the column to read
    // afterwards, its expected texts, and the sort order left on the header.
    void headerClicksSort_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("shownColumn");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<Qt::SortOrder>("order");

        // The change column sorts by signed number: −2, then eight 0s, then +1 and +3. A plain
        // text sort would put "+" before "−".
        QTest::newRow("change ascending: -2 before +1")
            << "documentsList" << QList<int>{4} << 4
            << QStringList{"-2", "0", "0", "0", "0", "0", "0", "0", "0", "+1", "+3"}
            << Qt::AscendingOrder;
        QTest::newRow("change twice: descending")
            << "documentsList" << QList<int>{4, 4} << 4
            << QStringList{"+3", "+1", "0", "0", "0", "0", "0", "0", "0", "0", "-2"}
            << Qt::DescendingOrder;
        // The sheet starts sorted ascending on "#", so one click on it reverses to descending.
        QTest::newRow("# descending compares numbers: 11 and 10 before 9")
            << "documentsList" << QList<int>{0} << 0
            << QStringList{"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}
            << Qt::DescendingOrder;
        // Clicking another column first means the next click on "#" sorts ascending again.
        QTest::newRow("after another column, # starts ascending")
            << "documentsList" << QList<int>{2, 0} << 0
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}
            << Qt::AscendingOrder;
        // Current counts: nine letters at 1, К at 2 and Л at 3.
        QTest::newRow("current count ascending")
            << "documentsList" << QList<int>{2} << 2
            << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1", "2", "3"}
            << Qt::AscendingOrder;
        // Code page 1251 order puts "№" (0xB9) before the letters, unlike Unicode order.
        QTest::newRow("text by code page bytes")
            << "bodiesList" << QList<int>{1, 1} << 1
            << QStringList{"Орган Б", "Орган А", "Орган №1"} << Qt::DescendingOrder;
    }

    // All rows use the same two checks, so only the clicks and the list differ between cases.
    void headerClicksSort() {
        QFETCH(QString, list);
        QFETCH(QList<int>, clicks);
        QFETCH(int, shownColumn);
        QFETCH(QStringList, expected);
        QFETCH(Qt::SortOrder, order);

        // Eleven messages А to Л (code page order, so rows 1 to 11): А goes from 3 to 1, Б to И
        // stay at 1, К goes from 1 to 2, Л is new with 3.
        CheckResults results;
        const QString letters = QStringLiteral("АБВГДЕЖЗИКЛ");
        // Previous check: А three times and Б to К once each; Л is absent.
        Add(results, ExtraKind, kExtra + letters[0], 3);
        for (int i = 1; i < 10; ++i) {
            Add(results, ExtraKind, kExtra + letters[i], 1);
        }
        // "Орган А" is in both checks, and the other two bodies are in the last check only.
        Add(results, ExtraBody, QStringLiteral("Орган А"), 1);
        results.StartNewCheck();
        Add(results, ExtraKind, kExtra + letters[0], 1);
        for (int i = 1; i < 9; ++i) {
            Add(results, ExtraKind, kExtra + letters[i], 1);
        }
        Add(results, ExtraKind, kExtra + letters[9], 2);
        Add(results, ExtraKind, kExtra + letters[10], 3);
        Add(results, ExtraBody, QStringLiteral("Орган №1"), 1);
        Add(results, ExtraBody, QStringLiteral("Орган Б"), 1);
        Add(results, ExtraBody, QStringLiteral("Орган А"), 1);

        ui::StatisticsSheet sheet(results);
        sheet.show();
        // Object names are ASCII, so the Latin-1 bytes of the fetched name are the name itself.
        QTableWidget* table = List(&sheet, list.toLatin1().constData());
        // Makes the list's tab current so that its header is laid out and visible before it is
        // clicked.
        table->window()
            ->findChild<QTabWidget*>(QStringLiteral("pages"))
            ->setCurrentWidget(table->parentWidget());
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Each click goes to the header, as a user's would, rather than calling `sortItems`.
        for (int column : clicks) {
            ClickHeader(table, column);
        }
        QCOMPARE(Column(table, shownColumn), expected);
        // The sort indicator follows the last clicked column.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), clicks.back());
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), order);
        // Whole rows move: the message stays with its number.
        for (int row = 0; row < table->rowCount(); ++row) {
            // Number k was given to the k-th letter, so a row numbered k must still hold the
            // message for `letters[k - 1]`.
            const int number = table->item(row, 0)->text().toInt();
            if (list == QLatin1String("documentsList")) {
                QCOMPARE(table->item(row, 1)->text(), kExtra + letters[number - 1]);
            }
        }
    }

    // Row 8 holds the longest counter label.
    void cutCellsShowTheirWholeText() {
        CheckResults results;
        ui::StatisticsSheet sheet(results);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        auto* list = List(&sheet, "statisticList");
        const QString label = QStringLiteral("Нехватающих видов документов из словаря комбинаций");
        QCOMPARE(list->item(8, 0)->text(), label);

        // Sends a tooltip help event at the centre of the cell, with the global position mapped
        // from the viewport, as hovering would.
        auto ask_for_tip = [&](int row) {
            const QPoint at = list->visualItemRect(list->item(row, 0)).center();
            QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &event);
        };
        // At 60 pixels the label is cut, so asking for a tip shows the whole label.
        list->setColumnWidth(0, 60);
        ask_for_tip(8);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), label);

        // Waits until the first tip is gone, so that the next check cannot see it.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // At 2000 pixels the label fits, and no tip is shown.
        list->setColumnWidth(0, 2000);
        ask_for_tip(8);
        QVERIFY(!QToolTip::isVisible());
    }

    // Every header shows its whole text, numbers stand right-aligned, and a wider sheet
    // gives its width to the text columns, on every page.
    void listsFitHeadersAlignNumbersAndTakeTheWidth() {
        CheckResults results;
        // One file and errors of two kinds give each of the three lists at least one row, so
        // `item(0, 2)` exists on every page.
        results.AddCheckedFile("/data/batch/export-2024-01.otk");
        Add(results, ExtraKind, kExtra + QStringLiteral("ПРИКАЗ"), 3);
        Add(results, ExtraBody, QStringLiteral("Лишний принявший орган: МИНФИН"), 2);
        ui::StatisticsSheet sheet(results);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        auto* pages = sheet.findChild<QTabWidget*>(QStringLiteral("pages"));
        const char* names[] = {"statisticList", "documentsList", "bodiesList"};
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            auto* list = List(&sheet, names[page]);
            QHeaderView* header = list->horizontalHeader();
            for (int column = 0; column < list->columnCount(); ++column) {
                const QString text = list->horizontalHeaderItem(column)->text();
                QVERIFY2(header->fontMetrics().horizontalAdvance(text) < list->columnWidth(column),
                         qPrintable(text));
            }
            // Column 2 holds a count on every page and stands right-aligned. On the two message
            // pages, column 1 holds the message text and stays left.
            QVERIFY(list->item(0, 2)->textAlignment() & Qt::AlignRight);
            if (page > 0) {
                QVERIFY(!(list->item(0, 1)->textAlignment() & Qt::AlignRight));
            }

            auto widths = [&] {
                QList<int> all;
                for (int column = 0; column < list->columnCount(); ++column) {
                    all.push_back(list->columnWidth(column));
                }
                return all;
            };
            const QList<int> before = widths();
            // Widening the sheet by 300 pixels must change the column widths. `QTRY_VERIFY` waits
            // for the layout to settle.
            sheet.resize(sheet.width() + 300, sheet.height());
            QTRY_VERIFY(widths() != before);
            const QList<int> after = widths();
            int sum = 0;
            for (int width : after) {
                sum += width;
            }
            // The columns together fill the viewport exactly: no blank strip and no horizontal
            // scrolling.
            QCOMPARE(sum, list->viewport()->width());
            // "Изменения" holds numbers only and keeps its width; the texts grow.
            QCOMPARE(after.back(), before.back());
            QVERIFY(after[1] > before[1]);
            // Shrinks the sheet back so that each page starts from the same width.
            sheet.resize(sheet.width() - 300, sheet.height());
        }
        // The counts of the first page stand right, its labels left.
        auto* statistic = List(&sheet, "statisticList");
        QVERIFY(statistic->item(1, 1)->textAlignment() & Qt::AlignRight);
        QVERIFY(!(statistic->item(1, 0)->textAlignment() & Qt::AlignRight));
    }

    // The key reads an optional sign, skips leading blanks and stops at the first non-digit. Text
    // without digits, and empty text, give 0.
    void numberKeysReadLikeTheListDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("key");
        QTest::newRow("plus") << "+3" << 3LL;
        QTest::newRow("minus") << "-2" << -2LL;
        QTest::newRow("blanks first") << "  12 files" << 12LL;
        QTest::newRow("no digits") << "abc" << 0LL;
        QTest::newRow("empty") << "" << 0LL;
    }

    void numberKeysReadLikeTheListDoes() {
        QFETCH(QString, text);
        QFETCH(long long, key);
        // The rows show "+3" as 3, "  12 files" as 12 and "abc" as 0.
        QCOMPARE(ui::NumberSortKey(text), key);
    }
};

// `QTEST_MAIN` supplies `main` with the application object that widgets need. The moc include
// builds the meta-object for this class, which is declared in this source file.
QTEST_MAIN(StatisticSheetTest)
#include "statistic_sheet_test.moc"
