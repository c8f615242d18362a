// Window 119 (date formats), window 145 (phrases checked in brackets) and the phrase window 116,
// with the year-word check boxes they share.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "dict/bracket_phrase_dictionary.h"
#include "dict/date_format_dictionary.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// Three formats whose year flags give the boxes three different start states: G with GODA, no
// flags at all, and G. alone.
DateFormatDictionary ThreeFormats() {
    DateFormatDictionary dict;
    dict.Add(DateFormatRecord{"DD.MM.YYYY", kYearWordG | kYearWordGoda});
    dict.Add(DateFormatRecord{"DD.MM.YY", 0});
    dict.Add(DateFormatRecord{"D MMMM YYYY", kYearWordGDot});
    return dict;
}

// Keeps the phrase literals short: the phrase is copied into an owned string and the format list
// is moved into the record.
BracketPhrase Phrase(std::string_view phrase, std::vector<std::string> formats,
                     std::int32_t flags) {
    return BracketPhrase{std::string(phrase), std::move(formats), flags};
}

// The phrase with two formats and G plus GODA is added first, so GetAt(0) in the tests refers to
// it; the second phrase has no formats and no year flags.
BracketPhraseDictionary TwoPhrases() {
    BracketPhraseDictionary dict;
    dict.Add(Phrase("С ИЗМЕНЕНИЯМИ"_cp, {"DD.MM.YYYY", "DD.MM.YY"}, kYearWordG | kYearWordGoda));
    dict.Add(Phrase("ОТ"_cp, {}, 0));
    return dict;
}

QCheckBox* Box(QObject* parent, const char* name) {
    return Find<QCheckBox>(parent, name);
}

// The four boxes as ticked ("x"), cleared (".") or disabled ("-"): G, G., GODA, undefined.
QString Boxes(QObject* parent) {
    QString state;
    // The order is fixed, so the result reads left to right as G, G., GODA, undefined; for
    // kYearWordG | kYearWordGoda with the words enabled it is "x.x.".
    for (const char* name : {"yearG", "yearGDot", "yearGoda", "yearUndefined"}) {
        QCheckBox* box = Box(parent, name);
        // A disabled box gives '-' whatever its checked state, so "---x" means the three words are
        // locked and only undefined is ticked.
        state += !box->isEnabled() ? QLatin1Char('-')
                                   : (box->isChecked() ? QLatin1Char('x') : QLatin1Char('.'));
    }
    return state;
}

}  // namespace

class PhraseWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void yearWordBoxesFollowTheirRules();
    void everyYearWordClickCountsAsAChange();
    void dateFormatsWindowAddsFormats();
    void phraseEntryNeedsTextAndAFile();
    void addsPhraseThroughPhraseWindow();
    void phraseWindowCancelAddsNothing();
    void refusesEmptyOrKnownPhrase_data();
    void refusesEmptyOrKnownPhrase();
    void editsPhraseOnlyWhenSomethingChanged_data();
    void editsPhraseOnlyWhenSomethingChanged();
};

// Changes each of the three formats by a different route and checks that OK stores the flags of
// every row, not only those of the row selected last.
void PhraseWindowsTest::yearWordBoxesFollowTheirRules() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DateFormats(), ThreeFormats(), "default.ddt");
    // Registered before EditDictionary is called at the end of the test, which is what shows this
    // window.
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        // All four year boxes sit in one group box, reached as the parent of the G box; its
        // enabled state is checked further down.
        auto* group = qobject_cast<QGroupBox*>(Box(window, "yearG")->parentWidget());
        QCOMPARE(group->title(), QStringLiteral("Форматы слова год"));
        QCOMPARE(Box(window, "yearG")->text(), QStringLiteral("Г (&без точки)"));
        QCOMPARE(Box(window, "yearUndefined")->text(), QStringLiteral("Н&е определен"));
        // The first format is selected on opening and shown.
        QCOMPARE(SelectedRows(list), QList<int>{0});
        QCOMPARE(Boxes(window), QStringLiteral("x.x."));

        // With flags 0 only undefined is ticked and the three words are disabled.
        ClickRow(list, 1);  // flags 0
        QCOMPARE(Boxes(window), QStringLiteral("---x"));
        Box(window, "yearUndefined")->click();  // clearing it enables the words, flags stay 0
        QCOMPARE(Boxes(window), QStringLiteral("...."));
        // Ticking G. and then G leaves row 1 with kYearWordG | kYearWordGDot, the value expected
        // for it at the end.
        Box(window, "yearGDot")->click();
        Box(window, "yearG")->click();
        QCOMPARE(Boxes(window), QStringLiteral("xx.."));

        // Row 2 starts with kYearWordGDot alone; the GODA click below gives kYearWordGDot |
        // kYearWordGoda.
        ClickRow(list, 2);
        QCOMPARE(Boxes(window), QStringLiteral(".x.."));
        Box(window, "yearGoda")->click();

        // Back on row 0, which holds G and GODA, ticking undefined drops both words, so its stored
        // flags become 0.
        ClickRow(list, 0);
        Box(window, "yearUndefined")->click();  // clears and disables the words
        QCOMPARE(Boxes(window), QStringLiteral("---x"));

        // The boxes act only on exactly one selected format.
        ClickRow(list, 1, Qt::ControlModifier);
        // The Ctrl-click adds row 1 to the selected row 0; with two rows selected the whole group
        // is disabled.
        QVERIFY(!group->isEnabled());
        // A plain click selects row 1 alone again, and its boxes still show the flags set earlier,
        // so edits survive switching rows.
        ClickRow(list, 1);
        QVERIFY(group->isEnabled());
        QCOMPARE(Boxes(window), QStringLiteral("xx.."));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDateFormatsSlot, nullptr);
    // Only the flags are overwritten, each with what the clicks above produced; the format texts
    // stay as built.
    DateFormatDictionary expected = ThreeFormats();
    expected.GetAt(0).year_flags = 0;
    expected.GetAt(1).year_flags = kYearWordG | kYearWordGDot;
    expected.GetAt(2).year_flags = kYearWordGDot | kYearWordGoda;
    // The file must hold exactly the stored form of the dictionary, so any wrong flag or row order
    // fails here.
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

void PhraseWindowsTest::everyYearWordClickCountsAsAChange() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DateFormats(), ThreeFormats(), "default.ddt");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        // Two clicks on G return row 0 to its original flags, yet OK still writes the file.
        Box(window, "yearG")->click();
        Box(window, "yearG")->click();  // back to the same flags
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDateFormatsSlot, nullptr);
    // Compares against StoredBytes of the original dictionary rather than kUntouched, the value
    // used by the tests where nothing is saved, so the window saved even though the flags ended
    // equal.
    QCOMPARE(ReadBytes(path), StoredBytes(ThreeFormats()));
}

void PhraseWindowsTest::dateFormatsWindowAddsFormats() {
    DocFixture f;
    const std::string path = f.Install(f.doc.DateFormats(), ThreeFormats(), "default.ddt");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        auto* format = Find<QComboBox>(window, "newFormatCombo");
        // The combo offers three preset formats; the third is checked by its text.
        QCOMPARE(format->count(), 3);
        QCOMPARE(format->itemText(2), QStringLiteral("DD MMMM YYYY"));
        // Spaces and lower case are typed on purpose: the added row shows the text trimmed and
        // upper-cased.
        format->setEditText(QStringLiteral(" d.m.yyyy "));
        Click(window, "addButton");
        // The new format is appended as row 4 rather than sorted in, and it is selected; with
        // flags 0 its boxes read "---x".
        QCOMPARE(Rows(list).last(), QStringLiteral("4|D.M.YYYY"));
        QCOMPARE(SelectedRows(list), QList<int>{3});
        QCOMPARE(Boxes(window), QStringLiteral("---x"));
        QVERIFY(format->currentText().isEmpty());
        // This text matches DD.MM.YY once upper-cased, and the blank text below is empty once
        // trimmed; both are refused with a prompt, so the list stays at four rows.
        format->setEditText(QStringLiteral("dd.mm.yy"));  // known
        Click(window, "addButton");
        format->setEditText(QStringLiteral("  "));
        Click(window, "addButton");
        QCOMPARE(Rows(list).size(), 4);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kDateFormatsSlot, nullptr);
    // Prompts are checked in the order they were raised: the duplicate first, then the empty
    // format.
    QCOMPARE(f.prompts.Texts(),
             (std::vector<std::string>{std::string("Формат даты DD.MM.YY уже есть в словаре!"_cp),
                                       std::string("Вы должны ввести непустой формат даты!"_cp)}));
    DateFormatDictionary expected = ThreeFormats();
    // Added last, matching the appended row, with year flags 0.
    expected.Add(DateFormatRecord{"D.M.YYYY", 0});
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

void PhraseWindowsTest::phraseEntryNeedsTextAndAFile() {
    DocFixture f;
    f.Install(f.doc.Phrases(), TwoPhrases(), "default.dfr");
    // With the path cleared there is no file, so addButton stays disabled even with text typed
    // until createButton has been clicked; the file name pushed below is queued before that click.
    f.doc.Phrases().SetPath("");
    f.prompts.files.push_back(f.dir.File("new.dfr"));
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* phrase = Find<QLineEdit>(window, "phraseEdit");
        phrase->setText(QStringLiteral("в редакции"));
        QVERIFY(!IsEnabled(window, "addButton"));  // no file yet
        Click(window, "createButton");
        QVERIFY(IsEnabled(window, "addButton"));
        phrase->clear();
        QVERIFY(!IsEnabled(window, "addButton"));
        // Enter never closes this window.
        auto* list = Find<QTableView>(window, "list");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(window->isVisible());
        auto* ok = Find<QAbstractButton>(window, "okButton");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(window->isVisible());
        // Only Cancel closes the window here; no file content is checked in this test.
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kPhrasesSlot, nullptr);
}

// Adds a new phrase through the nested phrase window, then checks the list row, the single prompt
// and the stored bytes.
void PhraseWindowsTest::addsPhraseThroughPhraseWindow() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Phrases(), TwoPhrases(), "default.dfr");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        // Outer and inner runs of spaces: the phrase window shows the text trimmed, with the inner
        // run reduced to one space, and upper-cased.
        Find<QLineEdit>(window, "phraseEdit")->setText(QStringLiteral(" в   редакции "));
        // Registered before addButton is clicked, since that click opens the phrase window.
        OnModal("phraseWindow", [&](QDialog* phrase) {
            QCOMPARE(phrase->windowTitle(), QStringLiteral("Дополнительно"));
            QCOMPARE(Find<QLineEdit>(phrase, "phraseEdit")->text(), Q("В РЕДАКЦИИ"_cp));
            QVERIFY(Find<QLineEdit>(phrase, "phraseEdit")->isReadOnly());
            auto* formats = Find<QTableWidget>(phrase, "formatList");
            QCOMPARE(Headers(formats), (QStringList{"#", QStringLiteral("Формат даты")}));
            QVERIFY(Rows(formats).isEmpty());
            QCOMPARE(Boxes(phrase), QStringLiteral("---x"));
            auto* format = Find<QComboBox>(phrase, "newFormatCombo");
            // The first two texts differ only in case, so the second is refused with the prompt
            // checked after EditDictionary, and two formats remain.
            for (const QString& text : {QStringLiteral("dd.mm.yyyy"), QStringLiteral("DD.MM.YYYY"),
                                        QStringLiteral("D MMMM YYYY")}) {
                format->setEditText(text);
                Click(phrase, "addButton");
            }
            QCOMPARE(Rows(formats), (QStringList{"1|DD.MM.YYYY", "2|D MMMM YYYY"}));
            // Remove is disabled until a format row is selected; removing row 0 renumbers the
            // remaining row from 1.
            QVERIFY(!IsEnabled(phrase, "removeButton"));
            ClickRow(formats, 0);
            Click(phrase, "removeButton");
            QCOMPARE(Rows(formats), QStringList{"1|D MMMM YYYY"});
            // Undefined starts ticked, so it is cleared first to enable the words; the GODA click
            // then gives kYearWordGoda alone.
            Box(phrase, "yearUndefined")->click();
            Box(phrase, "yearGoda")->click();
            Click(phrase, "okButton");
        });
        Click(window, "addButton");
        // The columns are number, phrase, formats joined by ", " and year words joined by ", ";
        // the new phrase comes first, and a phrase with no formats or flags shows empty columns.
        QCOMPARE(Rows(Find<QTableView>(window, "list")),
                 (QStringList{Q("1|В РЕДАКЦИИ|D MMMM YYYY|ГОДА"_cp), Q("2|ОТ||"_cp),
                              Q("3|С ИЗМЕНЕНИЯМИ|DD.MM.YYYY, DD.MM.YY|Г, ГОДА"_cp)}));
        // After a successful add the edit is cleared, which disables addButton again.
        QVERIFY(Find<QLineEdit>(window, "phraseEdit")->text().isEmpty());
        QVERIFY(!IsEnabled(window, "addButton"));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kPhrasesSlot, nullptr);
    QCOMPARE(f.prompts.Texts(),
             std::vector<std::string>{std::string("Формат даты DD.MM.YYYY уже введён!"_cp)});
    BracketPhraseDictionary expected = TwoPhrases();
    expected.Add(Phrase("В РЕДАКЦИИ"_cp, {"D MMMM YYYY"}, kYearWordGoda));
    // Sorted so that the record order matches the expected stored file.
    expected.SortByPhrase();
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

// Cancelling the phrase window adds nothing, and OK on the outer window then leaves the file at
// kUntouched, so an unchanged dictionary is not saved.
void PhraseWindowsTest::phraseWindowCancelAddsNothing() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Phrases(), TwoPhrases(), "default.dfr");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Find<QLineEdit>(window, "phraseEdit")->setText(QStringLiteral("в редакции"));
        OnModal("phraseWindow", [](QDialog* phrase) { Click(phrase, "cancelButton"); });
        Click(window, "addButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), 2);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kPhrasesSlot, nullptr);
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

void PhraseWindowsTest::refusesEmptyOrKnownPhrase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Blank text is refused as empty once trimmed; " от " matches the stored phrase once trimmed
    // and upper-cased.
    QTest::newRow("blank") << QStringLiteral("  ")
                           << QStringLiteral("Вы должны ввести непустое слово!");
    QTest::newRow("known") << QStringLiteral(" от ")
                           << QStringLiteral("Слово ОТ уже есть в словаре!");
}

void PhraseWindowsTest::refusesEmptyOrKnownPhrase() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    DocFixture f;
    f.Install(f.doc.Phrases(), TwoPhrases(), "default.dfr");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Find<QLineEdit>(window, "phraseEdit")->setText(typed);
        Click(window, "addButton");
        // A refused phrase stays in the edit exactly as typed, spaces included.
        QCOMPARE(Find<QLineEdit>(window, "phraseEdit")->text(), typed);
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kPhrasesSlot, nullptr);
    // Exactly one prompt; ui::FromQt converts the expected text so it can be compared with the
    // recorded std::string prompts.
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{ui::FromQt(message)});
}

void PhraseWindowsTest::editsPhraseOnlyWhenSomethingChanged_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("ok");
    // Only this row changes the file; OK without a change and Cancel after a change must both
    // leave it at kUntouched.
    QTest::newRow("OK after removing a format") << true << true;
    QTest::newRow("OK without change") << false << true;
    QTest::newRow("cancel after a change") << true << false;
}

void PhraseWindowsTest::editsPhraseOnlyWhenSomethingChanged() {
    QFETCH(bool, change);
    QFETCH(bool, ok);
    DocFixture f;
    const std::string path = f.Install(f.doc.Phrases(), TwoPhrases(), "default.dfr");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        OnModal("phraseWindow", [&](QDialog* phrase) {
            auto* formats = Find<QTableWidget>(phrase, "formatList");
            QCOMPARE(Rows(formats), (QStringList{"1|DD.MM.YYYY", "2|DD.MM.YY"}));
            // The first list row opens the phrase with formats DD.MM.YYYY and DD.MM.YY and flags G
            // plus GODA, the first record of TwoPhrases.
            QCOMPARE(Boxes(phrase), QStringLiteral("x.x."));
            if (change) {
                ClickRow(formats, 1);
                Click(phrase, "removeButton");
            }
            Click(phrase, ok ? "okButton" : "cancelButton");
        });
        // The double click opens the phrase window, whose handler is registered just above.
        DoubleClickRow(Find<QTableView>(window, "list"), 0);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kPhrasesSlot, nullptr);
    if (!change || !ok) {
        QCOMPARE(ReadBytes(path), std::string(kUntouched));
        return;
    }
    BracketPhraseDictionary expected = TwoPhrases();
    // Removing format index 1 from record 0 matches removing row 1, DD.MM.YY, in the phrase
    // window.
    RemoveDateFormat(expected.GetAt(0), 1);
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

QTEST_MAIN(PhraseWindowsTest)
#include "phrase_windows_test.moc"
