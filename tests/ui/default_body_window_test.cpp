// Window 111 (default issuing bodies) with the date-condition window 104.

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "core/case_records.h"
#include "dict/default_body_dictionary.h"
#include "frontend/dictionary_files.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// No time of day is given here, unlike the first rule's dates in TwoRules.
OleDate Day(int year, int month, int day) {
    return OleDate::FromDateTime(year, month, day);
}

// The first rule keeps its dates at the time of day the check gives every date, so that a
// rewrite of an unchanged date would show in the bytes.
DefaultBodyDictionary TwoRules() {
    DefaultBodyRule first;
    first.replaced_body = "ПРАВИТЕЛЬСТВА"_cp;
    first.replacing_body = "ПРАВИТЕЛЬСТВО РФ"_cp;
    first.doc_kind = "ПОСТАНОВЛЕНИЕ"_cp;
    first.before_date = OleDate::FromDateTime(2000, 1, 1, 10, 3, 2);
    first.after_date = OleDate::FromDateTime(2005, 5, 5, 10, 3, 2);
    first.ranges = {{Day(2001, 1, 1), Day(2001, 1, 31)}, {Day(2001, 3, 1), Day(2001, 3, 31)}};
    first.check_before = 1;
    first.check_between = 1;
    // The second rule checks only the after date and has no document kind, yet it still holds a
    // before date and a range.
    DefaultBodyRule second;
    second.replaced_body = "МИНФИНА"_cp;
    second.replacing_body = "МИНФИН РОССИИ"_cp;
    second.before_date = Day(1999, 9, 9);
    second.after_date = Day(2002, 2, 2);
    second.ranges = {{Day(2003, 3, 3), Day(2003, 4, 4)}};
    second.check_after = 1;
    DefaultBodyDictionary dict;
    dict.Add(first);
    dict.Add(second);
    return dict;
}

// Reads the written file into a fresh dictionary with its own throwaway prompts, so tests compare
// fields rather than bytes.
DefaultBodyDictionary LoadBack(const std::string& path) {
    RecordingPrompts prompts;
    DefaultBodyDictionary dict;
    dict.SetPath(path);
    LoadOrWarn(dict, prompts);
    return dict;
}

QDateEdit* DateEdit(QObject* parent, const char* name) {
    return Find<QDateEdit>(parent, name);
}
QCheckBox* Check(QObject* parent, const char* name) {
    return Find<QCheckBox>(parent, name);
}

}  // namespace

class DefaultBodyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsRulesAndTheirConditions();
    void okWritesEvenWithoutChange_data();
    void okWritesEvenWithoutChange();
    void removesRulesWithoutQuestion();
    void dateConditionWindowEditsTheRule();
    void dateConditionWindowCancelKeepsTheRule();
    void addsRule();
    void addRefusesIncompleteOrKnownRule_data();
    void addRefusesIncompleteOrKnownRule();
};

void DefaultBodyWindowTest::showsRulesAndTheirConditions() {
    DocFixture f;
    // The file at `path` holds kUntouched after Install, so the final compare shows that Cancel
    // wrote nothing.
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Принявшие органы по умолчанию"));
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Headers(list),
                 (QStringList{"#", QStringLiteral("Заменяемый орган в родительном падеже"),
                              QStringLiteral("Заменяющий орган"), QStringLiteral("Вид документа"),
                              QStringLiteral("Заменяем до"), QStringLiteral("Заменяем между"),
                              QStringLiteral("Заменяем после")}));
        // "#" is wider than the described 40 pixels where six digits need it.
        const int widths[] = {
            std::max(40, list->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 16),
            300,
            300,
            300,
            100,
            200};
        // Only the first six of the seven columns are compared.
        for (int column = 0; column < 6; ++column) {
            QCOMPARE(list->horizontalHeader()->sectionSize(column), widths[column]);
        }
        QVERIFY(list->model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
        // Before and after dates appear only when their check is on, while ranges appear whenever
        // the rule holds any: rule 2 shows its range with check_between 0 and hides its 1999
        // before date.
        QCOMPARE(Rows(list),
                 (QStringList{Q("1|ПРАВИТЕЛЬСТВА|ПРАВИТЕЛЬСТВО РФ|ПОСТАНОВЛЕНИЕ|01.01.2000|"
                                "01.01.2001-31.01.2001, 01.03.2001-31.03.2001|"_cp),
                              Q("2|МИНФИНА|МИНФИН РОССИИ|||03.03.2003-04.04.2003|02.02.2002"_cp)}));
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(path));
        QVERIFY(window->findChild<QLabel*>("countLabel") == nullptr);
        Click(window, "cancelButton");
    });
    // EditDictionary returns only after Cancel closes the window, so the byte check comes after
    // it.
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

void DefaultBodyWindowTest::okWritesEvenWithoutChange_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("cancel") << false;
}

void DefaultBodyWindowTest::okWritesEvenWithoutChange() {
    QFETCH(bool, ok);
    DocFixture f;
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    OnModal("dictionaryWindow",
            [&](QDialog* window) { Click(window, ok ? "okButton" : "cancelButton"); });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    // With OK the file equals StoredBytes of the same rules though nothing changed, so OK writes
    // an unchanged dictionary; with Cancel it still holds kUntouched.
    QCOMPARE(ReadBytes(path), ok ? StoredBytes(TwoRules()) : std::string(kUntouched));
}

void DefaultBodyWindowTest::removesRulesWithoutQuestion() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        // Selecting a row enables moreButton. After a removal no row is selected, so remove and
        // more are disabled, and the remaining rule is renumbered 1.
        ClickRow(list, 0);
        QVERIFY(IsEnabled(window, "moreButton"));
        Click(window, "removeButton");
        QCOMPARE(Rows(list).size(), 1);
        QVERIFY(Rows(list)[0].startsWith(Q("1|МИНФИНА"_cp)));
        QVERIFY(!IsEnabled(window, "removeButton"));
        QVERIFY(!IsEnabled(window, "moreButton"));
        Click(window, "removeAllButton");
        QVERIFY(Rows(list).isEmpty());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    // Neither remove nor remove-all asked a question, and the empty dictionary is stored as four
    // zero bytes.
    QVERIFY(f.prompts.messages.empty());
    QCOMPARE(ReadBytes(path), std::string(4, '\0'));
}

void DefaultBodyWindowTest::dateConditionWindowEditsTheRule() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    // Two refused ranges, then "Удалить все даты?" twice.
    f.prompts.answers = {Answer::kOk, Answer::kOk, Answer::kNo, Answer::kYes};
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        ClickRow(list, 0);
        // Registered before moreButton is clicked below, because that click returns only after the
        // date window closes.
        OnModal("dateConditionWindow", [&](QDialog* dates) {
            QCOMPARE(dates->windowTitle(), QStringLiteral("Дополнительно"));
            // The controls mirror rule 1: before ticked with 2000-01-01, after unticked so its
            // date is disabled, and between ticked with both ranges.
            QVERIFY(Check(dates, "beforeCheck")->isChecked());
            QVERIFY(DateEdit(dates, "beforeDate")->isEnabled());
            QCOMPARE(DateEdit(dates, "beforeDate")->date(), QDate(2000, 1, 1));
            QVERIFY(!Check(dates, "afterCheck")->isChecked());
            QVERIFY(!DateEdit(dates, "afterDate")->isEnabled());
            QVERIFY(Check(dates, "betweenCheck")->isChecked());
            auto* ranges = Find<QTableWidget>(dates, "rangeList");
            QCOMPARE(Headers(ranges), (QStringList{QStringLiteral("от"), QStringLiteral("до")}));
            QCOMPARE(Rows(ranges), (QStringList{"01.01.2001|31.01.2001", "01.03.2001|31.03.2001"}));

            // The range part works only while "Проверять между" is ticked.
            Check(dates, "betweenCheck")->click();
            for (const char* name : {"rangeList", "removeAllButton", "addButton", "fromDate"}) {
                QVERIFY2(!IsEnabled(dates, name), name);
            }
            Check(dates, "betweenCheck")->click();
            QVERIFY(IsEnabled(dates, "addButton"));

            // Remove stays disabled until a range row is selected; removing row 0 leaves the March
            // range.
            QVERIFY(!IsEnabled(dates, "removeButton"));
            ClickRow(ranges, 0);
            Click(dates, "removeButton");
            QCOMPARE(Rows(ranges), QStringList{"01.03.2001|31.03.2001"});

            // fromDate stays 10.10.2010 through all three adds, so the third add repeats the
            // second pair exactly.
            DateEdit(dates, "fromDate")->setDate(QDate(2010, 10, 10));
            DateEdit(dates, "toDate")->setDate(QDate(2010, 10, 9));
            Click(dates, "addButton");  // refused: ends before it starts
            DateEdit(dates, "toDate")->setDate(QDate(2010, 10, 11));
            Click(dates, "addButton");
            Click(dates, "addButton");  // refused: already there
            QCOMPARE(Rows(ranges), (QStringList{"01.03.2001|31.03.2001", "10.10.2010|11.10.2010"}));

            Click(dates, "removeAllButton");  // answered No
            QCOMPARE(Rows(ranges).size(), 2);
            Click(dates, "removeAllButton");  // answered Yes
            QVERIFY(Rows(ranges).isEmpty());

            // Ticking after enables its date; the new date replaces 05.05.2005 from TwoRules.
            Check(dates, "afterCheck")->click();
            QVERIFY(DateEdit(dates, "afterDate")->isEnabled());
            DateEdit(dates, "afterDate")->setDate(QDate(2003, 3, 3));
            Click(dates, "okButton");
        });
        Click(window, "moreButton");
        // The between column is now empty and after shows the new date; before keeps 01.01.2000.
        QCOMPARE(Rows(list)[0], Q("1|ПРАВИТЕЛЬСТВА|ПРАВИТЕЛЬСТВО РФ|ПОСТАНОВЛЕНИЕ|01.01.2000||"
                                  "03.03.2003"_cp));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    QCOMPARE(f.prompts.Texts(),
             (std::vector<std::string>{
                 std::string("Дата \"от\" не может быть позже даты \"до\"!"_cp),
                 std::string("Такой промежуток дат уже введён!"_cp),
                 std::string("Удалить все даты?"_cp), std::string("Удалить все даты?"_cp)}));
    // The first remove-all question is the third message and offers Yes and No.
    QCOMPARE(f.prompts.messages[2].buttons, MessageButtons::kYesNo);
    // expected starts from TwoRules, so the before date keeps its 10:03:02 time; equal bytes show
    // the window left that unchanged date alone.
    DefaultBodyDictionary expected = TwoRules();
    DefaultBodyRule& rule = expected.GetAt(0);
    rule.check_after = 1;
    rule.after_date = Day(2003, 3, 3);
    rule.ranges.clear();
    rule.check_between = 0;  // no range left
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

void DefaultBodyWindowTest::dateConditionWindowCancelKeepsTheRule() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        // Opened by the double-click on row 1 below, with no selecting click first, so it shows
        // rule 2: after ticked with 02.02.2002, and between unticked, which disables the range
        // list.
        OnModal("dateConditionWindow", [&](QDialog* dates) {
            QVERIFY(Check(dates, "afterCheck")->isChecked());
            QCOMPARE(DateEdit(dates, "afterDate")->date(), QDate(2002, 2, 2));
            QVERIFY(!Check(dates, "betweenCheck")->isChecked());
            QVERIFY(!IsEnabled(dates, "rangeList"));
            Check(dates, "afterCheck")->click();
            Click(dates, "removeAllButton");
            // Cancel drops the changes made here, so the OK below writes both rules exactly as
            // TwoRules built them.
            Click(dates, "cancelButton");
        });
        DoubleClickRow(Find<QTableView>(window, "list"), 1);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    QCOMPARE(ReadBytes(path), StoredBytes(TwoRules()));
}

void DefaultBodyWindowTest::addsRule() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    // The drop-downs offer the bodies and kinds the workspace knows, so the replacing drop-down
    // then holds exactly these two bodies.
    for (std::string_view body : {"СУД"_cp, "АРБИТРАЖНЫЙ СУД"_cp}) {
        f.doc.Bodies().Add(CaseRecord<IssuingBodyRecord>(Forms({{1, body}})));
    }
    for (std::string_view kind : {"РЕШЕНИЕ"_cp, "ПРИКАЗ"_cp}) {
        f.doc.Kinds().Add(CaseRecord<DocumentKindRecord>(Forms({{1, kind}})));
    }
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* group = Find<QLineEdit>(window, "replacedEdit")->parentWidget();
        QCOMPARE(qobject_cast<QGroupBox*>(group)->title(),
                 QStringLiteral("Новый органо по умлочанию"));
        auto* replacing = Find<QComboBox>(window, "replacingCombo");
        auto* kind = Find<QComboBox>(window, "kindCombo");
        QCOMPARE(replacing->count(), 2);
        QCOMPARE(replacing->itemText(0), Q("АРБИТРАЖНЫЙ СУД"_cp));
        QCOMPARE(kind->itemText(0), Q("ПРИКАЗ"_cp));
        // Typed text is trimmed, its blank runs are collapsed and it is upper-cased: "
        // арбитражного   суда " becomes "АРБИТРАЖНОГО СУДА", and "решение" becomes "РЕШЕНИЕ".
        Find<QLineEdit>(window, "replacedEdit")->setText(QStringLiteral(" арбитражного   суда "));
        replacing->setCurrentIndex(0);
        kind->setEditText(QStringLiteral("решение"));
        Click(window, "addButton");
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Rows(list).size(), 3);
        QCOMPARE(Rows(list)[2], Q("3|АРБИТРАЖНОГО СУДА|АРБИТРАЖНЫЙ СУД|РЕШЕНИЕ|||"_cp));
        // The new rule is added last, numbered 3 and selected, and all three inputs are emptied
        // for the next one.
        QCOMPARE(SelectedRows(list), QList<int>{2});
        QVERIFY(Find<QLineEdit>(window, "replacedEdit")->text().isEmpty());
        QVERIFY(replacing->currentText().isEmpty());
        QVERIFY(kind->currentText().isEmpty());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    QVERIFY(f.prompts.messages.empty());
    const DefaultBodyDictionary stored = LoadBack(path);
    QCOMPARE(stored.GetCount(), 3);
    // Index 2 is the rule added in the window, read back from the file rather than from memory.
    const DefaultBodyRule& rule = stored.GetAt(2);
    QCOMPARE(rule.replaced_body, std::string("АРБИТРАЖНОГО СУДА"_cp));
    QCOMPARE(rule.replacing_body, std::string("АРБИТРАЖНЫЙ СУД"_cp));
    QCOMPARE(rule.doc_kind, std::string("РЕШЕНИЕ"_cp));
    // A new rule has no checks and no ranges but still gets a valid before date.
    QCOMPARE(rule.check_before + rule.check_after + rule.check_between, 0);
    QVERIFY(rule.ranges.empty());
    QVERIFY(rule.before_date.IsValid());
}

void DefaultBodyWindowTest::addRefusesIncompleteOrKnownRule_data() {
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("replacing");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Two spaces count as no replaced body. The known-rule row matches rule 2 only after
    // upper-casing, and it leaves the kind empty, as rule 2 has none.
    QTest::newRow("no replaced body") << QStringLiteral("  ") << QStringLiteral("СУД") << QString()
                                      << QStringLiteral("Вы должны ввести заменяемый орган!");
    QTest::newRow("no replacing body") << QStringLiteral("суда") << QString() << QString()
                                       << QStringLiteral("Вы должны ввести заменяющий орган!");
    QTest::newRow("known rule") << QStringLiteral("минфина") << QStringLiteral("минфин россии")
                                << QString()
                                << QStringLiteral("Такой орган по умолчанию уже есть в словаре!");
}

// Each refusal leaves both rules in the list and the typed replaced text in its field. It shows
// exactly one message, compared after ui::FromQt converts it to the recorded form.
void DefaultBodyWindowTest::addRefusesIncompleteOrKnownRule() {
    QFETCH(QString, replaced);
    QFETCH(QString, replacing);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    DocFixture f;
    f.Install(f.doc.DefaultBodies(), TwoRules(), "default.ddo");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Find<QLineEdit>(window, "replacedEdit")->setText(replaced);
        Find<QComboBox>(window, "replacingCombo")->setEditText(replacing);
        Find<QComboBox>(window, "kindCombo")->setEditText(kind);
        Click(window, "addButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), 2);
        QCOMPARE(Find<QLineEdit>(window, "replacedEdit")->text(), replaced);
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kDefaultBodiesSlot, nullptr);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{ui::FromQt(message)});
}

// QTEST_MAIN supplies main and runs each private slot, with the _data slots feeding their rows;
// the .moc include is needed for the Q_OBJECT class declared here.
QTEST_MAIN(DefaultBodyWindowTest)
#include "default_body_window_test.moc"
