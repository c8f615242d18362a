/*
 * Checks ErrorFilterProxy, the sorted and filtered view over an ErrorListModel whose rows point
 * into a CheckResults. Each test gets a fresh check, model and proxy: the six kErrors rows are
 * added to the results, appended to the model in the same order and flushed, so a row's display
 * number is its place in that order. The sort cases sort again and again from different earlier
 * states and compare the display numbers shown. The filter case mixes sorting, quick filters, rows
 * that arrive before Flush, and a Clear.
 */
#include "ui/results/error_filter_proxy.h"

#include <QtTest>

#include "base/error_kind.h"
#include "check/check_results.h"
#include "text/code_page.h"
#include "ui/qt_text.h"
#include "ui/results/error_list_model.h"

using namespace lorvane;
using namespace lorvane::ui;

namespace {

// One check error: record number, file and reason in UTF-8, converted to code page 1251 when it is
// added.
struct Error {
    int number;
    const char* file;
    const char* message;
    ErrorKind kind;
};

// Ties in every column; "Я" (0xDF) sorts after Latin letters and "в" (0xE2) before "н" (0xED)
// in code page 1251; 9 before 10 as numbers, not as texts. Display numbers 1 to 6.
const Error kErrors[] = {
    {10, "b.otk", "Лишний номер: 2", ErrorKind::ExtraNumber},
    {9, "a.otk", "Лишний номер: 1", ErrorKind::ExtraNumber},
    {10, "a.otk", "Лишний вид документа: ПРИКАЗ", ErrorKind::ExtraKind},
    {9, "b.otk", "Лишний номер: 1", ErrorKind::ExtraNumber},
    {100, "Я.otk", "Лишний номер: 1", ErrorKind::ExtraNumber},
    {10, "b.otk", "Недостающий номер: 2", ErrorKind::MissingNumber},
};

}  // namespace

class ErrorFilterProxyTest : public QObject {
    Q_OBJECT
private:
    CheckResults results_;
    std::unique_ptr<ErrorListModel> rows_;
    std::unique_ptr<ErrorFilterProxy> proxy_;

    // Collects the display number of each row the proxy shows, top to bottom, so that an order can
    // be compared as a string such as "2 4 1 3 6 5".
    QStringList Numbers() const {
        QStringList numbers;
        for (int row = 0; row < proxy_->rowCount(); ++row) {
            numbers << ToQt(proxy_->CellText(row, ErrorListModel::kErrorNumber));
        }
        return numbers;
    }

private slots:
    // StartNewCheck empties the results left by the previous test. Each Append passes the position
    // of the error just added, which is TotalCount() - 1.
    void init() {
        results_.StartNewCheck();
        rows_ = std::make_unique<ErrorListModel>(results_);
        proxy_ = std::make_unique<ErrorFilterProxy>(*rows_);
        for (const Error& error : kErrors) {
            results_.AddError(Utf8ToCp1251(error.file), nullptr, nullptr, error.kind, error.number,
                              Utf8ToCp1251(error.message), "", OleDate{});
            rows_->Append(results_.TotalCount() - 1, error.kind);
        }
        // Appended rows are held back until Flush, so without it the proxy would show no rows.
        rows_->Flush();
    }
    // The proxy goes before the model it wraps.
    void cleanup() {
        proxy_.reset();
        rows_.reset();
    }

    // The order of each sort, whatever was sorted before; equal keys keep the check's order
    // in both directions.
    void sortsByKeyThenByTheCheck_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("order");
        QTest::newRow("error number descending") << 0 << false << "6 5 4 3 2 1";
        // Ascending, records 9 are rows 2 and 4, records 10 are rows 1, 3 and 6, and record 100 is
        // row 5, which gives "2 4 1 3 6 5". Descending reverses the groups but not the rows inside
        // a group.
        QTest::newRow("record number") << 1 << true << "2 4 1 3 6 5";
        QTest::newRow("record number descending") << 1 << false << "5 1 3 6 2 4";
        QTest::newRow("file") << 2 << true << "2 3 1 4 6 5";
        QTest::newRow("file descending") << 2 << false << "5 1 4 6 2 3";
        QTest::newRow("reason") << 3 << true << "3 2 4 5 1 6";
        QTest::newRow("reason descending") << 3 << false << "6 1 2 4 5 3";
    }
    void sortsByKeyThenByTheCheck() {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(QString, order);
        // -1 sorts from the unsorted state, while 3 and 1 first sort by reason or by record number
        // descending, so the result must not depend on the earlier sort.
        for (int before : {-1, 3, 1}) {
            if (before >= 0) {
                proxy_->SortByColumn(before, false);
            }
            proxy_->SortByColumn(column, ascending);
            QCOMPARE(Numbers().join(' '), order);
        }
        // Texts and error positions travel with their rows.
        for (int row = 0; row < proxy_->rowCount(); ++row) {
            // ErrorIndexAt maps a shown row back to its position in the results; rows were
            // appended in order, so the display number is that position plus one.
            const int error = proxy_->ErrorIndexAt(row);
            QCOMPARE(proxy_->CellText(row, 0), std::to_string(error + 1));
            QCOMPARE(proxy_->CellText(row, 3), results_.AllErrors().Message(error));
        }
    }

    // Hidden rows come back in their sorted place; a clear of the model brings back the
    // check's order.
    void quickFilterKeepsTheSort() {
        proxy_->SortByColumn(ErrorListModel::kRecordNumber, true);
        QuickFilter filter;
        filter.text = "b.otk";
        proxy_->SetQuickFilter(filter);
        // The b.otk rows 1, 4 and 6 have records 10, 9 and 10, so the record sort shows 4 first
        // and keeps 1 before 6.
        QCOMPARE(Numbers().join(' '), QStringLiteral("4 1 6"));
        QCOMPARE(proxy_->PassingCount(), 3);
        proxy_->SetQuickFilter({});
        QCOMPARE(Numbers().join(' '), QStringLiteral("2 4 1 3 6 5"));

        proxy_->SortByColumn(ErrorListModel::kReason, false);
        filter = {};
        // Clearing the ExtraNumber bit leaves rows 3 and 6, and the reason sort, still descending,
        // puts row 6's missing-number reason first.
        filter.kinds &= ~(1u << static_cast<int>(ErrorKind::ExtraNumber));
        proxy_->SetQuickFilter(filter);
        QCOMPARE(Numbers().join(' '), QStringLiteral("6 3"));
        // A record number matches as a text; the reason in any letter case.
        filter = {};
        filter.text = "10";
        proxy_->SetQuickFilter(filter);
        // "10" is found in record 10 (rows 1, 3 and 6) and in record 100 (row 5), still in
        // reason-descending order.
        QCOMPARE(Numbers().join(' '), QStringLiteral("6 1 5 3"));
        filter.text = Utf8ToCp1251("приказ");
        proxy_->SetQuickFilter(filter);
        QCOMPARE(Numbers().join(' '), QStringLiteral("3"));

        // Rows that arrive while filtered are filtered and counted before they are shown.
        results_.AddError("c.otk", nullptr, nullptr, ErrorKind::ExtraKind, 7,
                          Utf8ToCp1251("Лишний вид документа: ПРИКАЗ"), "", OleDate{});
        rows_->Append(results_.TotalCount() - 1, ErrorKind::ExtraKind);
        // The new row passes the filter and is counted at once, but it stays hidden until Flush.
        QCOMPARE(proxy_->rowCount(), 1);
        QCOMPARE(proxy_->PassingCount(), 2);
        rows_->Flush();
        QCOMPARE(Numbers().join(' '), QStringLiteral("3 7"));

        rows_->Clear();
        proxy_->SetQuickFilter({});
        // After Clear the model takes any errors in any order, and display numbers start again at
        // 1.
        for (int error : {4, 0, 2}) {
            rows_->Append(error, results_.AllErrors().Kind(static_cast<std::size_t>(error)));
        }
        rows_->Flush();
        QCOMPARE(Numbers().join(' '), QStringLiteral("1 2 3"));
        QCOMPARE(proxy_->ErrorIndexAt(0), 4);
    }
};

QTEST_MAIN(ErrorFilterProxyTest)
#include "error_filter_proxy_test.moc"
