/*
 * Tests the export open dialog, the export folder dialog, the report-file choice and the source
 * folder listing with Qt Test, using temporary folders of small exports. Most cases build an
 * ExportOpenDialog or ExportFolderDialog directly, set its folder, and read back the preview text,
 * encoding, folder and filter index. The DialogFileChoosers cases instead run the modal file
 * dialogs through OnNextModal callbacks queued before each blocking Choose call. The choosers keep
 * settings in UiState between calls, which is why the report test clears its key first.
 * ReportChoiceFor and ListSourceFolder are plain functions checked from tables.
 */
#include <filesystem>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/modal_windows.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "ui/app/ui_state.h"
#include "ui/open/export_folder_dialog.h"
#include "ui/open/export_open_dialog.h"
#include "ui/open/file_choosers.h"
#include "ui/open/folder_files.h"
#include "ui/open/source_filters.h"
#include "ui/qt_text.h"

using namespace lorvane;
using namespace lorvane::ui;
using lorvane::testing::TempDir;
using lorvane::testing::WriteBytes;

namespace {

// 200 lines "Строка N" in code page 866, CR LF.
std::string DosLines(int count) {
    // Builds count lines numbered from 1, converts each from UTF-8 to code page 1251 and then to
    // 866, and ends each with CR LF; DosLines(2) gives two lines, numbered 1 and 2.
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += Cp1251ToCp866(Utf8ToCp1251("Строка " + std::to_string(line))) + "\r\n";
    }
    return text;
}

}  // namespace

// Each private slot is one test case, with no shared fixture.
class OpenDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void openDialogStartsWithDosAndPreview() {
        // Two dialogs built in turn: the second must start with defaults, although the first had
        // its encoding, preview and filter changed.
        for (int time = 0; time < 2; ++time) {
            ExportOpenDialog dialog(true, true);
            QVERIFY(dialog.IsDos());
            QVERIFY(dialog.findChild<QRadioButton*>("dosRadio")->isChecked());
            QVERIFY(dialog.IsPreviewOn());
            QCOMPARE(dialog.nameFilters(), SourceNameFilters());
            QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Все файлы (*.*)"));
            QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
            // A user's choice does not carry over to the next opening.
            dialog.findChild<QRadioButton*>("windowsRadio")->setChecked(true);
            dialog.findChild<QGroupBox*>("previewGroup")->setChecked(false);
            // The filter at index 1 must report kRlaFilter.
            dialog.selectNameFilter(SourceNameFilters()[1]);
            QCOMPARE(dialog.SelectedFilterIndex(), int(kRlaFilter));
        }
    }

    void previewFollowsFileAndEncoding() {
        TempDir dir;
        const std::string path = dir.File("export.otk");
        WriteBytes(path, DosLines(200));
        ExportOpenDialog dialog(true, true);
        dialog.setDirectory(QString::fromStdString(dir.Path().string()));
        dialog.PreviewFile(QString::fromStdString(path));

        // Of the 200 lines written, the preview is expected to hold only the first 50.
        QStringList lines = dialog.PreviewText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.first(), QStringLiteral("Строка 1"));
        QCOMPARE(lines.last(), QStringLiteral("Строка 50"));

        // The same bytes read as code page 1251 are not Cyrillic.
        dialog.findChild<QRadioButton*>("windowsRadio")->click();
        QVERIFY(!dialog.IsDos());
        QVERIFY(!dialog.PreviewText().startsWith(QStringLiteral("Строка")));
        dialog.findChild<QRadioButton*>("dosRadio")->click();
        QVERIFY(dialog.PreviewText().startsWith(QStringLiteral("Строка 1\n")));
        QCOMPARE(dialog.Encoding(), SourceEncoding::kDos);

        // A UTF-8 export (with a byte order mark) reads as Cyrillic once UTF-8 is chosen.
        const std::string utf8 = dir.File("utf8.txt");
        // The same text saved as UTF-8 behind a byte order mark; it is read as Cyrillic only once
        // UTF-8 is chosen.
        WriteBytes(utf8, "\xEF\xBB\xBF" + Cp1251ToUtf8(Cp866ToCp1251(DosLines(2))));
        dialog.PreviewFile(QString::fromStdString(utf8));
        QVERIFY(!dialog.PreviewText().startsWith(QStringLiteral("Строка")));
        dialog.findChild<QRadioButton*>("utf8Radio")->click();
        QCOMPARE(dialog.Encoding(), SourceEncoding::kUtf8);
        QVERIFY(!dialog.IsDos());
        // Each line ends with a single newline.
        QCOMPARE(dialog.PreviewText(), QStringLiteral("Строка 1\nСтрока 2\n"));
        dialog.findChild<QRadioButton*>("dosRadio")->click();
        dialog.PreviewFile(QString::fromStdString(path));

        // Switching the preview off empties the text; switching it on rereads the current file.
        dialog.findChild<QGroupBox*>("previewGroup")->setChecked(false);
        QVERIFY(dialog.PreviewText().isEmpty());
        dialog.findChild<QGroupBox*>("previewGroup")->setChecked(true);
        QVERIFY(dialog.PreviewText().startsWith(QStringLiteral("Строка 1\n")));

        // A folder path gives an empty preview.
        dialog.PreviewFile(QString::fromStdString(dir.Path().string()));
        QVERIFY(dialog.PreviewText().isEmpty());
    }

    void movingTheCursorInTheListPreviewsTheFile() {
        TempDir dir;
        const std::string path = dir.File("export.otk");
        WriteBytes(path, DosLines(3));
        ExportOpenDialog dialog(true, true);
        dialog.setDirectory(QString::fromStdString(dir.Path().string()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Finds the dialog's item view by object name; the file model fills in later, so row count
        // and preview are polled.
        auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
        list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
        QTRY_COMPARE(dialog.PreviewText(), QStringLiteral("Строка 1\nСтрока 2\nСтрока 3\n"));
    }

    void folderDialogTakesTheFolderShown() {
        TempDir dir;
        std::filesystem::create_directories(dir.Path() / "inner");
        ExportFolderDialog dialog(true);
        dialog.setDirectory(QString::fromStdString((dir.Path() / "inner").string()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The folder dialog hides the file-name field and the standard buttons and takes its
        // answer from its own okButton.
        QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("fileNameEdit"))->isVisible());
        QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("buttonBox"))->isVisible());
        QVERIFY(dialog.IsDos());
        dialog.findChild<QRadioButton*>("windowsRadio")->click();
        // The filter at index 3 must report kTxtFilter.
        dialog.selectNameFilter(SourceNameFilters()[3]);
        // Activating a file would end an open dialog; this one ends only with its own "OK".
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The folder reported is the canonical path of the folder shown.
        QCOMPARE(dialog.Folder(),
                 QString::fromStdString(std::filesystem::canonical(dir.Path() / "inner").string()));
        QVERIFY(!dialog.IsDos());
        QCOMPARE(dialog.Encoding(), SourceEncoding::kWindows);
        dialog.findChild<QRadioButton*>("utf8Radio")->click();
        QCOMPARE(dialog.Encoding(), SourceEncoding::kUtf8);
        QCOMPARE(dialog.SelectedFilterIndex(), int(kTxtFilter));
    }

    // The list of files keeps at least half of the dialog, at its first size and on a small
    // screen, where the preview gives way.
    void fileListKeepsHalfTheHeight_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("first size") << 0;
        QTest::newRow("small screen") << 480;
    }
    void fileListKeepsHalfTheHeight() {
        QFETCH(int, height);
        ExportOpenDialog dialog(true, true);
        if (height > 0) {
            // A height of 0 keeps the dialog's first size.
            dialog.resize(dialog.width(), height);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The list or the detail view, whichever the dialog shows.
        QWidget* list = dialog.findChild<QWidget*>(QStringLiteral("listView"));
        if (list == nullptr || !list->isVisible()) {
            list = dialog.findChild<QWidget*>(QStringLiteral("treeView"));
        }
        QVERIFY(list != nullptr && list->isVisible());
        QTRY_VERIFY2(
            list->height() >= dialog.height() / 2,
            qPrintable(QStringLiteral("%1 of %2").arg(list->height()).arg(dialog.height())));
        auto* preview = dialog.findChild<QWidget*>(QStringLiteral("previewText"));
        // The preview must keep room for three lines, and at the first size it is expected to be
        // exactly 173 pixels high.
        QVERIFY(preview->height() >= 3 * preview->fontMetrics().lineSpacing());
        if (height == 0) {
            QCOMPARE(preview->height(), 173);
        }
    }

    void typedFileNameIsPreviewed() {
        TempDir dir;
        WriteBytes(dir.File("typed.otk"), DosLines(2));
        ExportOpenDialog dialog(true, true);
        dialog.setDirectory(QString::fromStdString(dir.Path().string()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        // A partial name matches no file, so the preview stays empty until the last letter
        // completes typed.otk.
        QTest::keyClicks(name, QStringLiteral("typed.ot"));
        QCOMPARE(dialog.PreviewText(), QString());
        QTest::keyClicks(name, QStringLiteral("k"));
        QTRY_COMPARE(dialog.PreviewText(), QStringLiteral("Строка 1\nСтрока 2\n"));
    }

    void folderDialogTakesATypedFolder() {
        TempDir dir;
        std::filesystem::create_directories(dir.Path() / "shown");
        std::filesystem::create_directories(dir.Path() / "typed");
        WriteBytes(dir.File("file.otk"), DosLines(1));
        ExportFolderDialog dialog(true);
        dialog.setDirectory(QString::fromStdString((dir.Path() / "shown").string()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("folderEdit"));
        QVERIFY(folder->isVisible());
        auto* ok = dialog.findChild<QPushButton*>("okButton");

        // A file is not a folder: the dialog stays open.
        folder->selectAll();
        QTest::keyClicks(folder, QString::fromStdString(dir.File("file.otk")));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());

        folder->selectAll();
        // A relative path is taken from the folder shown: shown/../typed is the typed folder.
        QTest::keyClicks(folder, QStringLiteral("../typed"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(std::filesystem::canonical(PathFromQt(dialog.Folder()).c_str()),
                 std::filesystem::canonical(dir.Path() / "typed"));
    }

    // The size of the open dialog and the folder last used come back the next time.
    void openDialogRemembersSizeAndFolder() {
        TempDir dir;
        std::filesystem::create_directories(dir.Path() / "exports");
        const QString exports = QString::fromStdString((dir.Path() / "exports").string());
        DialogFileChoosers choosers;
        // The first dialog is moved to exports, resized to 640 x 600 and rejected; the rejected
        // choice must come back empty.
        lorvane::testing::OnNextModal([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            dialog->setDirectory(exports);
            dialog->resize(640, 600);
            dialog->reject();
        });
        QVERIFY(!choosers.ChooseSourceFiles(nullptr));
        QSize size;
        QString folder;
        // The second opening must come up at that size and in that folder.
        lorvane::testing::OnNextModal([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            size = dialog->size();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        QVERIFY(!choosers.ChooseSourceFiles(nullptr));
        QCOMPARE(size, QSize(640, 600));
        QCOMPARE(folder, exports);
        // The folder dialog starts there too.
        lorvane::testing::OnNextModal([&](QWidget* window) {
            folder = qobject_cast<QFileDialog*>(window)->directory().absolutePath();
            qobject_cast<QFileDialog*>(window)->reject();
        });
        QVERIFY(!choosers.ChooseSourceFolder(nullptr));
        QCOMPARE(folder, exports);
    }

    // The name typed and the type chosen agree: an extension typed decides the format, a name
    // without one gets the extension of the type.
    void reportChoiceFollowsTheName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("dos");
        // A typed csv extension wins over the Windows text type chosen.
        QTest::newRow("csv typed, Win chosen")
            << "/r/r.csv" << int(kWindowsReportType) << int(ReportFormat::kCsv) << false;
        // The extension is matched in any case; with JSON chosen, the DOS type no longer applies.
        QTest::newRow("JSON typed, DOS chosen")
            << "/r/r.JSON" << int(kDosReportType) << int(ReportFormat::kJson) << false;
        QTest::newRow("txt typed, CSV chosen")
            << "/r/r.txt" << int(kCsvReportType) << int(ReportFormat::kText) << false;
        // The dos flag is set only when the text format and the DOS type are both chosen.
        QTest::newRow("txt typed, DOS chosen")
            << "/r/r.txt" << int(kDosReportType) << int(ReportFormat::kText) << true;
        // An extension no type knows takes the format of the chosen type.
        QTest::newRow("other extension, CSV chosen")
            << "/r/r.dat" << int(kCsvReportType) << int(ReportFormat::kCsv) << false;
        // A dot in a folder name is not an extension, so the chosen JSON type decides.
        QTest::newRow("folder with a dot, JSON chosen")
            << "/r.csv/report" << int(kJsonReportType) << int(ReportFormat::kJson) << false;
    }
    void reportChoiceFollowsTheName() {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFETCH(int, format);
        QFETCH(bool, dos);
        const ReportFileChoice choice = ReportChoiceFor(PathFromQt(path), type);
        QCOMPARE(int(choice.format), format);
        QCOMPARE(choice.dos, dos);
        // The path is never changed by the choice.
        QCOMPARE(PathToQt(choice.path), path);
    }

    // The save dialog opens on the Windows text type the first time, then on the type last
    // written; a name typed without an extension gets the one of the type.
    void reportDialogReopensOnTheLastType() {
        TempDir dir;
        // The stored type is removed so the first save starts on the default type.
        UiState().remove(QStringLiteral("reportDialog/type"));
        DialogFileChoosers choosers;
        // Queues a callback that records the filter shown, sets the folder, and picks a type when
        // type >= 0. filterSelected is emitted so the dialog reacts as to a user's pick. The
        // callback then sets the name and accepts. name, type and shown_type are captured by
        // value, and the callback runs inside ChooseReportFile.
        const auto save = [&](const QString& name, int type, QString* shown_type) {
            lorvane::testing::OnNextModal([&, name, type, shown_type](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                *shown_type = dialog->selectedNameFilter();
                dialog->setDirectory(QString::fromStdString(dir.Path().string()));
                if (type >= 0) {
                    dialog->selectNameFilter(dialog->nameFilters()[type]);
                    emit dialog->filterSelected(dialog->nameFilters()[type]);
                }
                dialog->selectFile(name);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, which is protected
            });
            return choosers.ChooseReportFile(nullptr);
        };
        QString shown;
        // a with the CSV type becomes a.csv, written as CSV.
        auto choice = save(QStringLiteral("a"), kCsvReportType, &shown);
        QVERIFY(choice);
        QVERIFY(shown.startsWith(QStringLiteral("Текстовые файлы Win")));
        QCOMPARE(int(choice->format), int(ReportFormat::kCsv));
        QCOMPARE(choice->path, dir.File("a.csv"));

        // Type -1 leaves the filter alone: the dialog must reopen on CSV, and b gets .csv.
        choice = save(QStringLiteral("b"), -1, &shown);
        QVERIFY(choice);
        QVERIFY(shown.startsWith(QStringLiteral("Таблица CSV")));
        QCOMPARE(choice->path, dir.File("b.csv"));
        QCOMPARE(int(choice->format), int(ReportFormat::kCsv));

        // The CSV type left chosen, "r.json" typed: JSON is written and offered next time.
        choice = save(QStringLiteral("r.json"), -1, &shown);
        QVERIFY(choice);
        QCOMPARE(int(choice->format), int(ReportFormat::kJson));
        choice = save(QStringLiteral("c"), -1, &shown);
        QVERIFY(shown.startsWith(QStringLiteral("Данные JSON")));
    }

    void folderListing_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QStringList>("expected");
        // A name ending in a slash is made a folder, not a file.
        const QStringList mixed{"b.otk", "A.OTK", "c.txt", "readme", "sub.otk/"};
        QTest::newRow("otk in any case, no folders")
            << int(kOtkFilter) << mixed << true << QStringList{"A.OTK", "b.otk"};
        QTest::newRow("every file, with or without a dot")
            << int(kAllFilesFilter) << mixed << true
            << QStringList{"A.OTK", "b.otk", "c.txt", "readme"};
        // No entry matches, so no list comes back at all.
        QTest::newRow("nothing matches") << int(kRlaFilter) << mixed << false << QStringList{};
        // A matching folder alone still counts as a match, but folders are never listed, so the
        // list is empty.
        QTest::newRow("only a folder matches")
            << int(kRlaFilter) << QStringList{"x.rla/"} << true << QStringList{};
    }
    void folderListing() {
        QFETCH(int, filter);
        QFETCH(QStringList, names);
        QFETCH(bool, matched);
        QFETCH(QStringList, expected);
        TempDir dir;
        for (const QString& name : names) {
            const std::filesystem::path path = dir.Path() / name.toStdString();
            if (name.endsWith(QLatin1Char('/'))) {
                std::filesystem::create_directories(path);
            } else {
                WriteBytes(path.string(), "x");
            }
        }
        // Returns nothing when no entry matched; otherwise a list of full paths, in the order
        // given in expected (A.OTK before b.otk).
        const auto files = ListSourceFolder(dir.Path().string(), filter);
        QCOMPARE(files.has_value(), matched);
        if (!files) {
            return;
        }
        std::vector<std::string> paths;
        for (const QString& name : expected) {
            // Paths are built as folder + "/" + name, the form ListSourceFolder is expected to
            // return.
            paths.push_back(dir.Path().string() + "/" + name.toStdString());
        }
        QCOMPARE(*files, paths);
    }
};

QTEST_MAIN(OpenDialogsTest)
#include "open_dialogs_test.moc"
