// Window 118: the combinations of document kinds.

#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "core/case_records.h"
#include "dict/kind_combination_dictionary.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// Builds one record from a phrase and its (kind in text, extracted kind) pairs, where an empty
// extracted kind stands for none chosen.
KindCombination Combination(
    std::string_view phrase,
    std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    KindCombination record{std::string(phrase), {}};
    for (const auto& [kind, extracted] : pairs) {
        record.pairs.push_back({std::string(kind), std::string(extracted)});
    }
    return record;
}

// ЕДИНЫЙ is added after СОВМЕСТНЫЙ, so it sits at index 1 and the window's sorted view reverses
// the two; later tests rely on both facts.
KindCombinationDictionary TwoCombinations() {
    KindCombinationDictionary dict;
    dict.Add(Combination("СОВМЕСТНЫЙ"_cp, {{"ПРИКАЗ"_cp, "ПРИКАЗ"_cp}, {"ПОСТАНОВЛЕНИЕ"_cp, ""}}));
    dict.Add(Combination("ЕДИНЫЙ"_cp, {{"РЕШЕНИЕ"_cp, "РЕШЕНИЕ"_cp}}));
    return dict;
}

// Takes the dictionary by value, so sorting leaves the caller's copy in insertion order.
KindCombinationDictionary SortedByPhrase(KindCombinationDictionary dict) {
    dict.SortByPhrase();
    return dict;
}

// Supplies the document kinds that fill the extracted-kind combo; they are added unsorted, yet the
// combo is expected to list them alphabetically.
void AddKinds(CheckWorkspace& doc) {
    for (std::string_view kind : {"ПРИКАЗ"_cp, "АКТ"_cp, "РЕШЕНИЕ"_cp}) {
        doc.Kinds().Add(CaseRecord<DocumentKindRecord>(Forms({{1, kind}})));
    }
}

// Reads every item text in index order so a combo's content can be compared as one list.
QStringList ComboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

}  // namespace

// Each test registers its dialog handler with OnModal before calling EditDictionary, because that
// call blocks while the window is open and the checks must run inside it.
class KindCombinationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsPhraseRowsFollowedByPairs();
    void removesPairOrWholeCombination();
    void addsCombinationsAndPairs();
    void addRefusesEmptyOrKnownKind_data();
    void addRefusesEmptyOrKnownKind();
};

void KindCombinationWindowTest::showsPhraseRowsFollowedByPairs() {
    DocFixture f;
    AddKinds(f.doc);
    f.Install(f.doc.Combinations(), TwoCombinations(), "default.dcc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        // Rows gives each row as "first column|second column"; phrase rows leave the second column
        // empty, and each phrase row is followed by its own pairs.
        QCOMPARE(Rows(list),
                 (QStringList{Q("ЕДИНЫЙ|"_cp), Q("РЕШЕНИЕ|РЕШЕНИЕ"_cp), Q("СОВМЕСТНЫЙ|"_cp),
                              Q("ПРИКАЗ|ПРИКАЗ"_cp), Q("ПОСТАНОВЛЕНИЕ|"_cp)}));
        // Phrase rows white on blue, pair rows as the list draws them.
        for (int row : {0, 2}) {
            const QModelIndex index = list->model()->index(row, 0);
            QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
            QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        }
        // Pair rows set no background, so the view's default painting shows through.
        QVERIFY(!list->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
        const int first = list->horizontalHeader()->sectionSize(0);
        // The two columns share the header width, allowing one pixel for rounding.
        QVERIFY(qAbs(first - list->horizontalHeader()->sectionSize(1)) <= 1);
        QCOMPARE(ComboItems(Find<QComboBox>(window, "phraseCombo")),
                 (QStringList{Q("ЕДИНЫЙ"_cp), Q("СОВМЕСТНЫЙ"_cp)}));
        // Only the phrase combo accepts free text, since an extracted kind must be one of the
        // document's kinds.
        QVERIFY(Find<QComboBox>(window, "phraseCombo")->isEditable());
        auto* extracted = Find<QComboBox>(window, "extractedKindCombo");
        QVERIFY(!extracted->isEditable());
        QCOMPARE(ComboItems(extracted),
                 (QStringList{Q("АКТ"_cp), Q("ПРИКАЗ"_cp), Q("РЕШЕНИЕ"_cp)}));
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kCombinationsSlot, nullptr);
}

void KindCombinationWindowTest::removesPairOrWholeCombination() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Combinations(), TwoCombinations(), "default.dcc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Find<QAbstractButton>(window, "removeButton")->text(), QStringLiteral("&Удалить"));
        // In sorted order, row 0 is ЕДИНЫЙ and row 1 is its only pair, РЕШЕНИЕ.
        ClickRow(list, 1);  // the last pair of ЕДИНЫЙ: its phrase row stays
        Click(window, "removeButton");
        // The removal shifted rows up, so row 1 is now СОВМЕСТНЫЙ's phrase row; removing it also
        // drops its two pairs.
        ClickRow(list, 1);  // now the phrase row of СОВМЕСТНЫЙ: the whole combination goes
        Click(window, "removeButton");
        QCOMPARE(Rows(list), QStringList{Q("ЕДИНЫЙ|"_cp)});
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kCombinationsSlot, nullptr);
    KindCombinationDictionary expected;
    // A combination that loses its last pair stays stored with no pairs.
    expected.Add(Combination("ЕДИНЫЙ"_cp, {}));
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

void KindCombinationWindowTest::addsCombinationsAndPairs() {
    DocFixture f;
    AddKinds(f.doc);
    const std::string path = f.Install(f.doc.Combinations(), TwoCombinations(), "default.dcc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* phrase = Find<QComboBox>(window, "phraseCombo");
        auto* kind = Find<QLineEdit>(window, "kindInTextEdit");
        auto* extracted = Find<QComboBox>(window, "extractedKindCombo");
        // A pair for a known phrase typed in lower case.
        phrase->setEditText(QStringLiteral(" единый "));
        kind->setText(QStringLiteral("акт   сессии"));
        // Index 0 selects АКТ, the first kind in alphabetical order.
        extracted->setCurrentIndex(0);
        Click(window, "addButton");
        // After a successful add, all three inputs are cleared, leaving no extracted kind selected
        // for the next add.
        QVERIFY(kind->text().isEmpty());
        QVERIFY(phrase->currentText().isEmpty());
        QCOMPARE(extracted->currentIndex(), -1);
        // A new phrase, no extracted kind chosen.
        phrase->setEditText(QStringLiteral("типовой"));
        kind->setText(QStringLiteral("положение"));
        Click(window, "addButton");
        // The new pair follows the existing pairs under ЕДИНЫЙ, and the new phrase ТИПОВОЙ is
        // placed after СОВМЕСТНЫЙ in sorted order.
        QCOMPARE(Rows(Find<QTableView>(window, "list")),
                 (QStringList{Q("ЕДИНЫЙ|"_cp), Q("РЕШЕНИЕ|РЕШЕНИЕ"_cp), Q("АКТ СЕССИИ|АКТ"_cp),
                              Q("СОВМЕСТНЫЙ|"_cp), Q("ПРИКАЗ|ПРИКАЗ"_cp), Q("ПОСТАНОВЛЕНИЕ|"_cp),
                              Q("ТИПОВОЙ|"_cp), Q("ПОЛОЖЕНИЕ|"_cp)}));
        QCOMPARE(ComboItems(phrase),
                 (QStringList{Q("ЕДИНЫЙ"_cp), Q("СОВМЕСТНЫЙ"_cp), Q("ТИПОВОЙ"_cp)}));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kCombinationsSlot, nullptr);
    // A valid add must raise no prompt.
    QVERIFY(f.prompts.messages.empty());
    KindCombinationDictionary expected = TwoCombinations();
    // GetAt(1) is ЕДИНЫЙ because of its insertion order; the expected dictionary is sorted
    // afterwards to match the saved bytes.
    expected.GetAt(1).pairs = {{std::string("РЕШЕНИЕ"_cp), std::string("РЕШЕНИЕ"_cp)},
                               {std::string("АКТ СЕССИИ"_cp), std::string("АКТ"_cp)}};
    expected.Add(Combination("ТИПОВОЙ"_cp, {{"ПОЛОЖЕНИЕ"_cp, ""}}));
    QCOMPARE(ReadBytes(path), StoredBytes(SortedByPhrase(expected)));
}

void KindCombinationWindowTest::addRefusesEmptyOrKnownKind_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString empty = QStringLiteral("Вы должны ввести непустую фразу!");
    // A whitespace-only phrase and a null kind both count as empty and share one message.
    QTest::newRow("no phrase") << QStringLiteral("  ") << QStringLiteral("акт") << empty;
    QTest::newRow("no kind") << QStringLiteral("новый") << QString() << empty;
    // "приказ" matches the ПРИКАЗ already paired under СОВМЕСТНЫЙ regardless of case, and the
    // message shows the stored upper-case form.
    QTest::newRow("kind already paired") << QStringLiteral("совместный") << QStringLiteral("приказ")
                                         << QStringLiteral("Вид документа ПРИКАЗ уже введён!");
}

void KindCombinationWindowTest::addRefusesEmptyOrKnownKind() {
    QFETCH(QString, phrase);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    DocFixture f;
    const std::string path = f.Install(f.doc.Combinations(), TwoCombinations(), "default.dcc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Find<QComboBox>(window, "phraseCombo")->setEditText(phrase);
        Find<QLineEdit>(window, "kindInTextEdit")->setText(kind);
        Click(window, "addButton");
        // A refused add leaves the list at its five installed rows.
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), 5);
        // The kind text is kept so the user can correct it.
        QCOMPARE(Find<QLineEdit>(window, "kindInTextEdit")->text(), kind);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kCombinationsSlot, nullptr);
    // Exactly one prompt is raised, and it carries the row's message.
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{ui::FromQt(message)});
    // Pressing OK after only refused adds must leave the file matching kUntouched.
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included here after QTEST_MAIN
// generates main.
QTEST_MAIN(KindCombinationWindowTest)
#include "kind_combination_window_test.moc"
