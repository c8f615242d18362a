/*
 * Drives the error list of a running application: each test starts an AppUnderTest on a fresh
 * temporary settings folder, adds errors straight to the workspace's CheckResults and flushes them
 * into the ErrorListView. Its ErrorFilterProxy and SortListCtrl are then worked through real
 * header clicks, key presses, actions and dialog widgets. File choosers and message boxes are
 * scripted through app_->choosers and app_->prompts, so reports, exports and warnings are checked
 * without waiting on modal dialogs. The list is read back as cell texts, selected rows, status
 * pane texts and written files.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "app_fixture.h"
#include "base/error_kind.h"
#include "check/report_export.h"
#include "support/modal_windows.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sort_indicator_header.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/command_ids.h"
#include "ui/qt_text.h"
#include "ui/results/check_results_relay.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_model.h"
#include "ui/results/error_list_view.h"
#include "ui/results/quick_filter_bar.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::ReadBytes;
using lorvane::testing::TempDir;

namespace {

// One error to add. The kind defaults to ExtraNumber and the item to an empty text, so most tables
// give only number, file and message.
struct Row {
    int number;
    const char* file;
    const char* message;
    ErrorKind kind = ExtraNumber;
    const char* item = "";
};

// The rows the find cases search, in the order added (display numbers 1 to 6).
const std::vector<Row> kFindRows = {
    {300, "b.otk", "Лишний вид документа: ПОСТАНОВЛЕНИЕ"},
    {100, "a.otk", "Лишний принявший орган: МИНФИН РФ"},
    {200, "c.otk", "Лишняя дата: ВИДАЛ 1"},
    {50, "a.otk", "Лишний номер: \"12-ФЗ\""},
    {1000, "b.otk", "Лишний номер: 555"},
    {20, "d.otk", "Лишний номер: 7"},
};

// Adds to the results only, converting each text to code page 1251; the list shows nothing new
// until FlushRows.
void AddRows(CheckWorkspace& doc, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        doc.Results().AddError(Utf8ToCp1251(row.file), nullptr, nullptr, row.kind, row.number,
                               Utf8ToCp1251(row.message), Utf8ToCp1251(row.item), OleDate{});
    }
}

// Clicks the middle of one header section. sectionViewportPosition is in the header viewport's
// coordinates, which is where the click is sent.
void ClickHeader(SortListCtrl* list, int column, Qt::MouseButton button = Qt::LeftButton) {
    QHeaderView* header = list->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), button, {}, at);
}

// Reads one column's texts from the proxy, row by row in the order the list shows them.
QStringList Column(ErrorFilterProxy* model, int column) {
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        cells << ToQt(model->CellText(row, column));
    }
    return cells;
}

}  // namespace

class ErrorListTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<AppUnderTest> app_;
    MainWindow* frame_ = nullptr;
    ErrorListView* view_ = nullptr;
    SortListCtrl* list_ = nullptr;

    // UpdateCommandUI refreshes the enabled state of actions such as Find Next and Save Report
    // once rows have arrived.
    void Fill(const std::vector<Row>& rows) {
        AddRows(app_->Doc(), rows);
        view_->FlushRows();
        frame_->UpdateCommandUI();
    }

private slots:
    // Settings are prepared in the temporary folder before the app starts, so column widths and
    // dialog state stored by one test do not reach the next. Waiting for the window to be exposed
    // lets header and key clicks land on a window that is shown.
    void init() {
        dir_ = std::make_unique<TempDir>();
        testing::PrepareSettingsDir(dir_->Path().string());
        app_ = std::make_unique<AppUnderTest>(dir_->Path().string());
        frame_ = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        view_ = frame_->View();
        list_ = view_->List();
    }
    // The app goes first, so it is closed before its settings folder is removed.
    void cleanup() {
        app_.reset();
        dir_.reset();
    }

    void headerClicksSortAndMark() {
        std::vector<Row> rows;
        const char* files[] = {"b.otk", "a.otk", "c.otk"};
        // Record numbers are (i * 37) % 11 + 1: i = 0 gives 1, i = 1 gives 5, i = 11 gives 1
        // again. Records 1 to 11 therefore appear, with 1 twice as a tie for the sort.
        for (int i = 0; i < 12; ++i) {
            rows.push_back({(i * 37) % 11 + 1, files[i % 3], "Лишний номер: 1"});
        }
        Fill(rows);
        ErrorFilterProxy* model = view_->Model();
        // Which display number belongs to which database number must survive every sort.
        auto pairs = [&] {
            std::map<QString, QString> pairs;
            for (int row = 0; row < model->rowCount(); ++row) {
                pairs[ToQt(model->CellText(row, 0))] = ToQt(model->CellText(row, 1));
            }
            return pairs;
        };
        // Maps each display number to its record number, taken before any sort.
        const auto before = pairs();
        auto numbers = [&](int column) {
            std::vector<int> values;
            for (const QString& cell : Column(model, column)) {
                values.push_back(cell.toInt());
            }
            return values;
        };

        ClickHeader(list_, 1);
        const auto ascending = numbers(1);
        QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));
        QCOMPARE(list_->SortHeader()->SortColumn(), 1);
        QVERIFY(list_->SortHeader()->IsAscending());
        // A second click on the sorted column turns the sort descending.
        ClickHeader(list_, 1);
        auto descending = numbers(1);
        QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
        QVERIFY(!list_->SortHeader()->IsAscending());
        // A click on another column starts that column ascending.
        ClickHeader(list_, 2);
        const QStringList files_sorted = Column(model, 2);
        QCOMPARE(files_sorted.first(), QStringLiteral("a.otk"));
        QCOMPARE(files_sorted.last(), QStringLiteral("c.otk"));
        QVERIFY(std::is_sorted(files_sorted.begin(), files_sorted.end()));
        QVERIFY(list_->SortHeader()->IsAscending());
        // Numbers compare as numbers: 10 comes after 9, not after 1.
        ClickHeader(list_, 0);
        QCOMPARE(numbers(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        ClickHeader(list_, 0);
        QCOMPARE(numbers(0), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(pairs(), before);
    }

    // The errors of one record keep the order of the check under every sort, whatever was
    // sorted before, with and without the quick filter.
    void errorsOfOneRecordKeepTheirOrder_data() {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("all rows") << false;
        QTest::newRow("quick filter on") << true;
    }
    void errorsOfOneRecordKeepTheirOrder() {
        QFETCH(bool, filtered);
        // Record 7 has four errors whose reasons sort in the opposite order.
        Fill({{7, "a.otk", "Лишний номер: 4"},
              {3, "a.otk", "Лишний номер: 9"},
              {7, "a.otk", "Лишний номер: 3"},
              {7, "a.otk", "Лишний номер: 2"},
              {7, "a.otk", "Лишний номер: 1"}});
        if (filtered) {
            QuickFilter filter;
            filter.text = FromQt(QStringLiteral("Лишний"));
            view_->SetQuickFilter(filter);
        }
        ErrorFilterProxy* model = view_->Model();
        auto record_7 = [&] {
            QStringList numbers;
            for (int row = 0; row < model->rowCount(); ++row) {
                // Display numbers of record 7's rows, in the order shown.
                if (model->CellText(row, 1) == "7") {
                    numbers << ToQt(model->CellText(row, 0));
                }
            }
            return numbers;
        };
        const QStringList in_check_order{"1", "3", "4", "5"};
        ClickHeader(list_, 3);  // by reason: 5, 4, 3, 1 for record 7
        // The sort by record must not keep the reason order among record 7's four errors.
        ClickHeader(list_, 1);
        QCOMPARE(record_7(), in_check_order);
        ClickHeader(list_, 1);
        QCOMPARE(record_7(), in_check_order);
        // Descending, record 7 comes before record 3.
        QCOMPARE(ToQt(model->CellText(0, 1)), QStringLiteral("7"));
    }

    void sortingOffOrOtherButtonsLeaveTheOrder() {
        Fill(kFindRows);
        const QStringList order = Column(view_->Model(), 1);
        // A right click neither sorts nor moves the indicator from column 0.
        ClickHeader(list_, 1, Qt::RightButton);
        QCOMPARE(Column(view_->Model(), 1), order);
        QCOMPARE(list_->SortHeader()->SortColumn(), 0);
        // With sorting turned off through the relay, a left click does nothing either.
        frame_->Relay()->EnableSorting(false);
        ClickHeader(list_, 1);
        QCOMPARE(Column(view_->Model(), 1), order);
        QCOMPARE(list_->SortHeader()->SortColumn(), 0);
        frame_->Relay()->EnableSorting(true);
        ClickHeader(list_, 1);
        // Record ascending once sorting is back on: 20 is the smallest record in kFindRows.
        QCOMPARE(Column(view_->Model(), 1).first(), QStringLiteral("20"));
    }

    void findDialogSearches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole_word");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("found");
        // Each row gives the text, the whole-word flag, the direction, the row selected before the
        // search (-1 for none) and the row found (-1 when nothing is found). Letters match in any
        // case, as "вида" finding "ВИДАЛ" shows.
        QTest::newRow("whole word from the top") << "вид" << true << true << -1 << 0;
        QTest::newRow("part of a word") << "вида" << false << true << -1 << 2;
        // From row 0 the next "вид" is inside "ВИДАЛ" on row 2, which whole word rejects, and no
        // later row matches.
        QTest::newRow("whole word skips a longer word") << "вид" << true << true << 0 << -1;
        // The search does not go past the last row to the top.
        QTest::newRow("down from the last row") << "лишний" << false << true << 5 << -1;
        // Going up from row 3, row 2 is passed over because "Лишняя" does not contain the text, so
        // row 1 is found.
        QTest::newRow("up from a selection") << "лишний" << false << false << 3 << 1;
        QTest::newRow("up from the bottom") << "лишний" << false << false << -1 << 5;
        QTest::newRow("quoted word at the end") << "12-фз" << true << true << -1 << 3;
        // Display number 5 is row 4, and none of the texts has a whole word "5".
        QTest::newRow("display number not searched") << "5" << true << true << -1 << -1;
        // Row 0 is itself in b.otk, and the search starts after the selected row, so the next
        // b.otk row, 4, is found.
        QTest::newRow("file name") << "B.OTK" << false << true << 0 << 4;
        QTest::newRow("several words") << "минфин рф" << true << true << -1 << 1;
    }
    void findDialogSearches() {
        QFETCH(QString, text);
        QFETCH(bool, whole_word);
        QFETCH(bool, down);
        QFETCH(int, selected);
        QFETCH(int, found);
        Fill(kFindRows);
        if (selected >= 0) {
            view_->SelectRow(selected);
        }
        frame_->Action(ID_EDIT_FIND)->trigger();
        FindDialog* dialog = list_->OpenDialog();
        QVERIFY(dialog && dialog->isVisible());
        dialog->findChild<QLineEdit*>("findText")->setText(text);
        dialog->findChild<QCheckBox*>("wholeWord")->setChecked(whole_word);
        dialog->findChild<QRadioButton*>(down ? "searchDown" : "searchUp")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("findNextButton"), Qt::LeftButton);

        // When nothing is found, the selection stays on the row selected before, or on none.
        QCOMPARE(list_->SelectedRow(), found < 0 ? selected : found);
        const auto& messages = app_->prompts.messages;
        if (found < 0) {
            // A failed search shows exactly one information box with only an OK button.
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(ToQt(messages[0].text), QStringLiteral("Поиск завершен."));
            QCOMPARE(messages[0].icon, MessageIcon::kInformation);
            QCOMPARE(messages[0].buttons, MessageButtons::kOk);
        } else {
            QVERIFY(messages.empty());
        }
    }

    void findNextRepeatsTheSearchAndTheDialogRemembers() {
        Fill(kFindRows);
        // Find Next has no search to repeat until one has run.
        QVERIFY(!frame_->Action(ID_EDIT_FIND_NEXT)->isEnabled());
        frame_->Action(ID_EDIT_FIND)->trigger();
        FindDialog* dialog = list_->OpenDialog();
        dialog->findChild<QLineEdit*>("findText")->setText(QStringLiteral("лишний"));
        dialog->findChild<QCheckBox*>("wholeWord")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("findNextButton"), Qt::LeftButton);
        QCOMPARE(list_->SelectedRow(), 0);
        // A second Ctrl+F while the dialog is open opens nothing new.
        frame_->Action(ID_EDIT_FIND)->trigger();
        QCOMPARE(list_->OpenDialog(), dialog);
        dialog->close();
        QTRY_VERIFY(!list_->OpenDialog());

        QVERIFY(frame_->Action(ID_EDIT_FIND_NEXT)->isEnabled());
        // F3 is sent to the main window, so that window must be active again after the dialog
        // closes.
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_));
        // "Лишняя" in row 2 is another word.
        for (int expected : {1, 3, 4, 5, 5}) {
            QTest::keyClick(frame_, Qt::Key_F3);
            QCOMPARE(list_->SelectedRow(), expected);
        }
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});

        frame_->Action(ID_EDIT_FIND)->trigger();
        dialog = list_->OpenDialog();
        // Reopened, the dialog shows the last text, whole-word setting and direction.
        QCOMPARE(dialog->findChild<QLineEdit*>("findText")->text(), QStringLiteral("лишний"));
        QVERIFY(dialog->findChild<QCheckBox*>("wholeWord")->isChecked());
        QVERIFY(dialog->findChild<QRadioButton*>("searchDown")->isChecked());
    }

    void reportWritesTheListAsShown_data() {
        QTest::addColumn<bool>("dos");
        QTest::addColumn<int>("sort_clicks_on_file");
        QTest::addColumn<QList<int>>("order");
        // order lists which of rows is written at each position. Two clicks on the file column
        // sort it descending: я.otk, b.otk, a.otk.
        QTest::newRow("Windows, as added") << false << 0 << QList<int>{0, 1, 2};
        QTest::newRow("DOS, as added") << true << 0 << QList<int>{0, 1, 2};
        QTest::newRow("Windows, by file descending") << false << 2 << QList<int>{2, 0, 1};
    }
    void reportWritesTheListAsShown() {
        QFETCH(bool, dos);
        QFETCH(int, sort_clicks_on_file);
        QFETCH(QList<int>, order);
        const std::vector<Row> rows = {
            {12, "b.otk", "Лишний номер: Я-1"},
            {7, "a.otk", "Лишний принявший орган: МИНФИН РФ"},
            {3, "я.otk", "Лишняя дата: 01.02.2003"},
        };
        Fill(rows);
        for (int click = 0; click < sort_clicks_on_file; ++click) {
            ClickHeader(list_, 2);
        }
        const std::string path = dir_->File("report.txt");
        // The queued path and flag answer the next report file chooser; the flag selects code page
        // 866 output.
        app_->choosers.reports.push_back({path, dos});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();

        std::string expected;
        for (int position = 0; position < order.size(); ++position) {
            const Row& row = rows[static_cast<std::size_t>(order[position])];
            // Each line joins the position in the shown order (from 1, after three spaces), the
            // record, the file and the message with " - ". It is built in code page 1251 before
            // any 866 conversion and ends with CRLF.
            std::string line =
                Utf8ToCp1251("   " + std::to_string(position + 1) + " - " +
                             std::to_string(row.number) + " - " + row.file + " - " + row.message);
            expected += (dos ? Cp1251ToCp866(line) : line) + "\r\n";
        }
        const std::string written = ReadBytes(path);
        QCOMPARE(written, expected);
        // "Я" is 0xDF in code page 1251 and 0x9F in code page 866.
        QCOMPARE(written.find('\x9F') != std::string::npos, dos);
        QCOMPARE(written.find('\xDF') != std::string::npos, !dos);
        QVERIFY(app_->prompts.messages.empty());
    }

    void reportFailureIsShown() {
        Fill(kFindRows);
        // The report goes into a folder that does not exist, so the write fails.
        app_->choosers.reports.push_back({dir_->File("missing/report.txt"), false});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});
        // The described message, then the file and the reason.
        QCOMPARE(ToQt(app_->prompts.messages[0].text),
                 QStringLiteral("Ошибка записи файла-отчёта!\n") +
                     QString::fromStdString(dir_->File("missing/report.txt")) +
                     QStringLiteral(": файл или папка не найдены"));
        QCOMPARE(app_->prompts.messages[0].icon, MessageIcon::kWarning);
        // Cancelling the dialog writes nothing and says nothing.
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        // The chooser was asked a second time with no queued answer, as reports_asked shows.
        QCOMPARE(app_->choosers.reports_asked, 2);
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});
    }

    void exportWritesTheListAsShownForOtherTools() {
        Fill({
            {12, "b.otk", "Лишний номер: \"Я-1\"", ExtraNumber, "Я-1"},
            {7, "a.otk", "Принявший орган \"МИНФИН\" не найден", UnknownBody, "МИНФИН"},
        });
        ClickHeader(list_, 2);  // by file: a.otk first
        const std::string csv_path = dir_->File("report.csv");
        const std::string json_path = dir_->File("report.json");
        // Each queued answer serves one trigger, in order: the first save writes CSV, the second
        // JSON.
        app_->choosers.reports.push_back({csv_path, false, ReportFormat::kCsv});
        app_->choosers.reports.push_back({json_path, false, ReportFormat::kJson});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();

        // The CSV is UTF-8 behind a byte order mark, separated by semicolons, with texts quoted
        // and inner quotes doubled. side is empty for unknown_body and extra for extra_number.
        // repeat_count is 0, and CountRepeats is not called in this test.
        QCOMPARE(ReadBytes(csv_path),
                 std::string("\xEF\xBB\xBF"
                             "position;number_in_base;file;path;kind;side;item;message;"
                             "repeat_count\r\n"
                             "1;7;\"a.otk\";\"\";unknown_body;;\"МИНФИН\";"
                             "\"Принявший орган \"\"МИНФИН\"\" не найден\";0\r\n"
                             "2;12;\"b.otk\";\"\";extra_number;extra;\"Я-1\";"
                             "\"Лишний номер: \"\"Я-1\"\"\";0\r\n"));
        QJsonParseError error;
        const QJsonDocument json =
            QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(json_path)), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray errors = json.array();
        QCOMPARE(errors.size(), 2);
        // JSON entries follow the shown order, so a.otk's unknown_body error comes first.
        QCOMPARE(errors[0][QStringLiteral("kind")].toString(), QStringLiteral("unknown_body"));
        QCOMPARE(errors[1][QStringLiteral("message")].toString(),
                 QStringLiteral("Лишний номер: \"Я-1\""));
        QCOMPARE(errors[1][QStringLiteral("number_in_base")].toInt(), 12);
        QVERIFY(app_->prompts.messages.empty());

        // A folder where the file should go: the message, and the folder stays as it was.
        std::filesystem::create_directory(dir_->File("taken.json"));
        app_->choosers.reports.push_back({dir_->File("taken.json"), false, ReportFormat::kJson});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});
        QCOMPARE(ToQt(app_->prompts.messages[0].text),
                 QStringLiteral("Ошибка записи файла-отчёта!\n") +
                     QString::fromStdString(dir_->File("taken.json")) +
                     QStringLiteral(": это папка, а не файл"));
        // The failed write must leave the folder in place.
        QVERIFY(std::filesystem::is_directory(dir_->File("taken.json")));
    }

    void repeatCountFollowsTheSelection() {
        Fill({
            {1, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {2, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {3, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {4, "a.otk", "Недостающий вид документа: УКАЗ", MissingKind, "УКАЗ"},
            {5, "a.otk", "Недостающий номер: 5", MissingNumber, "5"},
        });
        // CountRepeats fills the counts that status pane 3 shows for the selected row.
        app_->Doc().Results().CountRepeats();
        // Selects row 0 with a mouse click on its reason cell.
        const QRect first = list_->visualRect(view_->Model()->index(0, 3));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, first.center());
        // The first three rows carry the same error, which gives 3; row 3 has its own item and
        // gives 1; the last row, a missing number, shows 0.
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 3"));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(list_, Qt::Key_Down);
        }
        QCOMPARE(list_->SelectedRow(), 3);
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 1"));
        QTest::keyClick(list_, Qt::Key_End);
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 0"));
    }

    // Enter opens the detail only when the list saw both its press and its release: the
    // release of an Enter that closed another window lands on the list too.
    void enterOpensTheDetailOnlyWhenPressedInTheList() {
        // Errors the detail window offers to add to a dictionary: its first control is then
        // enabled and takes the focus.
        Fill({
            {1, "a.otk", "Лишний вид документа: ПРИКАЗ", ExtraKind, "ПРИКАЗ"},
            {2, "a.otk", "Неизвестный вид документа: ЗАПИСКА", UnknownKind, "ЗАПИСКА"},
            {3, "a.otk", "Лишний принявший орган: МИНФИН РФ", ExtraBody, "МИНФИН РФ"},
        });
        // Row 2 holds the ExtraBody error.
        view_->SelectRow(2);
        list_->setFocus();
        int opened = 0;
        // Arms a handler for the next modal window. The returned QPointer lets the test delete the
        // timer when no window came, so the handler cannot catch a later window.
        auto count_and_close = [&] {
            return testing::OnNextModal([&](QWidget* window) {
                ++opened;
                // Enter, wherever the window put the focus, means "OK" and closes the window on
                // its press; the release goes to the list. A window that Enter opened instead
                // is closed, and the test fails.
                QTRY_VERIFY(window->isActiveWindow());
                QWidget* focus = QApplication::focusWidget();
                // This second watcher, armed while the detail window is up, closes a window that
                // the Enter press might open; it is deleted afterwards so it cannot act later.
                QPointer<QTimer> stray =
                    testing::OnNextModal([](QWidget* other) { other->close(); }, window);
                QTest::keyPress(focus != nullptr ? focus : window, Qt::Key_Return);
                delete stray.data();
                QVERIFY(!window->isVisible());
                QCOMPARE(qobject_cast<QDialog*>(window)->result(), int(QDialog::Accepted));
            });
        };

        QPointer<QTimer> watch = count_and_close();
        // A release without a press in the list opens nothing.
        QTest::keyRelease(list_, Qt::Key_Return);
        QCOMPARE(opened, 0);
        delete watch;

        watch = count_and_close();
        // keyClick sends a press and a release, so the detail opens once.
        QTest::keyClick(list_, Qt::Key_Return);
        QCOMPARE(opened, 1);
        delete watch;

        watch = count_and_close();
        QTest::keyRelease(list_, Qt::Key_Return);
        // Neither Return nor keypad Enter opens the detail when only released.
        QTest::keyRelease(list_, Qt::Key_Enter);
        QCOMPARE(opened, 1);
        delete watch;

        // A press that went elsewhere before the list got the focus back does not count.
        QTest::keyPress(list_, Qt::Key_Enter);
        // Losing the focus forgets the earlier press, so the release that follows opens nothing.
        QFocusEvent focus_out(QEvent::FocusOut);
        QApplication::sendEvent(list_, &focus_out);
        watch = count_and_close();
        QTest::keyRelease(list_, Qt::Key_Enter);
        QCOMPARE(opened, 1);
        delete watch;
    }

    // After the side filter changes, the selected error stays selected and in view when it is
    // still listed; otherwise the list starts at its top, not where the old rows were.
    void filterChangeKeepsTheSelectedErrorOrGoesToTheTop_data() {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("rowAfter");
        // Even errors are extra numbers, odd ones missing numbers.
        QTest::newRow("extra error, extra side") << 250 << 1 << 125;
        QTest::newRow("missing error, missing side") << 251 << 2 << 125;
        QTest::newRow("missing error, extra side") << 251 << 1 << -1;
        QTest::newRow("nothing selected") << -1 << 2 << -1;
    }
    void filterChangeKeepsTheSelectedErrorOrGoesToTheTop() {
        QFETCH(int, selectedRow);
        QFETCH(int, side);
        QFETCH(int, rowAfter);
        std::vector<Row> rows;
        for (int i = 0; i < 300; ++i) {
            rows.push_back({i, "a.otk", i % 2 == 0 ? "Лишний номер: 1" : "Недостающий номер: 1",
                            i % 2 == 0 ? ExtraNumber : MissingNumber});
        }
        Fill(rows);
        if (selectedRow >= 0) {
            view_->SelectRow(selectedRow);
        }
        // Scrolling to the bottom first means a list that failed to go back to the top would show
        // it.
        list_->scrollToBottom();
        QVERIFY(list_->verticalScrollBar()->value() > 0);

        frame_->SetSideFilter(side);

        // Either side keeps half of the 300 rows.
        QCOMPARE(view_->RowCount(), 150);
        QCOMPARE(list_->SelectedRow(), rowAfter);
        if (rowAfter >= 0) {
            // No sort is active, so the error positions equal the row numbers as added.
            QCOMPARE(view_->ErrorIndexAt(rowAfter), selectedRow);
            const QRect shown = list_->visualRect(view_->Model()->index(rowAfter, 0));
            QVERIFY(list_->viewport()->rect().contains(shown));
        } else {
            QCOMPARE(list_->verticalScrollBar()->value(), 0);
        }
    }

    void columnWidthsSurviveARestart() {
        list_->setColumnWidth(0, 61);
        list_->setColumnWidth(1, 155);
        list_->setColumnWidth(2, 210);
        // The assignment destroys the first app, and Start on the second, over the same settings
        // folder, must read the widths back.
        app_ = std::make_unique<AppUnderTest>(dir_->Path().string());
        SortListCtrl* list = app_->Start()->View()->List();
        QCOMPARE(list->columnWidth(0), 61);
        QCOMPARE(list->columnWidth(1), 155);
        QCOMPARE(list->columnWidth(2), 210);
    }

    void rememberedRowIsSelectedOnceTheNextArrives_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        // rows is how many rows the relay adds after the clear, and selected is the row expected
        // selected. Row 5 is remembered but only selected when a later row arrives, so six rows
        // leave nothing selected.
        QTest::newRow("seventh row arrives") << true << 7 << 5;
        QTest::newRow("only six rows") << true << 6 << -1;
        QTest::newRow("not kept") << false << 7 << -1;
    }
    void rememberedRowIsSelectedOnceTheNextArrives() {
        QFETCH(bool, keep);
        QFETCH(int, rows);
        QFETCH(int, selected);
        // Two fills give twelve rows before the clear.
        Fill(kFindRows);
        Fill(kFindRows);
        view_->SelectRow(5);
        frame_->Relay()->RememberSelection(keep);
        // ClearRows empties the list; rows then come one at a time through AddErrorRow, with error
        // positions counting up from 0.
        frame_->Relay()->ClearRows();
        ErrorEntry entry;
        entry.FileName = "a.otk";
        for (int i = 0; i < rows; ++i) {
            frame_->Relay()->AddErrorRow(entry, i);
        }
        QCOMPARE(list_->SelectedRow(), selected);
    }

    void cutCellsShowTheirWholeText() {
        Fill(kFindRows);
        // With stretching off, the reason column keeps its 40 pixel width and cuts off its text.
        list_->horizontalHeader()->setStretchLastSection(false);
        list_->horizontalHeader()->resizeSection(3, 40);
        const QModelIndex cut = view_->Model()->index(0, 3);
        QHelpEvent over_cut(QEvent::ToolTip, list_->visualRect(cut).center(),
                            list_->viewport()->mapToGlobal(list_->visualRect(cut).center()));
        QApplication::sendEvent(list_->viewport(), &over_cut);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Лишний вид документа: ПОСТАНОВЛЕНИЕ"));

        const QModelIndex fits = view_->Model()->index(0, 0);
        QHelpEvent over_fitting(QEvent::ToolTip, list_->visualRect(fits).center(),
                                list_->viewport()->mapToGlobal(list_->visualRect(fits).center()));
        QApplication::sendEvent(list_->viewport(), &over_fitting);
        // The number column shows its whole text, so no tooltip appears.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void quickFilterNarrowsByKindAndText() {
        Fill({
            {300, "b.otk", "Лишний вид документа: ПОСТАНОВЛЕНИЕ", ExtraKind, "ПОСТАНОВЛЕНИЕ"},
            {100, "a.otk", "Лишний принявший орган: МИНФИН РФ", ExtraBody, "МИНФИН РФ"},
            {200, "c.otk", "Лишний номер: 7", ExtraNumber, "7"},
            {150, "a.otk", "Лишний вид документа: ПРИКАЗ", ExtraKind, "ПРИКАЗ"},
            {1000, "b.otk", "Принявший орган \"МИНФИН\" не найден", UnknownBody, "МИНФИН"},
        });
        QuickFilterBar* bar = frame_->QuickFilters();
        ErrorFilterProxy* model = view_->Model();
        auto type = [&](const QString& text) {
            // As typed: the filter follows after a pause, or at once on Enter.
            bar->TextEdit()->setText(text);
            // Enter applies the filter at once, without the pause.
            QTest::keyClick(bar->TextEdit(), Qt::Key_Return);
        };
        struct Case {
            QString text;
            QList<ErrorKind> unticked_kinds;
            QStringList numbers;
        };
        const Case cases[] = {
            {"минфин", {}, {"100", "1000"}},  // any letter case, in the reason
            {"A.OTK", {}, {"100", "150"}},     // in the file
            {"100", {}, {"100", "1000"}},      // in the record number
            {"", {ExtraKind, UnknownBody}, {"100", "200"}},
            {"минфин", {ExtraBody}, {"1000"}},  // kinds and text together
            {"нет такого", {}, {}},
        };
        for (const Case& c : cases) {
            for (int kind = 0; kind < kErrorKindCount; ++kind) {
                // Ticks every kind except the case's unticked ones, so each case starts from its
                // own set of kinds.
                bar->KindAction(KindAt(kind))->setChecked(!c.unticked_kinds.contains(KindAt(kind)));
            }
            type(c.text);
            QCOMPARE(Column(model, 1), c.numbers);
            // Pane 2 counts the rows shown, while pane 1 keeps the count of all rows.
            QCOMPARE(frame_->PaneText(2), QStringLiteral("Отображаемых: %1").arg(c.numbers.size()));
            QCOMPARE(frame_->PaneText(1), QStringLiteral("Всего: 5"));
        }
        // Nothing shown: the commands that need rows go off, the report is not offered.
        QVERIFY(!frame_->Action(ID_FILE_SAVE_REPORT)->isEnabled());

        // Counts per kind are those of the whole list, whatever the quick filter hides.
        emit bar->KindsButton()->menu()->aboutToShow();
        QCOMPARE(bar->KindAction(ExtraKind)->text(), QStringLiteral("Лишних видов документов: 2"));
        QCOMPARE(bar->KindAction(MissingDate)->text(), QStringLiteral("Недостающих дат: 0"));

        // Sorting while filtered sorts the hidden rows too; the selection survives the change.
        type("лишний");
        // Ticks all kinds again; the last case had left only ExtraBody unticked.
        bar->AllKindsAction()->trigger();
        // Before any sort, the four matching rows keep the order of the check.
        QCOMPARE(Column(model, 1), (QStringList{"300", "100", "200", "150"}));
        ClickHeader(list_, 1);
        QCOMPARE(Column(model, 1), (QStringList{"100", "150", "200", "300"}));
        list_->SelectRow(2);
        type("");
        QCOMPARE(Column(model, 1), (QStringList{"100", "150", "200", "300", "1000"}));
        // Record 1000 joins at the end, so row 2 still holds record 200 and stays selected.
        QCOMPARE(list_->SelectedRow(), 2);
        QCOMPARE(frame_->PaneText(2), QStringLiteral("Отображаемых: 5"));

        // A selected row that the filter hides takes the selection with it.
        list_->SelectRow(4);
        // Row 4 is record 1000 in b.otk, which the a.otk text hides.
        type("a.otk");
        QCOMPARE(list_->SelectedRow(), -1);

        // The side filter refills the list; the quick filter stays applied to the new rows,
        // and the report writes what is shown.
        frame_->SetSideFilter(1);
        // Side 1 keeps extra errors, so the unknown-body record 1000 leaves, and the a.otk text
        // still applies to the refilled rows.
        QCOMPARE(Column(model, 1), (QStringList{"100", "150"}));
        const std::string path = dir_->File("filtered.txt");
        app_->choosers.reports.push_back({path, false});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        const std::string report = ReadBytes(path);
        // The report has one line per row shown, each ending in a newline.
        QCOMPARE(static_cast<int>(std::count(report.begin(), report.end(), '\n')), 2);
    }

    void twoHundredThousandRowsRefillSortAndReport() {
        constexpr int kCount = 200000;
        const char* files[] = {"d.otk", "a.otk", "c.otk", "b.otk", "e.otk"};
        const ErrorKind kinds[] = {ExtraKind, MissingNumber, UnknownBody};
        CheckResults& results = app_->Doc().Results();
        // Kinds repeat every three rows and files every five. Records are (i * 7919) % 100003, and
        // messages count down from "N 200000" to "N 1".
        for (int i = 0; i < kCount; ++i) {
            results.AddError(files[i % 5], nullptr, nullptr, kinds[i % 3], (i * 7919) % 100003,
                             "N " + std::to_string(kCount - i), "", OleDate{});
        }
        view_->FlushRows();
        QCOMPARE(view_->RowCount(), kCount);

        frame_->SetSideFilter(1);
        // Side 1 keeps the ExtraKind rows, those with i % 3 == 0: (200000 + 2) / 3 = 66667.
        QCOMPARE(view_->RowCount(), (kCount + 2) / 3);
        QCOMPARE(frame_->PaneText(2), QStringLiteral("Отображаемых: %1").arg((kCount + 2) / 3));
        frame_->SetSideFilter(0);
        QCOMPARE(view_->RowCount(), kCount);
        ErrorFilterProxy* model = view_->Model();
        // Back on all rows, the last row's display number is 200000.
        QCOMPARE(ToQt(model->CellText(kCount - 1, 0)), QString::number(kCount));

        // File ascending, then record ascending and descending; the loop checks every 997th pair
        // of neighbouring rows for descending records.
        ClickHeader(list_, 2);
        ClickHeader(list_, 1);
        ClickHeader(list_, 1);
        for (int row = 1; row < kCount; row += 997) {
            QVERIFY(std::stoll(model->CellText(row - 1, 1)) >= std::stoll(model->CellText(row, 1)));
        }
        list_->scrollToBottom();
        // After scrolling to the bottom, the lowest row in view must be among the last 100.
        QCOMPARE(list_->rowAt(list_->viewport()->height() - 2) >= kCount - 100, true);

        const std::string path = dir_->File("big.txt");
        app_->choosers.reports.push_back({path, false});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        const std::string report = ReadBytes(path);
        QCOMPARE(static_cast<int>(std::count(report.begin(), report.end(), '\n')), kCount);
        // Positions are padded on the left, as in "  12", and a longer number such as 10000 takes
        // the room it needs.
        QVERIFY(report.find("\r\n  12 - ") != std::string::npos);
        QVERIFY(report.find("\r\n10000 - ") != std::string::npos);
    }
};

QTEST_MAIN(ErrorListTest)
#include "error_list_test.moc"
