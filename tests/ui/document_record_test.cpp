/*
 * Drives the error detail dialog against a real check run. Checked writes an export in code page
 * 866 with a three-line header and two documents, runs the check with DOS encoding, and finds the
 * row of the unknown-kind error. AllRows maps each row to the error with the same index, so the
 * dialog can be opened on that row. One test checks the document page, its place label and the
 * copy button. The other rewrites or deletes the file after the check and expects the page to show
 * a message instead of a record.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/check_workspace.h"
#include "app_fixture.h"
#include "support/modal_driver.h"
#include "ui/detail/error_detail_dialog.h"
#include "ui/qt_text.h"
#include "ui/results/error_rows.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using lorvane::testing::ExportDoc;

namespace {

// Identity mapping over every error of the last check: row r is error r, and selecting a row does
// nothing because there is no list widget.
class AllRows : public ui::ErrorRows {
public:
    explicit AllRows(const CheckWorkspace& doc) : doc_(doc) {}
    int RowCount() const override { return doc_.Results().TotalCount(); }
    int ErrorIndexAt(int row) const override { return row; }
    void SelectRow(int) override {}

private:
    // Held by reference, so the workspace must outlive this object; in both tests it belongs to a
    // Checked declared earlier.
    const CheckWorkspace& doc_;
};

// Three lines of a file header before the first separator (a block without attributes the
// run asks about and skips), then documents 1 and 2; document 2 names a kind nobody knows.
std::string ExportWithHeader() {
    ExportDoc first;
    ExportDoc second;
    // Document 1 keeps every default; document 2 differs in number in base, kind and a two-line
    // title, so its record text is recognisable on the page.
    second.number_in_base = 2;
    second.kinds = {"ТЕСТОВЫЙ ВИД"};
    second.title = {"О ПОРЯДКЕ", "ВЕДЕНИЯ РЕЕСТРА"};
    // The header goes through the same UTF-8 to 1251 to 866 chain as the other test text, so the
    // whole file is in the encoding the run is told to read.
    const std::string header =
        Cp1251ToCp866(Utf8ToCp1251("Выгрузка\r\nот 01.02.2003\r\nконец\r\n"));
    return header + testing::MakeExport({first, second});
}

struct Checked {
    Checked() {
        // The settings directory is prepared before Startup reads it.
        testing::PrepareSettingsDir(dir.Path().string());
        path = (dir.Path() / "выгрузка.otk").string();
        // Binary mode keeps the CR LF pairs. The temporary stream is closed and flushed at the end
        // of the statement, before the check opens the file.
        std::ofstream(path, std::ios::binary) << ExportWithHeader();
        // The source options are set after Startup and before RunCheck, which reads them for the
        // run.
        doc.Startup();
        doc.SetSourceFormat(false);
        doc.SetDosEncoding(true);
        doc.SetFileList({path});
        CheckProgress progress;
        doc.RunCheck(progress);
    }

    // Returns an index into AllErrors, or -1 when no unknown-kind error exists. AllRows uses that
    // index directly as the dialog row.
    int RowOfUnknownKind() const {
        const auto& errors = doc.Results().AllErrors();
        for (std::size_t i = 0; i < errors.size(); ++i) {
            if (errors[i].Kind == UnknownKind) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Members are built in declaration order, so dir and prompts exist before doc takes both. The
    // constructor body then runs with all three ready.
    testing::TempDir dir;
    testing::RecordingPrompts prompts;
    CheckWorkspace doc{prompts, CheckWorkspace::Options{dir.Path().string(), true}};
    std::string path;
};

}  // namespace

class DocumentRecordTest : public QObject {
    Q_OBJECT
private slots:
    // The page shows the document of the error, converted from code page 866, with the file
    // and the line of its first line; the copy command puts exactly that on the clipboard.
    void showsAndCopiesTheWholeRecord() {
        Checked checked;
        const int row = checked.RowOfUnknownKind();
        QVERIFY(row >= 0);
        AllRows rows(checked.doc);
        ui::ErrorDetailDialog dialog(checked.doc, rows, row, {});
        dialog.show();
        // Index 1 is the document page.
        testing::Find<QTabWidget>(&dialog, "detailPages")->setCurrentIndex(1);

        const QString expected = QStringLiteral(
            "Номер в базе\n 2\nВид документа\n ТЕСТОВЫЙ ВИД\nПринявший орган\n ПРАВИТЕЛЬСТВО РФ\n"
            "Дата принятия\n 14.02.2002\nНомер\n 98\nНазвание документа\n О ПОРЯДКЕ\n"
            " ВЕДЕНИЯ РЕЕСТРА");
        QCOMPARE(testing::Find<QPlainTextEdit>(&dialog, "documentText")->toPlainText(), expected);
        // Header 1-3, separator 4, document 1 on lines 5-16, separator 17.
        const QString place = testing::Find<QLabel>(&dialog, "documentPlace")->text();
        QVERIFY2(place.startsWith(ui::PathToQt(checked.path) + QStringLiteral(", строка 18, DOS")),
                 qPrintable(place));

        // The clipboard is cleared first, so the comparison proves the click put the text there.
        QApplication::clipboard()->clear();
        QTest::mouseClick(testing::Find<QPushButton>(&dialog, "copyDocumentButton"),
                          Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    // The "change" column picks what the test does to the file after the check; "shown" is text
    // the place label must contain.
    void fileChangedOrGone_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::newRow("deleted") << "delete"
                                 << "Не удалось открыть файл";
        QTest::newRow("shortened") << "one document"
                                   << "Документ не найден в файле";
        QTest::newRow("renumbered") << "renumber"
                                    << "изменён после проверки";
        // Same place, same number in base, one letter of the kind changed.
        QTest::newRow("edited in place") << "edit"
                                         << "изменён после проверки";
    }

    // The export changed after the check: the page says so instead of showing another record.
    void fileChangedOrGone() {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        Checked checked;
        const int row = checked.RowOfUnknownKind();
        QVERIFY(row >= 0);
        if (change == QLatin1String("delete")) {
            std::filesystem::remove(checked.path);
        } else if (change == QLatin1String("edit")) {
            // The same bytes are rebuilt and the kind is replaced in its encoded form. One letter
            // of a single-byte code page keeps every length and line position the same.
            std::string bytes = ExportWithHeader();
            const std::string kind = Cp1251ToCp866(Utf8ToCp1251("ТЕСТОВЫЙ ВИД"));
            bytes.replace(bytes.find(kind), kind.size(),
                          Cp1251ToCp866(Utf8ToCp1251("ТЕСТОВЫЙ ВИЗ")));
            std::ofstream(checked.path, std::ios::binary | std::ios::trunc) << bytes;
        } else {
            // The rewrite keeps a three-line header and the same default first document, so the
            // checked place is unchanged. With "renumber" a document with number 7 sits there;
            // with "one document" none does.
            ExportDoc only;
            ExportDoc renumbered;
            renumbered.number_in_base = 7;
            std::vector<ExportDoc> docs{only};
            if (change == QLatin1String("renumber")) {
                docs.push_back(renumbered);
            }
            const std::string header = Cp1251ToCp866(Utf8ToCp1251("a\r\nb\r\nc\r\n"));
            std::ofstream(checked.path, std::ios::binary | std::ios::trunc)
                << header + testing::MakeExport(docs);
        }
        // The dialog is built after the change, so it reads the altered file when it shows the
        // page.
        AllRows rows(checked.doc);
        ui::ErrorDetailDialog dialog(checked.doc, rows, row, {});
        dialog.show();
        testing::Find<QTabWidget>(&dialog, "detailPages")->setCurrentIndex(1);
        const QString place = testing::Find<QLabel>(&dialog, "documentPlace")->text();
        QVERIFY2(place.contains(shown), qPrintable(place));
        // Nothing but the checked text may be copied as the document.
        QVERIFY(!testing::Find<QPushButton>(&dialog, "copyDocumentButton")->isEnabled());
        QVERIFY(testing::Find<QPlainTextEdit>(&dialog, "documentText")->toPlainText().isEmpty());
        QVERIFY(checked.prompts.Texts().size() == 1);  // only the question about the header
    }
};

QTEST_MAIN(DocumentRecordTest)
#include "document_record_test.moc"
