// The add operations of the plain-list windows (150, 151, 156, 163, 170), the rows of the correct
// records (152), the universal dictionary's window, and the text export of the dictionaries.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "core/case_records.h"
#include "dict/correct_record_list.h"
#include "dict/word_lists.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// Adds the words one by one through the dictionary's own Add, in the order given, so every
// dictionary installed by InstallWords starts with ПРИКАЗ before ПИСЬМО; the export test relies on
// that order.
template <class Dict>
Dict Words(std::initializer_list<std::string_view> words) {
    Dict dict;
    for (std::string_view word : words) {
        dict.Add(std::string(word));
    }
    return dict;
}

// Installs the two words ПРИКАЗ and ПИСЬМО into the list dictionary of `slot`.
std::string InstallWords(DocFixture& f, DictSlot slot) {
    // Each slot has its own dictionary type and file name, and any slot not listed,
    // kIgnoredBracketsSlot included, falls to the default branch. The returned path is the
    // installed file, which the tests read back to tell a save from an untouched file.
    switch (slot) {
        case kUncheckedKindsSlot:
            return f.Install(f.doc.UncheckedKinds(),
                             Words<UncheckedKindList>({"ПРИКАЗ"_cp, "ПИСЬМО"_cp}), "d.ded");
        case kUncheckedBodiesSlot:
            return f.Install(f.doc.UncheckedBodies(),
                             Words<UncheckedBodyList>({"ПРИКАЗ"_cp, "ПИСЬМО"_cp}), "d.deo");
        case kHiddenErrorsSlot:
            return f.Install(f.doc.HiddenErrors(),
                             Words<HiddenErrorList>({"ПРИКАЗ"_cp, "ПИСЬМО"_cp}), "d.dns");
        case kAcceptingWordsSlot:
            return f.Install(f.doc.AcceptingWords(),
                             Words<AcceptingWordList>({"ПРИКАЗ"_cp, "ПИСЬМО"_cp}), "d.daw");
        default:
            return f.Install(f.doc.IgnoredBrackets(),
                             Words<IgnoredBracketList>({"ПРИКАЗ"_cp, "ПИСЬМО"_cp}), "d.dib");
    }
}

// Reads the last column of each row, the one holding the word, in the model's row order, so the
// result shows whether a window appends or sorts.
QStringList Entries(const QTableView* list) {
    QStringList entries;
    const int column = list->model()->columnCount() - 1;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        entries << list->model()->index(row, column).data().toString();
    }
    return entries;
}

// The field of a list window: a drop-down's line or the plain field.
QLineEdit* EntryField(QDialog* window) {
    // An editable entryCombo, as the unchecked windows have, takes precedence through its line
    // edit; otherwise the plain entryEdit is used.
    if (auto* combo = window->findChild<QComboBox*>("entryCombo")) {
        return combo->lineEdit();
    }
    return Find<QLineEdit>(window, "entryEdit");
}

}  // namespace

class ListWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void addsEntries_data();
    void addsEntries();
    void refusesEmptyOrKnownEntry_data();
    void refusesEmptyOrKnownEntry();
    void uncheckedWindowsOfferTheNominatives_data();
    void uncheckedWindowsOfferTheNominatives();
    void ignoredBracketsEntryNeedsText();
    void correctRecordsShowTheirErrors();
    void universalWindowAddsCaseForms();
    void universalWindowRefusesMissingOrKnownNominative_data();
    void universalWindowRefusesMissingOrKnownNominative();
    void exportsDictionaryText_data();
    void exportsDictionaryText();
};

// Expected list after the add: 150, 151 and 170 append АКТ after the installed ПРИКАЗ and ПИСЬМО,
// while 156 and 163 keep the list sorted, so АКТ lands first.
void ListWindowsTest::addsEntries_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("entries");  // after adding "акт"
    const QStringList appended{Q("ПРИКАЗ"_cp), Q("ПИСЬМО"_cp), Q("АКТ"_cp)};
    const QStringList sorted{Q("АКТ"_cp), Q("ПИСЬМО"_cp), Q("ПРИКАЗ"_cp)};
    QTest::newRow("150 unchecked kinds") << int(kUncheckedKindsSlot) << appended;
    QTest::newRow("151 unchecked bodies") << int(kUncheckedBodiesSlot) << appended;
    QTest::newRow("156 non-displayed errors, sorted") << int(kHiddenErrorsSlot) << sorted;
    QTest::newRow("163 accepting words, sorted") << int(kAcceptingWordsSlot) << sorted;
    QTest::newRow("170 ignored brackets") << int(kIgnoredBracketsSlot) << appended;
}

// Typing "  акт " checks that the entry is trimmed and upper-cased to АКТ before it is added. The
// new row is selected: row 2 when appended, row 0 when sorted, as indexOf derives it. The handler
// is registered before EditDictionary so it is in place when the window is shown.
void ListWindowsTest::addsEntries() {
    QFETCH(int, slot);
    QFETCH(QStringList, entries);
    DocFixture f;
    const std::string path = InstallWords(f, static_cast<DictSlot>(slot));
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        EntryField(window)->setText(QStringLiteral("  акт "));
        Click(window, "addButton");
        QCOMPARE(Entries(list), entries);
        QCOMPARE(SelectedRows(list), QList<int>{int(entries.indexOf(Q("АКТ"_cp)))});
        QVERIFY(EntryField(window)->text().isEmpty());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, static_cast<DictSlot>(slot), nullptr);
    // A valid add shows no message at all.
    QVERIFY(f.prompts.messages.empty());
    Dictionary& dict = f.doc.DictAt(static_cast<DictSlot>(slot));
    // After OK the document's dictionary holds three words, and a fresh serialisation of it is
    // compared with the file on disk, so a window that kept the word but saved something else
    // fails.
    QCOMPARE(dict.GetCount(), 3);
    DictionaryArchive archive;
    dict.Serialize(archive);
    // The ignored brackets are taken back without a save.
    QCOMPARE(ReadBytes(path),
             slot == kIgnoredBracketsSlot ? std::string(kUntouched) : archive.Bytes());
}

// Blank covers both spaces and a null QString; the known cases show that a duplicate is found
// after trimming and regardless of case, and the message names the word upper-cased.
void ListWindowsTest::refusesEmptyOrKnownEntry_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString empty = QStringLiteral("Вы должны ввести непустое слово!");
    const QString known = QStringLiteral("Слово ПИСЬМО уже есть в словаре!");
    QTest::newRow("150, blank") << int(kUncheckedKindsSlot) << QStringLiteral("  ") << empty;
    QTest::newRow("151, known") << int(kUncheckedBodiesSlot) << QStringLiteral("письмо") << known;
    QTest::newRow("156, blank") << int(kHiddenErrorsSlot) << QString() << empty;
    QTest::newRow("163, known") << int(kAcceptingWordsSlot) << QStringLiteral(" ПИСЬМО ") << known;
    QTest::newRow("170, known") << int(kIgnoredBracketsSlot) << QStringLiteral("письмо") << known;
}

// A refused add leaves the two installed rows and shows exactly one message; even after OK the
// file stays byte for byte as installed and the count stays 2.
void ListWindowsTest::refusesEmptyOrKnownEntry() {
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    DocFixture f;
    const std::string path = InstallWords(f, static_cast<DictSlot>(slot));
    OnModal("dictionaryWindow", [&](QDialog* window) {
        EntryField(window)->setText(typed);
        Click(window, "addButton");
        QCOMPARE(Find<QTableView>(window, "list")->model()->rowCount(), 2);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, static_cast<DictSlot>(slot), nullptr);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{ui::FromQt(message)});
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    QCOMPARE(f.doc.DictAt(static_cast<DictSlot>(slot)).GetCount(), 2);
}

void ListWindowsTest::uncheckedWindowsOfferTheNominatives_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("150 unchecked kinds") << int(kUncheckedKindsSlot);
    QTest::newRow("151 unchecked bodies") << int(kUncheckedBodiesSlot);
}

// The drop-down offers the form-1 names of the document's kinds or bodies, sorted: kinds ПРИКАЗ,
// АКТ, УКАЗ come out as АКТ, ПРИКАЗ, УКАЗ, and ПРИКАЗ is offered even though the list already
// holds it. Picking item 0 and adding appends it last and resets the drop-down to no selection,
// index -1.
void ListWindowsTest::uncheckedWindowsOfferTheNominatives() {
    QFETCH(int, slot);
    DocFixture f;
    for (std::string_view name : {"ПРИКАЗ"_cp, "АКТ"_cp, "УКАЗ"_cp}) {
        f.doc.Kinds().Add(CaseRecord<DocumentKindRecord>(Forms({{1, name}})));
    }
    for (std::string_view name : {"СУД"_cp, "ГОСДУМА"_cp}) {
        f.doc.Bodies().Add(CaseRecord<IssuingBodyRecord>(Forms({{1, name}})));
    }
    const std::string path = InstallWords(f, static_cast<DictSlot>(slot));
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* combo = Find<QComboBox>(window, "entryCombo");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        const QStringList expected = slot == kUncheckedKindsSlot
                                         ? QStringList{Q("АКТ"_cp), Q("ПРИКАЗ"_cp), Q("УКАЗ"_cp)}
                                         : QStringList{Q("ГОСДУМА"_cp), Q("СУД"_cp)};
        QCOMPARE(items, expected);
        combo->setCurrentIndex(0);
        Click(window, "addButton");
        QCOMPARE(Entries(Find<QTableView>(window, "list")).last(), items[0]);
        QCOMPARE(combo->currentIndex(), -1);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, static_cast<DictSlot>(slot), nullptr);
    // Three words after OK: the two installed ones plus the picked one.
    QCOMPARE(f.doc.DictAt(static_cast<DictSlot>(slot)).GetCount(), 3);
}

// The add button follows the field: disabled while it is empty, enabled once it has text, disabled
// again after clear.
void ListWindowsTest::ignoredBracketsEntryNeedsText() {
    DocFixture f;
    InstallWords(f, kIgnoredBracketsSlot);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        QVERIFY(!IsEnabled(window, "addButton"));
        EntryField(window)->setText(QStringLiteral("ред."));
        QVERIFY(IsEnabled(window, "addButton"));
        EntryField(window)->clear();
        QVERIFY(!IsEnabled(window, "addButton"));
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kIgnoredBracketsSlot, nullptr);
}

// Each row reads number, identifier and message, joined with | by Rows. The extra-kind message
// quotes the kind; the extra-date message shows only the day 14.02.2002 although the record holds
// 10:03:02; the suspicious-number record gives an empty message although it carries "45-3".
void ListWindowsTest::correctRecordsShowTheirErrors() {
    DocFixture f;
    CorrectRecordList dict;
    dict.AddRecord(12345, ErrorKind::ExtraKind, std::string("ПРИКАЗ"_cp),
                   OleDate::FromDateTime(2002, 2, 14));
    dict.AddRecord(777, ErrorKind::ExtraDate, "", OleDate::FromDateTime(2002, 2, 14, 10, 3, 2));
    dict.AddRecord(98, ErrorKind::SuspiciousNumber, "45-3", OleDate::FromDateTime(2002, 2, 14));
    f.Install(f.doc.CorrectRecords(), dict, "default.dcn");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        QCOMPARE(Rows(Find<QTableView>(window, "list")),
                 (QStringList{Q("1|12345|Лишний вид документа \"ПРИКАЗ\""_cp),
                              Q("2|777|В реквизитах лишняя дата - 14.02.2002"_cp),
                              QStringLiteral("3|98|")}));
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kCorrectRecordsSlot, nullptr);
}

// The installed entry has forms 1, 2 and 5, so forms 3, 4 and 6 show empty between the |
// separators. The typed forms are trimmed and upper-cased one by one, and the empty form 4 stays
// empty.
void ListWindowsTest::universalWindowAddsCaseForms() {
    DocFixture f;
    CaseFormDictionary dict;
    dict.Add(Forms({{1, "СУД"_cp}, {2, "СУДА"_cp}, {5, "СУДОМ"_cp}}));
    const std::string path = f.Install(f.doc.Universal(), dict, "default.udc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Rows(list), QStringList{Q("1|СУД|СУДА|||СУДОМ|"_cp)});
        const QString forms[] = {QStringLiteral("палата "),  QStringLiteral("палаты"),
                                 QStringLiteral("палате"),   QString(),
                                 QStringLiteral(" палатой"), QStringLiteral("палате")};
        for (int form = 1; form <= 6; ++form) {
            Find<QLineEdit>(window, qPrintable(QStringLiteral("form%1Edit").arg(form)))
                ->setText(forms[form - 1]);
        }
        Click(window, "addButton");
        // The new entry becomes row index 1, numbered 2, and is selected; the form fields are
        // cleared for the next entry.
        QCOMPARE(Rows(list)[1], Q("2|ПАЛАТА|ПАЛАТЫ|ПАЛАТЕ||ПАЛАТОЙ|ПАЛАТЕ"_cp));
        QCOMPARE(SelectedRows(list), QList<int>{1});
        QVERIFY(Find<QLineEdit>(window, "form1Edit")->text().isEmpty());
        QVERIFY(Find<QLineEdit>(window, "form5Edit")->text().isEmpty());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kCaseFormsSlot, nullptr);
    // Adding the same forms to the local copy builds the expected file, so the saved bytes must
    // equal what StoredBytes makes of it: exactly one new entry, nothing else changed.
    dict.Add(Forms({{1, "ПАЛАТА"_cp},
                    {2, "ПАЛАТЫ"_cp},
                    {3, "ПАЛАТЕ"_cp},
                    {5, "ПАЛАТОЙ"_cp},
                    {6, "ПАЛАТЕ"_cp}}));
    QCOMPARE(ReadBytes(path), StoredBytes(dict));
    // The new forms are what the kinds' alias window proposes from now on.
    QCOMPARE(f.doc.Universal().DeclinePhrase("ПАЛАТА"_cp, CaseForms::kGenitive),
             std::string("ПАЛАТЫ"_cp));
}

void ListWindowsTest::universalWindowRefusesMissingOrKnownNominative_data() {
    QTest::addColumn<QString>("nominative");
    QTest::addColumn<QString>("message");
    QTest::newRow("no nominative")
        << QStringLiteral(" ") << QStringLiteral("Вы должны ввести непустое слово!");
    QTest::newRow("known") << QStringLiteral("суд")
                           << QStringLiteral("Слово СУД уже есть в словаре!");
}

// A refused add keeps the one installed row, leaves the other typed forms in their fields for
// correction, shows one message and saves nothing even after OK; "суд" is refused because СУД is
// known regardless of case.
void ListWindowsTest::universalWindowRefusesMissingOrKnownNominative() {
    QFETCH(QString, nominative);
    QFETCH(QString, message);
    DocFixture f;
    CaseFormDictionary dict;
    dict.Add(Forms({{1, "СУД"_cp}}));
    const std::string path = f.Install(f.doc.Universal(), dict, "default.udc");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Find<QLineEdit>(window, "form1Edit")->setText(nominative);
        Find<QLineEdit>(window, "form2Edit")->setText(QStringLiteral("суда"));
        Click(window, "addButton");
        QCOMPARE(Find<QTableView>(window, "list")->model()->rowCount(), 1);
        QCOMPARE(Find<QLineEdit>(window, "form2Edit")->text(), QStringLiteral("суда"));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kCaseFormsSlot, nullptr);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{ui::FromQt(message)});
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

// has_report tells which dictionaries offer a text report: accepting words and non-displayed
// errors do, unchecked kinds and ignored brackets do not.
void ListWindowsTest::exportsDictionaryText_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("has_report");
    QTest::newRow("accepting words") << int(kAcceptingWordsSlot) << true;
    QTest::newRow("non-displayed errors") << int(kHiddenErrorsSlot) << true;
    QTest::newRow("unchecked kinds: no report") << int(kUncheckedKindsSlot) << false;
    QTest::newRow("ignored brackets: no report") << int(kIgnoredBracketsSlot) << false;
}

void ListWindowsTest::exportsDictionaryText() {
    QFETCH(int, slot);
    QFETCH(bool, has_report);
    DocFixture f;
    const std::string path = InstallWords(f, static_cast<DictSlot>(slot));
    const std::string report = f.dir.File("report.txt");
    // The queued path answers the save question; when no question is asked the file must not
    // appear.
    f.prompts.files.push_back(report);
    ui::ExportDictionaryText(f.doc, static_cast<DictSlot>(slot), nullptr);
    if (!has_report) {
        QVERIFY(f.prompts.save_requests.empty());
        QVERIFY(!QFile::exists(QString::fromStdString(report)));
        return;
    }
    QCOMPARE(f.prompts.save_requests.size(), std::size_t{1});
    QCOMPARE(f.prompts.save_requests[0].filter, std::string("Текстовые файлы(*.txt)|*.txt||"_cp));
    const std::string text = ReadBytes(report);
    // The report opens with a tab-led line naming the dictionary path and a blank line, with CRLF
    // line ends. Entries are numbered right-aligned in four places and follow the stored order,
    // ПРИКАЗ then ПИСЬМО, even for the two dictionaries whose window shows them sorted.
    QVERIFY(text.find(std::string("\tПуть к словарю: "_cp) + path + "\r\n\r\n") !=
            std::string::npos);
    QVERIFY(text.find(std::string("   1  ПРИКАЗ\r\n   2  ПИСЬМО\r\n"_cp)) != std::string::npos);
}

QTEST_MAIN(ListWindowsTest)
#include "list_windows_test.moc"
