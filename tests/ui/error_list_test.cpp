#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

#include "app_fixture.h"
#include "check/error_kind.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sort_header_ctrl.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/command_ids.h"
#include "ui/qt_text.h"
#include "ui/results/error_list_model.h"
#include "ui/results/lorvane_view.h"

using namespace lorvane;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::ReadBytes;
using lorvane::testing::TempDir;

namespace {

struct Row {
    int number;
    const char* file;
    const char* message;
    int kind = ExtraNumber;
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

void AddRows(CLorvaneDoc& doc, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        doc.Results().AddError(Utf8ToCp1251(row.file), nullptr, nullptr, row.kind, row.number,
                               Utf8ToCp1251(row.message), Utf8ToCp1251(row.item), OleDate{});
    }
}

void ClickHeader(SortListCtrl* list, int column, Qt::MouseButton button = Qt::LeftButton) {
    QHeaderView* header = list->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), button, {}, at);
}

QStringList Column(ErrorListModel* model, int column) {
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
    CMainFrame* frame_ = nullptr;
    CLorvaneView* view_ = nullptr;
    SortListCtrl* list_ = nullptr;

    void Fill(const std::vector<Row>& rows) {
        AddRows(app_->Doc(), rows);
        view_->FlushRows();
        frame_->UpdateCommandUI();
    }

private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        testing::PrepareSettingsDir(dir_->Path().string());
        app_ = std::make_unique<AppUnderTest>(dir_->Path().string());
        frame_ = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        view_ = frame_->View();
        list_ = view_->List();
    }
    void cleanup() {
        app_.reset();
        dir_.reset();
    }

    void headerClicksSortAndMark() {
        std::vector<Row> rows;
        const char* files[] = {"b.otk", "a.otk", "c.otk"};
        for (int i = 0; i < 12; ++i) {
            rows.push_back({(i * 37) % 11 + 1, files[i % 3], "Лишний номер: 1"});
        }
        Fill(rows);
        ErrorListModel* model = view_->Model();
        // Which display number belongs to which database number must survive every sort.
        auto pairs = [&] {
            std::map<QString, QString> pairs;
            for (int row = 0; row < model->rowCount(); ++row) {
                pairs[ToQt(model->CellText(row, 0))] = ToQt(model->CellText(row, 1));
            }
            return pairs;
        };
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
        ClickHeader(list_, 1);
        auto descending = numbers(1);
        QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
        QVERIFY(!list_->SortHeader()->IsAscending());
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

    void sortingOffOrOtherButtonsLeaveTheOrder() {
        Fill(kFindRows);
        const QStringList order = Column(view_->Model(), 1);
        ClickHeader(list_, 1, Qt::RightButton);
        QCOMPARE(Column(view_->Model(), 1), order);
        QCOMPARE(list_->SortHeader()->SortColumn(), 0);
        frame_->EnableSorting(false);
        ClickHeader(list_, 1);
        QCOMPARE(Column(view_->Model(), 1), order);
        QCOMPARE(list_->SortHeader()->SortColumn(), 0);
        frame_->EnableSorting(true);
        ClickHeader(list_, 1);
        QCOMPARE(Column(view_->Model(), 1).first(), QStringLiteral("20"));
    }

    void findDialogSearches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole_word");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("found");
        QTest::newRow("whole word from the top") << "вид" << true << true << -1 << 0;
        QTest::newRow("part of a word") << "вида" << false << true << -1 << 2;
        QTest::newRow("whole word skips a longer word") << "вид" << true << true << 0 << -1;
        QTest::newRow("down from the last row") << "лишний" << false << true << 5 << -1;
        QTest::newRow("up from a selection") << "лишний" << false << false << 3 << 1;
        QTest::newRow("up from the bottom") << "лишний" << false << false << -1 << 5;
        QTest::newRow("quoted word at the end") << "12-фз" << true << true << -1 << 3;
        QTest::newRow("display number not searched") << "5" << true << true << -1 << -1;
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

        QCOMPARE(list_->SelectedRow(), found < 0 ? selected : found);
        const auto& messages = app_->prompts.messages;
        if (found < 0) {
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
        QCOMPARE(dialog->findChild<QLineEdit*>("findText")->text(), QStringLiteral("лишний"));
        QVERIFY(dialog->findChild<QCheckBox*>("wholeWord")->isChecked());
        QVERIFY(dialog->findChild<QRadioButton*>("searchDown")->isChecked());
    }

    void reportWritesTheListAsShown_data() {
        QTest::addColumn<bool>("dos");
        QTest::addColumn<int>("sort_clicks_on_file");
        QTest::addColumn<QList<int>>("order");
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
        app_->choosers.reports.push_back({path, dos});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();

        std::string expected;
        for (int position = 0; position < order.size(); ++position) {
            const Row& row = rows[static_cast<std::size_t>(order[position])];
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
        QCOMPARE(app_->choosers.reports_asked, 2);
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});
    }

    void repeatCountFollowsTheSelection() {
        Fill({
            {1, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {2, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {3, "a.otk", "Недостающий вид документа: ПРИКАЗ", MissingKind, "ПРИКАЗ"},
            {4, "a.otk", "Недостающий вид документа: УКАЗ", MissingKind, "УКАЗ"},
            {5, "a.otk", "Недостающий номер: 5", MissingNumber, "5"},
        });
        app_->Doc().Results().CountRepeats();
        const QRect first = list_->visualRect(view_->Model()->index(0, 3));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 3"));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(list_, Qt::Key_Down);
        }
        QCOMPARE(list_->SelectedRow(), 3);
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 1"));
        QTest::keyClick(list_, Qt::Key_End);
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Количество: 0"));
    }

    void rememberedRowIsSelectedOnceTheNextArrives_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::newRow("seventh row arrives") << true << 7 << 5;
        QTest::newRow("only six rows") << true << 6 << -1;
        QTest::newRow("not kept") << false << 7 << -1;
    }
    void rememberedRowIsSelectedOnceTheNextArrives() {
        QFETCH(bool, keep);
        QFETCH(int, rows);
        QFETCH(int, selected);
        Fill(kFindRows);
        Fill(kFindRows);
        view_->SelectRow(5);
        frame_->RememberSelection(keep);
        frame_->ClearRows();
        ErrorEntry entry;
        entry.FileName = "a.otk";
        for (int i = 0; i < rows; ++i) {
            frame_->AddErrorRow(entry, i);
        }
        QCOMPARE(list_->SelectedRow(), selected);
    }

    void cutCellsShowTheirWholeText() {
        Fill(kFindRows);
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
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void twoHundredThousandRowsRefillSortAndReport() {
        constexpr int kCount = 200000;
        const char* files[] = {"d.otk", "a.otk", "c.otk", "b.otk", "e.otk"};
        const int kinds[] = {ExtraKind, MissingNumber, UnknownBody};
        CheckResults& results = app_->Doc().Results();
        for (int i = 0; i < kCount; ++i) {
            results.AddError(files[i % 5], nullptr, nullptr, kinds[i % 3], (i * 7919) % 100003,
                             "N " + std::to_string(kCount - i), "", OleDate{});
        }
        view_->FlushRows();
        QCOMPARE(view_->RowCount(), kCount);

        frame_->SetSideFilter(1);
        QCOMPARE(view_->RowCount(), (kCount + 2) / 3);
        QCOMPARE(frame_->PaneText(2), QStringLiteral("Отображаемых: %1").arg((kCount + 2) / 3));
        frame_->SetSideFilter(0);
        QCOMPARE(view_->RowCount(), kCount);
        ErrorListModel* model = view_->Model();
        QCOMPARE(ToQt(model->CellText(kCount - 1, 0)), QString::number(kCount));

        ClickHeader(list_, 2);
        ClickHeader(list_, 1);
        ClickHeader(list_, 1);
        for (int row = 1; row < kCount; row += 997) {
            QVERIFY(ErrorListModel::NumberValue(model->CellText(row - 1, 1)) >=
                    ErrorListModel::NumberValue(model->CellText(row, 1)));
        }
        list_->scrollToBottom();
        QCOMPARE(list_->rowAt(list_->viewport()->height() - 2) >= kCount - 100, true);

        const std::string path = dir_->File("big.txt");
        app_->choosers.reports.push_back({path, false});
        frame_->Action(ID_FILE_SAVE_REPORT)->trigger();
        const std::string report = ReadBytes(path);
        QCOMPARE(static_cast<int>(std::count(report.begin(), report.end(), '\n')), kCount);
        QVERIFY(report.find("\r\n  12 - ") != std::string::npos);
        QVERIFY(report.find("\r\n10000 - ") != std::string::npos);
    }
};

QTEST_MAIN(ErrorListTest)
#include "error_list_test.moc"
