/*
 * Tests of the main window's extras: the recent-exports menu, opening dropped files, marking
 * errors correct and undoing the mark, rechecking after a mark, and extra keyboard shortcuts. Each
 * test gets a fresh temporary folder with prepared settings and a running application from init,
 * and cleanup removes the application before the folder. A test can Stop the application and call
 * Start again on the same folder to see what survives a restart. Checks run through AppUnderTest's
 * OpenFiles or the window's own actions, and results are read from the document and the error
 * list's filter model.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QUrl>
#include <QtTest>

#include "app_fixture.h"
#include "check/check_results.h"
#include "support/modal_windows.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/main_window.h"
#include "ui/main/recent_exports.h"
#include "ui/qt_text.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_model.h"
#include "ui/results/error_list_view.h"

using namespace lorvane;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::OnNextModal;
using lorvane::testing::TempDir;

namespace {

// Writes an export of two numbered documents, numbers starting at first_number, in binary; the
// stream is a temporary, so the file is flushed and closed before the path is returned.
std::string WriteExport(const std::filesystem::path& path, int first_number) {
    std::ofstream(path, std::ios::binary)
        << testing::MakeExport(testing::NumberedDocs(2, first_number));
    return path.string();
}

// Texts of the recent menu's actions in menu order, newest first.
QStringList RecentTexts(MainWindow* frame) {
    QStringList texts;
    for (QAction* item : frame->RecentMenu()->actions()) {
        texts << item->text();
    }
    return texts;
}

// A row counts as grey when its column 3, the message column, has any foreground value; an
// unmarked row gives an invalid variant for that role.
bool IsGrey(ErrorFilterProxy* model, int row) {
    return model->data(model->index(row, 3), Qt::ForegroundRole).isValid();
}

}  // namespace

class MainWindowExtrasTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<AppUnderTest> app_;
    MainWindow* frame_ = nullptr;

    // Builds a new application on the same folder each time, so a Start after Stop reads the
    // settings the previous run stored.
    void Start() {
        app_ = std::make_unique<AppUnderTest>(dir_->Path().string());
        frame_ = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
    }

private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        testing::PrepareSettingsDir(dir_->Path().string());
        Start();
    }
    // The application goes first, while the folder it keeps its settings in still exists.
    void cleanup() {
        app_.reset();
        dir_.reset();
    }

    // A UTF-8 export opened as DOS is named in one message and not checked; opened as UTF-8 it
    // lists the errors of its code-page original, and "Последние файлы" keeps the encoding.
    void utf8ExportIsCheckedAsUtf8() {
        // Opening as DOS gives the baseline error count; the UTF-8 file carries the same export
        // converted from CP866 through CP1251 to UTF-8.
        const std::string dos = WriteExport(dir_->Path() / "dos.otk", 1);
        app_->OpenFiles({dos}, kOtkFilter, SourceEncoding::kDos);
        const std::size_t errors = app_->Doc().Results().AllErrors().size();
        QVERIFY(errors > 0);
        const std::string utf8 = (dir_->Path() / "utf8.otk").string();
        std::ofstream(utf8, std::ios::binary)
            << Cp1251ToUtf8(Cp866ToCp1251(testing::MakeExport(testing::NumberedDocs(2, 1))));
        // Messages are cleared before each open so the counts below belong to that open alone.
        app_->prompts.messages.clear();

        app_->OpenFiles({utf8}, kOtkFilter, SourceEncoding::kDos);
        QCOMPARE(app_->prompts.messages.size(), std::size_t{1});
        // The message is compared against the path converted to CP1251, the form the recorded
        // prompt text uses.
        QVERIFY(app_->prompts.messages[0].text.find(Utf8ToCp1251(utf8)) != std::string::npos);
        QVERIFY(app_->prompts.messages[0].text.find("UTF-8") != std::string::npos);
        QVERIFY(app_->Doc().Results().AllErrors().empty());

        app_->prompts.messages.clear();
        app_->OpenFiles({utf8}, kOtkFilter, SourceEncoding::kUtf8);
        QVERIFY(app_->prompts.messages.empty());
        QCOMPARE(app_->Doc().Results().AllErrors().size(), errors);
        QVERIFY2(RecentTexts(frame_).at(0).endsWith(QStringLiteral("(*.otk, UTF-8)")),
                 qPrintable(RecentTexts(frame_).at(0)));
        // Restarting shows the encoding is stored with the entry: triggering it reopens the file
        // as UTF-8 and finds the same errors.
        app_->Stop();
        Start();
        frame_->RecentMenu()->actions().at(0)->trigger();
        QCOMPARE(app_->Doc().GetSourceEncoding(), SourceEncoding::kUtf8);
        QCOMPARE(app_->Doc().Results().AllErrors().size(), errors);
    }

    // Each open goes first in "Последние файлы" with its code page and file type, the title
    // names it, the list survives a restart, and choosing an entry checks it as it was opened.
    void recentExportsReopenAsOpened() {
        const std::string a = WriteExport(dir_->Path() / "первый.otk", 1);
        const std::string b = WriteExport(dir_->Path() / "второй.rla", 10);
        // The recent menu stays disabled while the list is empty.
        QVERIFY(!frame_->RecentMenu()->isEnabled());
        // The third argument picks the code page, as the menu texts below show: true gives DOS,
        // false Windows.
        app_->OpenFiles({a}, kOtkFilter, true);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Lorvane 1.0 - первый.otk"));
        app_->OpenFiles({b}, kAllFilesFilter, false);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Lorvane 1.0 - второй.rla"));
        const QStringList texts = RecentTexts(frame_);
        QCOMPARE(texts.size(), 2);
        // The newest entry is first and gets the &1 accelerator; each text ends with the filter
        // pattern and code page it was opened with.
        QVERIFY2(texts[0].startsWith(QStringLiteral("&1 ")) && texts[0].contains("второй.rla") &&
                     texts[0].endsWith(QStringLiteral("(*.*, Windows)")),
                 qPrintable(texts[0]));
        QVERIFY2(
            texts[1].contains("первый.otk") && texts[1].endsWith(QStringLiteral("(*.otk, DOS)")),
            qPrintable(texts[1]));

        app_->Stop();
        Start();
        QCOMPARE(RecentTexts(frame_), texts);
        // Entry 1 is the older .otk file: it reopens with the DOS code page and not as RLA layout,
        // its statistics name the file, and it moves back to the top.
        frame_->RecentMenu()->actions().at(1)->trigger();
        QCOMPARE(app_->Doc().FileList(), std::vector<std::string>{a});
        QVERIFY(app_->Doc().GetDosEncoding());
        QVERIFY(!app_->Doc().IsRlaLayout());
        QCOMPARE(app_->Doc().Results().CurrentStatistics().CheckedFiles,
                 std::vector<std::string>{a});
        QVERIFY(RecentTexts(frame_).at(0).contains("первый.otk"));
    }

    // Ten remembers use /x/0 to /x/8 and then /x/0 again, since i % 9 wraps at i = 9. The list is
    // cut to kRecentExportCount, and the repeated /x/0 moves to the front instead of appearing
    // twice, so /x/8, remembered just before it, comes second.
    void recentListKeepsEightDistinct() {
        for (int i = 0; i < 10; ++i) {
            RememberRecentExport(
                {{"/x/" + std::to_string(i % 9)}, false, kOtkFilter, SourceEncoding::kDos});
        }
        const std::vector<RecentExport> recent = LoadRecentExports();
        QCOMPARE(static_cast<int>(recent.size()), kRecentExportCount);
        QCOMPARE(recent.front().paths.front(), std::string("/x/0"));
        QCOMPARE(recent.at(1).paths.front(), std::string("/x/8"));
    }

    // An entry whose file or folder went away: the described open failure, or a warning for a
    // folder; nothing is checked and nothing hangs.
    void recentEntryThatWentAway() {
        // Removing the file after a good open makes the remembered entry stale; opening it gives
        // one error message and checks nothing.
        const std::string a = WriteExport(dir_->Path() / "a.otk", 1);
        app_->OpenFiles({a});
        std::filesystem::remove(a);
        app_->prompts.messages.clear();
        frame_->OpenRecent({{a}, false, kOtkFilter, SourceEncoding::kDos});
        QCOMPARE(static_cast<int>(app_->prompts.messages.size()), 1);
        QVERIFY(ToQt(app_->prompts.messages[0].text)
                    .startsWith(QStringLiteral("Ошибка открытия файла")));
        QCOMPARE(app_->Doc().Results().TotalCount(), 0);

        app_->prompts.messages.clear();
        // This entry is flagged true and names a folder that does not exist; it yields one warning
        // saying there are no files.
        frame_->OpenRecent(
            {{(dir_->Path() / "нет").string()}, true, kOtkFilter, SourceEncoding::kDos});
        QCOMPARE(static_cast<int>(app_->prompts.messages.size()), 1);
        QVERIFY(ToQt(app_->prompts.messages[0].text).contains(QStringLiteral("нет файлов")));
    }

    // A drop asks the code page and checks like the open command; a cancelled question or a
    // drop of something that is no local file checks nothing.
    void droppedFilesAreChecked() {
        const std::string a = WriteExport(dir_->Path() / "a.otk", 1);
        int asked = 0;
        std::optional<SourceEncoding> answer;
        // The question is replaced by a counter that returns answer; an empty optional means a
        // cancelled question, so the first drop opens nothing.
        frame_->SetCodePageQuestion([&](QWidget*) {
            ++asked;
            return answer;
        });
        frame_->OpenDropped({QString::fromStdString(a)});
        QCOMPARE(asked, 1);
        QVERIFY(app_->Doc().FileList().empty());

        answer = SourceEncoding::kWindows;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a))});
        // A drag carrying a local file URL is accepted; the drop itself goes through OpenDropped
        // directly.
        QDragEnterEvent local(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(frame_, &local);
        QVERIFY(local.isAccepted());
        frame_->OpenDropped({QString::fromStdString(a)});
        QCOMPARE(asked, 2);
        QCOMPARE(app_->Doc().FileList(), std::vector<std::string>{a});
        // The Windows answer is applied: the document is not in DOS encoding, and the drop is
        // remembered in the recent menu.
        QVERIFY(!app_->Doc().GetDosEncoding());
        QVERIFY(RecentTexts(frame_).at(0).contains(QStringLiteral("a.otk")));

        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.org/a.otk"))});
        // An https URL is no local file, so the drag is refused.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton, {});
        QApplication::sendEvent(frame_, &enter);
        QVERIFY(!enter.isAccepted());
    }

    // "&Верно" greys the row at once; Ctrl+Z takes the last mark back (record and grey), and
    // the next check starts without marks.
    void marksAreShownAndCanBeUndone() {
        const std::string a = WriteExport(dir_->Path() / "a.otk", 1);
        app_->OpenFiles({a});
        ErrorListView* view = frame_->View();
        QVERIFY(view->RowCount() >= 2);
        QAction* undo = frame_->Action(ID_EDIT_UNDO_MARK);
        QVERIFY(!undo->isEnabled());
        const int records = app_->Doc().CorrectRecords().GetCount();

        // In the detail window: mark the first error correct, go to the next, mark it too and
        // close; both rows turn grey at once and two records are added.
        OnNextModal([](QWidget* detail) {
            QTest::mouseClick(detail->findChild<QAbstractButton*>("correctButton"), Qt::LeftButton);
            QTest::mouseClick(detail->findChild<QAbstractButton*>("nextButton"), Qt::LeftButton);
            QTest::mouseClick(detail->findChild<QAbstractButton*>("correctButton"), Qt::LeftButton);
            QTest::mouseClick(detail->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
        });
        view->OpenDetail(0);
        ErrorFilterProxy* model = view->Model();
        QVERIFY(IsGrey(model, 0) && IsGrey(model, 1));
        QCOMPARE(app_->Doc().CorrectRecords().GetCount(), records + 2);
        QVERIFY(undo->isEnabled());

        QVERIFY(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
        // Undo takes back only the last mark: row 1 loses its grey and its record, row 0 keeps
        // both.
        undo->trigger();
        QVERIFY(IsGrey(model, 0));
        QVERIFY(!IsGrey(model, 1));
        QCOMPARE(app_->Doc().CorrectRecords().GetCount(), records + 1);

        // The display filter refills the list; the mark stays until the check.
        frame_->SetSideFilter(0);
        QVERIFY(IsGrey(model, 0));
        // A new check drops every mark from the list and the undo history, so undo is disabled and
        // UndoLastMark reports nothing done; the record already written stays.
        frame_->Reopen();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!view->UndoLastMark());
        QCOMPARE(app_->Doc().CorrectRecords().GetCount(), records + 1);
    }

    // A check after a mark lists that check as it is, whatever the list showed before: the
    // marked error gone, the sort, the grey and the quick filter's hidden rows of the old
    // check with it, and every row showing its own error.
    void recheckAfterMarkShowsTheNewCheckOnly_data() {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("all rows") << false;
        QTest::newRow("quick filter on") << true;
    }
    void recheckAfterMarkShowsTheNewCheckOnly() {
        QFETCH(bool, filtered);
        const std::string a = WriteExport(dir_->Path() / "a.otk", 1);
        app_->OpenFiles({a});
        ErrorListView* view = frame_->View();
        ErrorFilterProxy* model = view->Model();
        const int rows = view->RowCount();
        QVERIFY(rows >= 2);
        // By reason, descending: the first row is not the check's first error.
        view->List()->SortByColumnClick(ErrorListModel::kReason);
        view->List()->SortByColumnClick(ErrorListModel::kReason);
        const std::string first_reason = model->CellText(0, ErrorListModel::kReason);
        // Row 0 must differ from error 1, or a reset sort could not be told from an unchanged one.
        QVERIFY(model->CellText(0, ErrorListModel::kErrorNumber) != "1");
        if (filtered) {
            QuickFilter filter;
            // The filter text is the first six bytes of the top row's reason, so that row stays
            // visible.
            filter.text = first_reason.substr(0, 6);
            view->SetQuickFilter(filter);
        }
        OnNextModal([](QWidget* detail) {
            QTest::mouseClick(detail->findChild<QAbstractButton*>("correctButton"), Qt::LeftButton);
            QTest::mouseClick(detail->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
        });
        // Marks the top row, which is not the check's first error, as correct.
        view->OpenDetail(0);
        QVERIFY(IsGrey(model, 0));

        frame_->Reopen();
        const CheckResults& results = app_->Doc().Results();
        const ErrorList& errors = results.AllErrors();
        // The marked error is now a correct record, so the new check finds one fewer error and the
        // stored rows match that count.
        QCOMPARE(results.TotalCount(), rows - 1);
        QCOMPARE(view->AllRows()->StoredCount(), rows - 1);
        QCOMPARE(frame_->PaneText(2), QStringLiteral("Отображаемых: %1").arg(view->RowCount()));
        for (int row = 0; row < view->RowCount(); ++row) {
            const int error = view->ErrorIndexAt(row);
            QVERIFY(error >= 0 && error < results.TotalCount());
            const auto at = static_cast<std::size_t>(error);
            // In the check's order again: numbers and errors ascending.
            const std::string number = model->CellText(row, 0);
            // Unfiltered, the numbers run 1, 2, 3 with the row; filtered, some rows are hidden, so
            // the numbers only have to rise strictly.
            QVERIFY(filtered
                        ? row == 0 || std::stoi(number) > std::stoi(model->CellText(row - 1, 0))
                        : number == std::to_string(row + 1));
            // Each cell must come from the error the row points at: number in base, file name and
            // message.
            QCOMPARE(model->CellText(row, 1), std::to_string(errors.NumberInBase(at)));
            QCOMPARE(model->CellText(row, 2), errors.FileName(at));
            QCOMPARE(model->CellText(row, 3), errors.Message(at));
            QVERIFY(!IsGrey(model, row));
            if (row > 0) {
                // Error indices rise with the rows, so the old descending sort is gone.
                QVERIFY(view->ErrorIndexAt(row - 1) < error);
            }
        }
    }

    // F5 checks again and Ctrl+Q closes; no extra key takes a key of the described table.
    void extraShortcuts() {
        // Every extra accelerator is compared with every described one; any shared key fails.
        for (const Accelerator& extra : ExtraAccelerators()) {
            for (const Accelerator& described : AcceleratorTable()) {
                QVERIFY(extra.key != described.key);
            }
        }
        const std::string a = WriteExport(dir_->Path() / "a.otk", 1);
        app_->OpenFiles({a});
        const int total = app_->Doc().Results().TotalCount();
        QVERIFY(frame_->Action(ID_FILE_REOPEN)->shortcuts().contains(QKeySequence(Qt::Key_F5)));
        frame_->Action(ID_FILE_REOPEN)->trigger();
        // After F5 the previous statistics name the file of the first check, and the new check
        // finds the same number of errors.
        QCOMPARE(app_->Doc().Results().PreviousStatistics().CheckedFiles,
                 std::vector<std::string>{a});
        QCOMPARE(app_->Doc().Results().TotalCount(), total);
        QVERIFY(
            frame_->Action(ID_APP_EXIT)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        frame_->Action(ID_APP_EXIT)->trigger();
        // QTRY_VERIFY polls, giving the close time to take effect after trigger returns.
        QTRY_VERIFY(!frame_->isVisible());
    }
};

QTEST_MAIN(MainWindowExtrasTest)
#include "main_window_extras_test.moc"
