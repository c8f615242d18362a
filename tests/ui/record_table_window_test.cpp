// The editing window of a kind without a window of its own: the records in their text form,
// edited cell by cell from the keyboard, taken back and saved on OK; a malformed field named
// and kept for correction.

#include "ui/dicts/record_table_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "dict/correct_record_list.h"
#include "dict/date_format_dictionary.h"
#include "ui/dict_test_fixture.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// S copies the view into an owning std::string, so brace lists of TextRow get strings from the _cp
// literals.
std::string S(std::string_view cp1251) {
    return std::string(cp1251);
}

// There are two rows of two fields each, shown under the headers "Формат даты" and "Форматы года".
std::vector<TextRow> DateRows() {
    return {{S("ДД.ММ.ГГГГ"_cp), "1"}, {S("Д ММММ ГГГГ"_cp), "0"}};
}

// A date format dictionary with DateRows() in `dir`; its file holds kUntouched.
DateFormatDictionary DateFormats(const TempDir& dir) {
    DateFormatDictionary dict;
    dict.FromTextRows(DateRows());
    dict.SetPath(dir.File("d.ddt"));
    // Writing kUntouched into the file lets each test compare the bytes afterwards and see whether
    // the window saved.
    WriteBytes(dict.GetPath(), kUntouched);
    return dict;
}

// The keys go to the window's focus only once it is the active one.
void Activate(QDialog* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Types into a cell as the user does: Enter opens it, the text replaces what it held, Enter
// closes it again.
void TypeIntoCell(QTableView* table, int row, int column, const QString& text) {
    // The table needs focus so that Return reaches it and opens the current cell's editor, not
    // some other widget.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor != nullptr, "Enter opened no editor");
    // With everything selected, the insertion replaces the old text; an empty text leaves the cell
    // empty, as the "an emptied number" row needs.
    editor->selectAll();
    // Typed as one insertion: QTest cannot type Cyrillic keys.
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Processing events lets the closed editor commit its text to the model before the caller
    // reads the rows.
    QApplication::processEvents();
}

}  // namespace

class RecordTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void editsAddsAndRemovesRecords();
    void malformedFieldIsNamedAndNothingIsLost_data();
    void malformedFieldIsNamedAndNothingIsLost();
    void cancelOrUnchangedOkLeavesTheFile();
    void loadsAnotherFile();
};

// The test edits cell (0,0), adds a row and fills both its cells, deletes the second original row,
// then presses OK; the dictionary and its file must both hold the two remaining rows.
void RecordTableWindowTest::editsAddsAndRemovesRecords() {
    TempDir dir;
    RecordingPrompts prompts;
    DateFormatDictionary dict = DateFormats(dir);
    OnModal("recordTableWindow", [&](QDialog* window) {
        Activate(window);
        QCOMPARE(window->windowTitle(), Q("Словарь форматов дат"_cp));
        auto* table = Find<QTableView>(window, "list");
        QCOMPARE(Headers(table), (QStringList{Q("Формат даты"_cp), Q("Форматы года"_cp)}));
        TypeIntoCell(table, 0, 0, QStringLiteral("ДД/ММ/ГГГГ"));
        // Enter in the editor went to the cell, not to OK.
        QVERIFY(window->isVisible());
        // The added row becomes row 2, after the two original rows, so the next typing goes into
        // cell (2,1).
        Click(window, "addButton");
        // The new row's first cell is open for typing.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        editor->insert(QStringLiteral("ГГГГ"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        TypeIntoCell(table, 2, 1, QStringLiteral("4"));
        // Delete on row 1 removes "Д ММММ ГГГГ|0", which leaves two rows; the count label must
        // then read 2.
        table->setCurrentIndex(table->model()->index(1, 1));
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(Rows(table),
                 (QStringList{QStringLiteral("ДД/ММ/ГГГГ|1"), QStringLiteral("ГГГГ|4")}));
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("2"));
        Click(window, "okButton");
    });
    ui::EditAsRecordTable(dict, prompts, nullptr);
    QVERIFY(prompts.messages.empty());
    const std::vector<TextRow> expected = {{S("ДД/ММ/ГГГГ"_cp), "1"}, {S("ГГГГ"_cp), "4"}};
    QCOMPARE(dict.ToTextRows(), expected);
    // After OK the file no longer holds kUntouched: it holds what StoredBytes gives for the edited
    // dictionary.
    QCOMPARE(ReadBytes(dict.GetPath()), StoredBytes(dict));
}

void RecordTableWindowTest::malformedFieldIsNamedAndNothingIsLost_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The message names the row counting from 1, so row index 1 is reported as "Строка 2".
    QTest::newRow("a word for a number")
        << 1 << 1 << QStringLiteral("два")
        << QStringLiteral("Строка 2, поле «Форматы года»:\nnot a whole number: \"два\"");
    QTest::newRow("an emptied number")
        << 0 << 1 << QString()
        << QStringLiteral("Строка 1, поле «Форматы года»:\nnot a whole number: \"\"");
    // A field past the two a date format has: the row is named, the field cannot be.
    QTest::newRow("a field too many")
        << 0 << 2 << QStringLiteral("x")
        << QStringLiteral("Строка 1:\na date format has two fields, found 3");
}

void RecordTableWindowTest::malformedFieldIsNamedAndNothingIsLost() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TempDir dir;
    RecordingPrompts prompts;
    DateFormatDictionary dict = DateFormats(dir);
    OnModal("recordTableWindow", [&](QDialog* window) {
        Activate(window);
        auto* table = Find<QTableView>(window, "list");
        // A date format table has two columns, so the row for column 2 first adds a third field
        // and then types into it.
        if (column >= table->model()->columnCount()) {
            Click(window, "addFieldButton");
        }
        TypeIntoCell(table, row, column, typed);
        const QStringList shown = Rows(table);
        // OK with a malformed field must keep the window open and leave the shown rows exactly as
        // they were.
        Click(window, "okButton");
        QVERIFY(window->isVisible());
        QCOMPARE(Rows(table), shown);
        // Only messages that name a field ("поле") expect the current cell to move to that field;
        // for the extra field only the row is named.
        if (message.contains(QStringLiteral("поле"))) {
            QCOMPARE(table->currentIndex(), table->model()->index(row, column));
        }
        // A second OK must report again, which gives two messages, before Cancel closes the
        // window.
        Click(window, "okButton");
        QCOMPARE(prompts.messages.size(), std::size_t{2});
        Click(window, "cancelButton");
    });
    ui::EditAsRecordTable(dict, prompts, nullptr);
    QVERIFY(!prompts.messages.empty());
    QCOMPARE(Q(prompts.messages.front().text), message);
    // After Cancel the dictionary keeps DateRows() and its file still holds kUntouched.
    QCOMPARE(dict.ToTextRows(), DateRows());
    QCOMPARE(ReadBytes(dict.GetPath()), std::string(kUntouched));
}

// Two runs on a four-field record list: an edit followed by Cancel, then OK with nothing changed.
// Neither run may write the file or show a message.
void RecordTableWindowTest::cancelOrUnchangedOkLeavesTheFile() {
    TempDir dir;
    RecordingPrompts prompts;
    CorrectRecordList dict;
    const std::vector<TextRow> rows = {{"17", "3", S("ПРИКАЗ"_cp), "14.02.2002"}};
    dict.FromTextRows(rows);
    dict.SetPath(dir.File("d.dcn"));
    WriteBytes(dict.GetPath(), kUntouched);
    OnModal("recordTableWindow", [&](QDialog* window) {
        Activate(window);
        auto* table = Find<QTableView>(window, "list");
        QCOMPARE(Headers(table).size(), 4);
        QCOMPARE(Headers(table)[3], Q("Дата ошибки"_cp));
        TypeIntoCell(table, 0, 0, QStringLiteral("18"));
        Click(window, "cancelButton");
    });
    ui::EditAsRecordTable(dict, prompts, nullptr);
    OnModal("recordTableWindow", [&](QDialog* window) { Click(window, "okButton"); });
    ui::EditAsRecordTable(dict, prompts, nullptr);
    QCOMPARE(dict.ToTextRows(), rows);
    QCOMPARE(ReadBytes(dict.GetPath()), std::string(kUntouched));
    QVERIFY(prompts.messages.empty());
}

void RecordTableWindowTest::loadsAnotherFile() {
    TempDir dir;
    RecordingPrompts prompts;
    DateFormatDictionary dict = DateFormats(dir);
    DateFormatDictionary other;
    other.FromTextRows({{S("ГГГГ"_cp), "2"}});
    other.SetPath(dir.File("other.ddt"));
    // Save must return a false value here for the test to go on.
    QVERIFY(!other.Save());
    // The queued path is the one the load button is expected to open; the test later checks that
    // exactly one open request was made.
    prompts.files.push_back(other.GetPath());
    OnModal("recordTableWindow", [&](QDialog* window) {
        Click(window, "loadButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")), QStringList{QStringLiteral("ГГГГ|2")});
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), ui::PathToQt(other.GetPath()));
        Click(window, "okButton");
    });
    ui::EditAsRecordTable(dict, prompts, nullptr);
    QCOMPARE(prompts.open_requests.size(), std::size_t{1});
    // After OK the dictionary takes the loaded file's path as well as its rows.
    QCOMPARE(dict.GetPath(), other.GetPath());
    QCOMPARE(dict.ToTextRows(), other.ToTextRows());
}

QTEST_MAIN(RecordTableWindowTest)
#include "record_table_window_test.moc"
