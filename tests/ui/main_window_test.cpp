/*
 * Drives the checker's main window through Qt Test and compares what it shows with the results
 * held by the CheckWorkspace. init gives each slot a fresh temporary settings folder, and cleanup
 * drops it, so the only state one run passes to another is what a test writes into that folder.
 * Each test starts an AppUnderTest on the folder and then triggers actions, keys, filters and
 * choosers. Modal windows and running checks are reached through zero-delay timers or OnNextModal
 * callbacks set before the call that blocks. Data-driven cases pair a _data slot that adds rows
 * with a body that QFETCHes them.
 */
#include <filesystem>
#include <set>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "app_fixture.h"
#include "base/error_kind.h"
#include "support/modal_windows.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_user_prompts.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sort_indicator_header.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/status_panes.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/qt_text.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_model.h"
#include "ui/results/error_list_view.h"
#include "ui/widgets/screen_fit.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::ExportDoc;
using lorvane::testing::MakeExport;
using lorvane::testing::NumberedDocs;
using lorvane::testing::OnNextModal;
using lorvane::testing::RecordingPrompts;
using lorvane::testing::TempDir;
using lorvane::testing::WriteBytes;

namespace {

// Full path of the example export in the source tree; tests that check it expect the file-name
// column to show only its last part, sample.otk.
const std::string kSample = LORVANE_SOURCE_DIR "/examples/sample.otk";

// Scans every top-level widget and returns the first visible CheckProgressDialog, or nullptr when
// none is shown. Tests use it inside a check to reach the dialog, and after one to prove it has
// closed.
CheckProgressDialog* VisibleProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CheckProgressDialog*>(widget);
            progress && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

// The row indexes displayed rows, not AllErrors, so the same error can appear at different rows
// once a filter or sort changes.
QString Cell(MainWindow* frame, int row, int column) {
    return ToQt(frame->View()->Model()->CellText(row, column));
}

// The four Extra kinds: the errors the test expects to stay listed when the side combo is on its
// second entry.
bool IsExtra(ErrorKind kind) {
    return kind == ExtraKind || kind == ExtraBody || kind == ExtraDate || kind == ExtraNumber;
}

}  // namespace

// Each private slot is one test case; Qt Test calls init before it and cleanup after it.
class MainWindowTest : public QObject {
    Q_OBJECT
private:
    // Recreated in init and released in cleanup; the settings, lorvane.ini and every written
    // export live here.
    std::unique_ptr<TempDir> dir_;
    std::string Dir() const { return dir_->Path().string(); }
    // Builds the export bytes with MakeExport and writes them to a file named name inside dir_;
    // the returned full path is what OpenFiles and the file-list comparisons use.
    std::string WriteExport(const char* name, const std::vector<ExportDoc>& docs) {
        const std::string path = dir_->File(name);
        WriteBytes(path, MakeExport(docs));
        return path;
    }

private slots:
    void init() {
        // The folder must be prepared before any AppUnderTest or CheckWorkspace is built, so the
        // app reads and writes its settings here and not in the user's profile.
        dir_ = std::make_unique<TempDir>();
        testing::PrepareSettingsDir(Dir());
    }
    void cleanup() { dir_.reset(); }

    void startUpShowsDefaultsAndRestartRestoresPlaceAndSide() {
        {
            AppUnderTest app(Dir());
            MainWindow* frame = app.Start();
            QVERIFY(QTest::qWaitForWindowExposed(frame));
            QCOMPARE(frame->windowTitle(), QStringLiteral("Lorvane 1.0"));
            // The default frame is 550 x 450 at (100, 100); windowsOpenWithinASmallScreen relies
            // on a screen where larger sizes are cut.
            QCOMPARE(frame->frameGeometry(), QRect(100, 100, 550, 450));
            QCOMPARE(frame->PaneText(0), QStringLiteral(" "));
            QCOMPARE(frame->PaneText(1), QStringLiteral("Всего: 0"));
            QCOMPARE(frame->PaneText(2), QStringLiteral("Отображаемых: 0"));
            QCOMPARE(frame->PaneText(3), QStringLiteral("Количество: 0"));
            QComboBox* side = frame->SideFilterCombo();
            QCOMPARE(side->count(), 3);
            QCOMPARE(side->itemText(0), QStringLiteral("Всё"));
            QCOMPARE(side->itemText(1), QStringLiteral("Лишние"));
            QCOMPARE(side->itemText(2), QStringLiteral("Недостающие"));
            QCOMPARE(side->currentIndex(), 0);
            QVERIFY(app.prompts.messages.empty());

            // With focus on the combo, one Key_Down moves it from index 0 to 1, and the document's
            // display filter is expected to follow at once, not on shutdown.
            side->setFocus();
            QTest::keyClick(side, Qt::Key_Down);
            QCOMPARE(app.Doc().Results().GetDisplayFilter().side, 1);
            frame->move(140, 160);
            // A move goes through the window system, so the position is polled with QTRY until it
            // settles.
            QTRY_COMPARE(frame->frameGeometry().topLeft(), QPoint(140, 160));
        }
        // The first app has been destroyed here, and it must have left lorvane.ini in dir_.
        QVERIFY(std::filesystem::exists(dir_->File("lorvane.ini")));
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->SideFilterCombo()->currentIndex(), 1);
        QCOMPARE(frame->frameGeometry().topLeft(), QPoint(140, 160));
        QCOMPARE(app.Doc().Results().GetDisplayFilter().side, 1);
    }

    // After a check of the sample, every displayed row must agree with ShownErrors, and the count
    // panes must agree with TotalCount and ShownCount.
    void checkOfSampleExportFillsListAndPanes() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        app.OpenFiles({kSample});

        const CheckResults& results = app.Doc().Results();
        ErrorListView* view = frame->View();
        QVERIFY(results.TotalCount() > 0);
        QCOMPARE(view->RowCount(), results.ShownCount());
        QCOMPARE(frame->PaneText(1), QStringLiteral("Всего: %1").arg(results.TotalCount()));
        QCOMPARE(frame->PaneText(2), QStringLiteral("Отображаемых: %1").arg(results.ShownCount()));
        for (int row = 0; row < view->RowCount(); ++row) {
            // ErrorIndexAt maps a displayed row to an index into AllErrors; the test expects it to
            // equal ShownErrors at the same position.
            const int index = view->ErrorIndexAt(row);
            QCOMPARE(index, results.ShownErrors()[row]);
            const ErrorEntry& entry = results.AllErrors()[index];
            // The first column numbers displayed rows from 1 (row 0 shows 1); it is not an error
            // index.
            QCOMPARE(Cell(frame, row, 0), QString::number(row + 1));
            QCOMPARE(Cell(frame, row, 1), QString::number(entry.NumberInBase));
            QCOMPARE(Cell(frame, row, 2), QStringLiteral("sample.otk"));
            QCOMPARE(Cell(frame, row, 3), ToQt(entry.Message));
        }
        QCOMPARE(results.CurrentStatistics().CheckedFiles, std::vector<std::string>{kSample});
        QVERIFY(app.prompts.messages.empty());
        // The progress dialog must be gone and the first pane back to a single space once the
        // check returns.
        QVERIFY(!VisibleProgressWindow());
        QCOMPARE(frame->PaneText(0), QStringLiteral(" "));
        // Sorting is expected to be on again after the check ends.
        QVERIFY(frame->View()->List()->IsSortingEnabled());
    }

    // A pane shows its whole count, however many digits it has; small counts keep the
    // described widths.
    void countPanesShowWholeNumbers() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Looks a pane up by object name and stops the whole run with qFatal when it is missing,
        // since every later use dereferences the label.
        auto pane = [&](const char* name) {
            auto* label = frame->findChild<QLabel*>(QLatin1String(name));
            if (label == nullptr) {
                qFatal("no pane %s", name);
            }
            return label;
        };
        // A label fits when its text is no wider than the contents rect minus half the width of an
        // 'x'. With a 75-pixel contents width and an 8-pixel 'x', the text may use 71 pixels.
        auto fits = [](QLabel* label) {
            return label->fontMetrics().horizontalAdvance(label->text()) <=
                   label->contentsRect().width() - label->fontMetrics().horizontalAdvance('x') / 2;
        };
        // The minimum width of each pane, checked before any count is set.
        const std::pair<const char*, int> described[] = {
            {"totalPane", 75}, {"shownPane", 125}, {"repeatPane", 110}};
        for (const auto& [name, width] : described) {
            QVERIFY2(pane(name)->width() >= width, name);
            QVERIFY2(fits(pane(name)), name);
        }
        // The counts run from three digits up to the largest int; each one goes into all three
        // panes, whose text must still end with the whole number and fit.
        for (int count : {260, 650000, 987654, 2147483647}) {
            frame->Status()->UpdateCountPanes(count, count);
            frame->Status()->SetRepeatCountPane(count);
            // Lets the labels re-layout before their widths are measured.
            QCoreApplication::processEvents();
            for (const auto& [name, width] : described) {
                QVERIFY2(pane(name)->text().endsWith(QString::number(count)), name);
                QVERIFY2(fits(pane(name)), qPrintable(pane(name)->text()));
            }
        }
    }

    void rectanglesAreFittedIntoTheArea_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        // The area is 800 x 500 at (0, 20), below a panel.
        QTest::newRow("fits") << QRect(100, 100, 550, 350) << QRect(100, 100, 550, 350);
        // The bottom, 300 + 450 = 750, lies below the area's bottom of 520, so the top moves to
        // 520 - 450 = 70 and the size is kept.
        QTest::newRow("too low") << QRect(100, 300, 550, 450) << QRect(100, 70, 550, 450);
        // A top of 0 lies above the area's top of 20, so the rectangle moves down to 20.
        QTest::newRow("above the panel") << QRect(10, 0, 300, 200) << QRect(10, 20, 300, 200);
        // Larger than the area in both directions: the result is the whole area.
        QTest::newRow("too large") << QRect(100, 100, 2400, 1400) << QRect(0, 20, 800, 500);
        // x is clamped to the area's left edge, 0; y moves from 100 to 70 because 100 + 450 passes
        // 520.
        QTest::newRow("off to the left") << QRect(-2000, 100, 590, 450) << QRect(0, 70, 590, 450);
    }
    void rectanglesAreFittedIntoTheArea() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        QCOMPARE(FitRectInto(wanted, QRect(0, 20, 800, 500)), fitted);
    }

    // Sizes kept from a larger screen, and windows larger than this one, are fitted into it.
    void windowsOpenWithinASmallScreen() {
        {
            // Writes settings with a bare CheckWorkspace and no window. The test expects Shutdown
            // to save the oversized main_window values, which the app started next then reads.
            RecordingPrompts prompts;
            CheckWorkspace doc(prompts, {Dir()});
            doc.Startup();
            doc.GetSettings().main_window = {2400, 1400, 300, 200};
            doc.Shutdown();
        }
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QRect screen = frame->screen()->availableGeometry();
        // The test means something only on a screen smaller than the stored values.
        QVERIFY(screen.width() < 2400 && screen.height() < 1400);
        QTRY_VERIFY2(screen.contains(frame->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(frame->frameGeometry().x())
                                    .arg(frame->frameGeometry().y())
                                    .arg(frame->frameGeometry().width())
                                    .arg(frame->frameGeometry().height())));
        // A stored size larger than the screen is expected to be cut to exactly the available
        // area, not only moved.
        QCOMPARE(frame->frameGeometry().size(), screen.size());

        // The kinds dictionary is wider than this screen by its columns alone.
        QRect dictionary;
        // The dictionary opens modally, so the callback is set before trigger, which blocks until
        // the window ends.
        OnNextModal([&](QWidget* window) { dictionary = window->frameGeometry(); }, frame);
        frame->Action(ID_DICT_KINDS)->trigger();
        QVERIFY(!dictionary.isEmpty());
        QVERIFY(screen.contains(dictionary));
    }

    void openFilesChecksTheSelectionInReverseOrder() {
        // NumberedDocs's second argument differs per file, so their rows can be told apart.
        const std::string first = WriteExport("first.otk", NumberedDocs(1, 1));
        const std::string second = WriteExport("second.otk", NumberedDocs(1, 2));
        const std::string third = WriteExport("third.otk", NumberedDocs(1, 3));
        AppUnderTest app(Dir());
        app.Start();
        app.OpenFiles({first, second, third});
        // OpenFiles is expected to check the chosen files last to first, both in FileList and in
        // the statistics.
        const std::vector<std::string> expected{third, second, first};
        QCOMPARE(app.Doc().FileList(), expected);
        QCOMPARE(app.Doc().Results().CurrentStatistics().CheckedFiles, expected);
        // The first row comes from third.otk because it was checked first.
        QCOMPARE(Cell(app.Frame(), 0, 2), QStringLiteral("third.otk"));
    }

    void openFolderListsMatchingFiles_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("expected");
        // The otk filter matches the extension in any case, and never the folder d.otk.
        QTest::newRow("otk, any case") << int(kOtkFilter) << QStringList{"a.OTK", "b.otk"};
        QTest::newRow("txt") << int(kTxtFilter) << QStringList{"c.txt"};
        QTest::newRow("all files")
            << int(kAllFilesFilter) << QStringList{"a.OTK", "b.otk", "c.txt", "noext"};
        // An rla filter matches nothing, so the file list is expected to stay on earlier.otk.
        QTest::newRow("rla: no match, no check") << int(kRlaFilter) << QStringList{};
    }
    void openFolderListsMatchingFiles() {
        QFETCH(int, filter);
        QFETCH(QStringList, expected);
        const std::filesystem::path folder = dir_->Path() / "exports";
        // A folder named like an export: no filter may list it.
        std::filesystem::create_directories(folder / "d.otk");
        for (const char* name : {"a.OTK", "b.otk", "c.txt", "noext"}) {
            WriteBytes((folder / name).string(), MakeExport(NumberedDocs(1)));
        }
        // Checked before the folder is chosen, so a folder without matches can be shown to leave
        // the earlier list alone.
        const std::string earlier = WriteExport("earlier.otk", NumberedDocs(1));
        AppUnderTest app(Dir());
        app.Start();
        app.OpenFiles({earlier});
        // Queues one answer for the folder chooser (folder, filter and encoding); OpenFolder takes
        // it.
        app.choosers.folders.push_back({folder.string(), filter, SourceEncoding::kDos});
        app.Frame()->OpenFolder();

        std::vector<std::string> files;
        for (const QString& name : expected) {
            files.push_back((folder / name.toStdString()).string());
        }
        // An empty expected list means no new check ran, so the earlier file must still be the one
        // listed and checked.
        if (files.empty()) {
            files = {earlier};
        }
        QCOMPARE(app.Doc().FileList(), files);
        QCOMPARE(app.Doc().Results().CurrentStatistics().CheckedFiles, files);
    }

    void openFolderInsistsOnAFolder() {
        AppUnderTest app(Dir());
        app.Start();
        // An empty folder answer. The warning follows, the chooser is asked a second time, and
        // with no queued answer left nothing is opened.
        app.choosers.folders.push_back({"", kAllFilesFilter, SourceEncoding::kDos});
        app.Frame()->OpenFolder();
        QCOMPARE(app.choosers.folders_asked, 2);
        QCOMPARE(app.prompts.Texts(),
                 std::vector<std::string>{Utf8ToCp1251("Вы должны выбрать каталог а не файл!")});
        QCOMPARE(app.prompts.messages[0].icon, MessageIcon::kWarning);
        QVERIFY(app.Doc().FileList().empty());
    }

    void sideFilterListShowsOneSide() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        app.OpenFiles({kSample});
        const CheckResults& results = app.Doc().Results();
        SortListCtrl* list = frame->View()->List();
        // Sorting by column 1 first shows that the side change resets the sort.
        list->SortByColumnClick(1);
        QCOMPARE(list->SortHeader()->SortColumn(), 1);

        QComboBox* side = frame->SideFilterCombo();
        side->setFocus();
        QTest::keyClick(side, Qt::Key_Down);
        QCOMPARE(side->currentIndex(), 1);
        QCOMPARE(results.GetDisplayFilter().side, 1);
        // Changing the side is expected to return the sort to column 0, ascending.
        QCOMPARE(list->SortHeader()->SortColumn(), 0);
        QVERIFY(list->SortHeader()->IsAscending());
        // The Extra errors are counted straight from AllErrors; the count must lie strictly
        // between 0 and the total, so the filter provably hides some rows but not all.
        int extra = 0;
        for (const ErrorEntry& entry : results.AllErrors()) {
            extra += IsExtra(entry.Kind) ? 1 : 0;
        }
        QVERIFY(extra > 0 && extra < results.TotalCount());
        QCOMPARE(frame->View()->RowCount(), extra);
        for (int row = 0; row < extra; ++row) {
            QVERIFY(IsExtra(results.AllErrors()[frame->View()->ErrorIndexAt(row)].Kind));
            // Row numbers restart at 1 over the filtered rows.
            QCOMPARE(Cell(frame, row, 0), QString::number(row + 1));
        }
        QCOMPARE(frame->PaneText(1), QStringLiteral("Всего: %1").arg(results.TotalCount()));
        QCOMPARE(frame->PaneText(2), QStringLiteral("Отображаемых: %1").arg(extra));

        // Key_Up returns the combo to index 0, which shows every error again.
        QTest::keyClick(side, Qt::Key_Up);
        QCOMPARE(frame->View()->RowCount(), results.TotalCount());
    }

    void displayFlagsHideTheirKinds() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        app.OpenFiles({kSample});
        const CheckResults& results = app.Doc().Results();
        const int total = results.TotalCount();

        // A copy of the current filter with every flag cleared: no kind is shown.
        DisplayFilter none = results.GetDisplayFilter();
        none.flags.fill(0);
        frame->ApplyDisplayFilter(none);
        QCOMPARE(frame->View()->RowCount(), 0);
        // The total pane keeps counting every error; only the shown pane follows the flags.
        QCOMPARE(frame->PaneText(1), QStringLiteral("Всего: %1").arg(total));
        QCOMPARE(frame->PaneText(2), QStringLiteral("Отображаемых: 0"));
        // Saving a report is expected to be off while no row is shown.
        QVERIFY(!frame->Action(ID_FILE_SAVE_REPORT)->isEnabled());

        // Only the body flag is set, which must show exactly the MissingBody and ExtraBody errors.
        DisplayFilter bodies = none;
        bodies.flags[DisplayFilter::ShowBodyErrors] = 1;
        frame->ApplyDisplayFilter(bodies);
        int expected = 0;
        for (const ErrorEntry& entry : results.AllErrors()) {
            expected += entry.Kind == MissingBody || entry.Kind == ExtraBody ? 1 : 0;
        }
        QVERIFY(expected > 0);
        QCOMPARE(frame->View()->RowCount(), expected);
        for (int row = 0; row < expected; ++row) {
            const ErrorKind kind = results.AllErrors()[frame->View()->ErrorIndexAt(row)].Kind;
            QVERIFY(kind == MissingBody || kind == ExtraBody);
        }
    }

    void commandsAreEnabledByTheirRules() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        auto enabled = [&](int id) { return frame->Action(id)->isEnabled(); };
        // Commands that are expected to be on before any check. Dictionary commands are added from
        // DictionaryCommands, and export commands from DictionaryExportCommands, less the three
        // without a text report.
        std::set<int> always = {
            ID_FILE_OPEN,       ID_FILE_OPEN_ALL,  ID_APP_EXIT,   ID_VIEW_TOOLBAR,
            ID_VIEW_STATUS_BAR, ID_DISPLAY_FILTER, ID_STATISTICS, ID_RECOGNITION_OPTIONS,
            ID_ATTRIBUTE_NAMES, ID_HELP_CONTENTS,  ID_HELP,       ID_APP_ABOUT,
            ID_DICT_UNIVERSAL};
        for (int id : DictionaryCommands()) {
            always.insert(id);
        }
        for (int id : DictionaryExportCommands()) {
            if (id != ID_EXPORT_DEFAULT_BODIES && id != ID_EXPORT_UNCHECKED_KINDS &&
                id != ID_EXPORT_UNCHECKED_BODIES) {
                always.insert(id);
            }
        }
        // Commands expected to turn on only once a check has produced rows.
        const std::set<int> after_rows = {ID_FILE_REOPEN, ID_FILE_SAVE_REPORT, ID_EDIT_FIND,
                                          ID_DICT_PROPOSALS};
        // Before any check, each command in CommandTexts must be on exactly when it is in always.
        for (const CommandText& command : CommandTexts()) {
            QVERIFY2(enabled(command.id) == (always.count(command.id) != 0),
                     qPrintable(QString::number(command.id)));
        }

        // While the check runs, nothing may start another one or change what it reads.
        std::map<int, bool> during;
        // The zero-delay timer fires once OpenFiles lets the event loop run, which the test
        // expects to be during the check. Key -1 records the side combo, which has no command id.
        QTimer::singleShot(0, frame, [&] {
            for (const CommandText& command : CommandTexts()) {
                during[command.id] = enabled(command.id);
            }
            during[-1] = frame->SideFilterCombo()->isEnabled();
        });
        app.OpenFiles({kSample});
        // Fails if the timer never ran during the check.
        QVERIFY(!during.empty());
        for (int id : std::initializer_list<int>{
                 ID_FILE_OPEN, ID_FILE_OPEN_ALL, ID_FILE_REOPEN, ID_DISPLAY_FILTER, ID_STATISTICS,
                 ID_RECOGNITION_OPTIONS, ID_ATTRIBUTE_NAMES, ID_DICT_PROPOSALS, -1}) {
            QVERIFY2(!during[id], qPrintable(QString::number(id)));
        }
        for (int id : DictionaryCommands()) {
            QVERIFY2(!during[id], qPrintable(QString::number(id)));
        }
        // Exit stays available while checking.
        QVERIFY(during[ID_APP_EXIT]);

        // After the check, a command is on when it is in always or after_rows, and off otherwise.
        for (const CommandText& command : CommandTexts()) {
            const bool expected =
                always.count(command.id) != 0 || after_rows.count(command.id) != 0;
            QVERIFY2(enabled(command.id) == expected, qPrintable(QString::number(command.id)));
        }
        QVERIFY(frame->SideFilterCombo()->isEnabled());

        // A search run from the list turns on find next.
        frame->View()->List()->Find(QStringLiteral("лишний"), false, true);
        QVERIFY(enabled(ID_EDIT_FIND_NEXT));
        for (int id : DictionaryCommands()) {
            QVERIFY(enabled(id));
        }
        QVERIFY(enabled(ID_DICT_UNIVERSAL));
        // Three dictionaries have no text report: their export commands stay off.
        for (int id : DictionaryExportCommands()) {
            const bool without_report = id == ID_EXPORT_DEFAULT_BODIES ||
                                        id == ID_EXPORT_UNCHECKED_KINDS ||
                                        id == ID_EXPORT_UNCHECKED_BODIES;
            QCOMPARE(enabled(id), !without_report);
        }
    }

    // AcceleratorTable may list a key more than once; only its first command becomes a row, and
    // the row is named after the key's text.
    void acceleratorsFollowTheTable_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("command");
        std::set<QKeySequence> seen;
        for (const Accelerator& accelerator : AcceleratorTable()) {
            if (seen.insert(accelerator.key).second) {
                QTest::newRow(qPrintable(accelerator.key.toString()))
                    << accelerator.key << accelerator.id;
            }
        }
    }
    void acceleratorsFollowTheTable() {
        QFETCH(QKeySequence, key);
        QFETCH(int, command);
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        frame->activateWindow();
        // Key sequences reach the action only when the frame is the active window.
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // Disabled commands do not answer their key: enable the target for the press alone.
        QAction* action = frame->Action(command);
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        // A spy on every other command: the key must trigger its own command and no other.
        std::vector<std::unique_ptr<QSignalSpy>> others;
        for (const CommandText& text : CommandTexts()) {
            if (text.id != command) {
                others.push_back(
                    std::make_unique<QSignalSpy>(frame->Action(text.id), &QAction::triggered));
            }
        }
        // Commands that open a modal window (statistics, settings) get it closed again.
        QPointer<QTimer> closer = testing::OnNextModal([](QWidget* window) { window->close(); });
        QTest::keySequence(frame, key);
        // If the timer still exists, no modal window used it; it is stopped and deleted so it
        // cannot close a window later on.
        if (closer) {
            closer->stop();
            closer->deleteLater();
        }
        QCOMPARE(triggered.count(), 1);
        for (const auto& other : others) {
            QCOMPARE(other->count(), 0);
        }
    }

    void ctrlJBelongsToTheDateFormatsAndTextsSplit() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        // Ctrl+J is expected to belong only to the date formats dictionary.
        QCOMPARE(frame->Action(ID_DICT_DATE_FORMATS)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_J));
        // The bodies dictionary has no real shortcut; the key is shown only in the menu text after
        // the tab.
        QVERIFY(frame->Action(ID_DICT_BODIES)->shortcut().isEmpty());
        QCOMPARE(frame->Action(ID_DICT_BODIES)->text(),
                 QStringLiteral("Словарь принявших &органов...\tCtrl+О"));
        // The string table's text splits into the status-bar help and the tooltip.
        QCOMPARE(frame->Action(ID_FILE_OPEN)->statusTip(),
                 QStringLiteral("Открыть существующий файл для проверки"));
        QCOMPARE(frame->Action(ID_FILE_OPEN)->toolTip(), QStringLiteral("Открыть"));
        QCOMPARE(frame->Action(ID_DICT_BODIES)->statusTip(),
                 QStringLiteral("Открыть словарь принявших органов для редактирования"));
    }

    void cancelEndsTheCheckAfterTheRecordInHand_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Отмена") << QStringLiteral("button");
        QTest::newRow("Esc") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("main window closed") << QStringLiteral("main");
    }
    // Two files of 40 documents each; the progress dialog is cancelled by one of four means while
    // the check is running.
    void cancelEndsTheCheckAfterTheRecordInHand() {
        QFETCH(QString, how);
        const std::string first = WriteExport("first.otk", NumberedDocs(40, 1));
        const std::string second = WriteExport("second.otk", NumberedDocs(40, 100));
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        bool seen = false;
        // Runs as soon as the check lets the event loop turn, finds the visible progress dialog
        // and cancels in the way the row names. Closing the main window is also expected to end
        // the check.
        QTimer::singleShot(0, frame, [&] {
            CheckProgressDialog* progress = VisibleProgressWindow();
            seen = progress != nullptr;
            if (!progress) {
                return;
            }
            QCOMPARE(progress->windowTitle(), QStringLiteral("Проверка"));
            if (how == "button") {
                QTest::mouseClick(progress->findChild<QPushButton*>("cancelButton"),
                                  Qt::LeftButton);
            } else if (how == "escape") {
                QTest::keyClick(progress, Qt::Key_Escape);
            } else if (how == "close") {
                progress->close();
            } else {
                frame->close();
            }
        });
        app.OpenFiles({first, second});
        // Proves the dialog was up when the timer ran, so the cancel really came mid-check.
        QVERIFY(seen);
        const CheckResults& results = app.Doc().Results();
        // The second file (checked first) was begun; the other never.
        QCOMPARE(results.CurrentStatistics().CheckedFiles, std::vector<std::string>{second});
        QVERIFY(results.TotalCount() > 0);
        // The count stays below 40 * 6, which the test takes as proof that the check stopped
        // before second.otk was finished.
        QVERIFY(results.TotalCount() < 40 * 6);
        QCOMPARE(frame->View()->RowCount(), results.ShownCount());
        QVERIFY(!VisibleProgressWindow());
        QVERIFY(frame->View()->List()->IsSortingEnabled());
        // Only the row that closed the main window leaves it hidden.
        QCOMPARE(frame->isVisible(), how != "main");
    }

    void reopenKeepsTheSelectedRow() {
        const std::string path = WriteExport("docs.otk", NumberedDocs(3));
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        app.OpenFiles({path});
        // Row 5 must exist for the selection to be kept.
        QVERIFY(frame->View()->RowCount() > 6);
        frame->View()->SelectRow(5);
        // Reopen checks the same file again, and the test expects the selected row to survive and
        // PreviousErrors to keep the earlier run, as large as the new one.
        frame->Action(ID_FILE_REOPEN)->trigger();
        QCOMPARE(frame->View()->List()->SelectedRow(), 5);
        QCOMPARE(app.Doc().Results().PreviousErrors().size(),
                 app.Doc().Results().AllErrors().size());
        // A plain open of the same file is expected to clear the selection.
        app.OpenFiles({path});
        QCOMPARE(frame->View()->List()->SelectedRow(), -1);
    }

    void fileOnTheCommandLineIsCheckedOnceShown() {
        AppUnderTest app(Dir());
        // The second argument names a file; it is checked after the window is shown, so the rows
        // are polled for.
        MainWindow* frame = app.Start({QStringLiteral("lorvane"), QString::fromStdString(kSample)});
        QTRY_VERIFY(frame->View()->RowCount() > 0);
        QCOMPARE(app.Doc().FileList(), std::vector<std::string>{kSample});
        QVERIFY(app.prompts.messages.empty());
    }

    void aboutAndHelpWindows() {
        AppUnderTest app(Dir());
        MainWindow* frame = app.Start();
        QString title;
        QString text;
        // The About dialog is modal, so the timer, set before trigger, finds it by object name,
        // reads it, and clicks OK to end it.
        QTimer::singleShot(0, frame, [&] {
            auto* about = frame->findChild<QDialog*>(QStringLiteral("aboutDialog"));
            if (!about) {
                return;
            }
            title = about->windowTitle();
            text = about->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        });
        frame->Action(ID_APP_ABOUT)->trigger();
        QCOMPARE(title, QStringLiteral("О программе"));
        QCOMPARE(text, QStringLiteral("Lorvane 1.0"));

        frame->Action(ID_HELP)->trigger();
        auto* help = frame->findChild<HelpWindow*>();
        QVERIFY(help && help->isVisible());
        // The help text must contain the given phrase.
        QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Открыть все")));
        // Esc and Ctrl+W close it, also while the text has the focus; F1 opens it again.
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
            help->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(help));
            help->Browser()->setFocus();
            QTest::keyClick(help->Browser(), key.key(), key.keyboardModifiers());
            QVERIFY(!help->isVisible());
            frame->Action(ID_HELP)->trigger();
            QVERIFY(help->isVisible());
        }
    }

    // Each row gives the icon and button set asked for, the QMessageBox button to press, the
    // Answer expected back and the QMessageBox icon expected on the box.
    void messageBoxesAreTitledLorvane_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("box_icon");
        QTest::newRow("warning, OK")
            << int(MessageIcon::kWarning) << int(MessageButtons::kOk) << int(QMessageBox::Ok)
            << int(Answer::kOk) << int(QMessageBox::Warning);
        QTest::newRow("question, Yes/No/Cancel")
            << int(MessageIcon::kQuestion) << int(MessageButtons::kYesNoCancel)
            << int(QMessageBox::Cancel) << int(Answer::kCancel) << int(QMessageBox::Question);
        QTest::newRow("warning, Abort/Retry/Ignore")
            << int(MessageIcon::kWarning) << int(MessageButtons::kAbortRetryIgnore)
            << int(QMessageBox::Retry) << int(Answer::kRetry) << int(QMessageBox::Warning);
        QTest::newRow("information")
            << int(MessageIcon::kInformation) << int(MessageButtons::kOk) << int(QMessageBox::Ok)
            << int(Answer::kOk) << int(QMessageBox::Information);
    }
    void messageBoxesAreTitledLorvane() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QFETCH(int, box_icon);
        // A real QtUserPrompts is used, so ShowMessage opens an actual QMessageBox and blocks
        // until a button is pressed.
        QtUserPrompts prompts;
        QString title;
        QString text;
        int shown_icon = -1;
        // The timer reads the active modal box, then presses the row's button; the cast to
        // StandardButton needs that button to be in the chosen set.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            title = box->windowTitle();
            text = box->text();
            shown_icon = box->icon();
            box->button(QMessageBox::StandardButton(press))->click();
        });
        // The text goes in as a code page literal and must come out on the box as Unicode, under
        // the title Lorvane whatever the icon.
        const Answer got =
            prompts.ShowMessage("Поиск завершен."_cp, MessageIcon(icon), MessageButtons(buttons));
        QCOMPARE(title, QStringLiteral("Lorvane"));
        QCOMPARE(text, QStringLiteral("Поиск завершен."));
        QCOMPARE(shown_icon, box_icon);
        QCOMPARE(int(got), answer);
    }
};

// Supplies main(), which creates the application object and runs every slot.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
