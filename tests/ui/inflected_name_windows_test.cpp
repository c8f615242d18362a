// Window 105 (document kinds, issuing bodies) with its record windows 102, 103 and 107.

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "core/case_records.h"
#include "dict/case_form_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/case_record_dialog.h"
#include "ui/dicts/edit_dictionary.h"
#include "ui/qt_text.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// Sets only two keys: key 1 holds the nominative and key 5 the instrumental. These are the forms a
// kind record and each alias are built from in this file.
CaseForms NomIns(std::string_view nominative, std::string_view instrumental) {
    return Forms({{1, nominative}, {5, instrumental}});
}

// A kind as it stands in a file written by the test, with no genitive. The aliases default to none
// and are moved into the record, so each call gets its own vector.
DocumentKindRecord Kind(std::string_view nominative, std::string_view instrumental,
                        std::vector<CaseForms> aliases = {}) {
    return CaseRecord<DocumentKindRecord>(NomIns(nominative, instrumental), std::move(aliases));
}

// A kind as "Внести" and "Добавить" store it: with the proposed genitive, which its window
// does not show.
DocumentKindRecord NewKind(std::string_view nominative, std::string_view genitive,
                           std::string_view instrumental, std::vector<CaseForms> aliases = {}) {
    // Key 2 holds the genitive here. A record saved by the window compares equal to this one only
    // if the window stored its proposed genitive as well.
    return CaseRecord<DocumentKindRecord>(
        Forms({{1, nominative}, {2, genitive}, {5, instrumental}}), std::move(aliases));
}

// A body always carries all three keys, because its window shows a genitive. Empty strings stand
// for forms left unfilled, as with ПРАВИТЕЛЬСТВО below.
IssuingBodyRecord Body(std::string_view nominative, std::string_view genitive,
                       std::string_view instrumental, std::vector<CaseForms> aliases = {}) {
    return CaseRecord<IssuingBodyRecord>(Forms({{1, nominative}, {2, genitive}, {5, instrumental}}),
                                         std::move(aliases));
}

// Adds the records in the order given and never sorts them. A dictionary built here keeps that
// order until Sorted is applied, which lets a test start the window from an unsorted file.
template <class Dict, class Record>
Dict DictOf(std::initializer_list<Record> records) {
    Dict dict;
    for (const Record& record : records) {
        dict.Add(record);
    }
    return dict;
}

// Three kinds out of order, the first with two aliases.
DocumentKindDictionary ThreeKinds() {
    // Sorted by nominative these become ЗАКОН, ПИСЬМО, ПРИКАЗ. So ЗАКОН, with its aliases ФЗ and
    // КОДЕКС, is row 0, ПИСЬМО row 1 and ПРИКАЗ row 2 in every test that installs them.
    return DictOf<DocumentKindDictionary>(
        {Kind("ПРИКАЗ"_cp, "ПРИКАЗОМ"_cp),
         Kind("ЗАКОН"_cp, "ЗАКОНОМ"_cp,
              {NomIns("ФЗ"_cp, "ФЗ"_cp), NomIns("КОДЕКС"_cp, "КОДЕКСОМ"_cp)}),
         Kind("ПИСЬМО"_cp, "ПИСЬМОМ"_cp)});
}

// Takes the dictionary by value and sorts the copy. The caller's unsorted original stays usable
// afterwards, as `other` does in loadsAnotherFile.
template <class Dict>
Dict Sorted(Dict dict) {
    dict.SortByNominative();
    return dict;
}

// Shorthand for a line edit found by object name; every input field of the dictionary, record and
// forms windows is reached through it.
QLineEdit* Edit(QObject* parent, const char* name) {
    return Find<QLineEdit>(parent, name);
}

}  // namespace

// Each slot sets up a fixture document, registers with OnModal the handlers for the windows it
// expects, and then calls ui::EditDictionary. The checks after that call read the saved file, the
// document's dictionary and the messages that were shown. Every `_data` slot feeds its rows to the
// slot of the same name through QFETCH.
class InflectedNameWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void findNarrowsToNamesAndAliases();
    void showsEntriesSortedWithPathAndCount_data();
    void showsEntriesSortedWithPathAndCount();
    void writesOnlyAfterOkWithAChange_data();
    void writesOnlyAfterOkWithAChange();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void failedSaveIsReportedAndLosesNothing();
    void loadsAnotherFile();
    void failedOrCancelledLoadChangesNothing();
    void createsNewFile();
    void enterAddsEntryWithConfirmedForms_data();
    void enterAddsEntryWithConfirmedForms();
    void enterRefusesEmptyOrKnownEntry_data();
    void enterRefusesEmptyOrKnownEntry();
    void addOpensRecordWindowForNewEntry();
    void recordWindowEditsFormsAndAliases_data();
    void recordWindowEditsFormsAndAliases();
    void bodyRecordWindowHasGenitive();
    void aliasAddRefusesEmptyOrKnownAlias();
    void enterAndDoubleClickOpenRecordWindow();
    void enteredEntryIsSelectedWhereSorted();
    void proposedInstrumentalDeclinesAdjectivesToo_data();
    void proposedInstrumentalDeclinesAdjectivesToo();
    void largeDictionaryOpensSortedAndSaves();
};

// One row per dictionary. The caption and the second column header are the only texts that differ
// between the kinds window and the bodies window.
void InflectedNameWindowsTest::showsEntriesSortedWithPathAndCount_data() {
    QTest::addColumn<bool>("bodies");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("column");
    QTest::newRow("kinds") << false << QStringLiteral("Словарь видов документов")
                           << QStringLiteral("Вид документа");
    QTest::newRow("bodies") << true << QStringLiteral("Словарь принявших органов")
                            << QStringLiteral("Принявший орган");
}

void InflectedNameWindowsTest::showsEntriesSortedWithPathAndCount() {
    QFETCH(bool, bodies);
    QFETCH(QString, caption);
    QFETCH(QString, column);
    DocFixture f;
    std::string path;
    // ГОСДУМА has two aliases, and ПРАВИТЕЛЬСТВО has empty genitive and instrumental forms, yet it
    // still appears in the list.
    if (bodies) {
        path = f.Install(
            f.doc.Bodies(),
            DictOf<IssuingBodyDictionary>({Body("СУД"_cp, "СУДА"_cp, "СУДОМ"_cp),
                                           Body("ГОСДУМА"_cp, "ГОСДУМЫ"_cp, "ГОСДУМОЙ"_cp,
                                                {Forms({{1, "ГД"_cp}}), Forms({{1, "ДУМА"_cp}})}),
                                           Body("ПРАВИТЕЛЬСТВО"_cp, ""_cp, ""_cp)}),
            "bodies.dco");
    } else {
        path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    }
    // Each row reads number, nominative and aliases joined by a comma and a space. The order comes
    // from sorting, not from the install order, so СУД, ГОСДУМА, ПРАВИТЕЛЬСТВО show as ГОСДУМА,
    // ПРАВИТЕЛЬСТВО, СУД.
    const QStringList expected =
        bodies ? QStringList{Q("1|ГОСДУМА|ГД, ДУМА"_cp), Q("2|ПРАВИТЕЛЬСТВО|"_cp), Q("3|СУД|"_cp)}
               : QStringList{Q("1|ЗАКОН|ФЗ, КОДЕКС"_cp), Q("2|ПИСЬМО|"_cp), Q("3|ПРИКАЗ|"_cp)};
    // The handler is registered before ui::EditDictionary opens the window. It runs its checks
    // while the window is up and closes it with Cancel.
    OnModal("dictionaryWindow", [&](QDialog* window) {
        QCOMPARE(window->windowTitle(), caption);
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Headers(list), (QStringList{"#", column, QStringLiteral("Псевдонимы")}));
        // "#" is wider than the described 40 pixels where six digits need it.
        QCOMPARE(
            list->horizontalHeader()->sectionSize(0),
            std::max(40, list->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 16));
        // The name column is fixed at 450 pixels. For the # column above: if six digits measure 50
        // pixels it gets 66, and if they measure 20 it stays at 40.
        QCOMPARE(list->horizontalHeader()->sectionSize(1), 450);
        QCOMPARE(Rows(list), expected);
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(path));
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("3"));
        // Before any row is clicked nothing is selected, so both Remove and More are off.
        QVERIFY(!IsEnabled(window, "removeButton"));
        QVERIFY(!IsEnabled(window, "moreButton"));
        ClickRow(list, 0);
        QVERIFY(IsEnabled(window, "removeButton"));
        QVERIFY(IsEnabled(window, "moreButton"));
        // Ctrl adds row 2 to the selection. Remove works on several rows, but More needs exactly
        // one, so it turns off.
        ClickRow(list, 2, Qt::ControlModifier);
        QVERIFY(IsEnabled(window, "removeButton"));
        QVERIFY(!IsEnabled(window, "moreButton"));
        // Cancel with nothing changed. After the call the file still holds kUntouched and no
        // message was shown.
        Click(window, "cancelButton");
    });
    // The slot constant picks which of the document's dictionaries the window edits; the document
    // itself is passed by reference.
    ui::EditDictionary(f.doc, bodies ? kBodiesSlot : kKindsSlot, nullptr);
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    QVERIFY(f.prompts.messages.empty());
}

// Each value picks which rows the dictionary window callback selects and removes, and whether it
// closes with OK or Cancel.
enum class Step { kNothingThenOk, kRemoveThenOk, kRemoveTwoThenOk, kRemoveThenCancel };
// Lets QTest::addColumn and QFETCH carry Step values in the data table.
Q_DECLARE_METATYPE(Step)

void InflectedNameWindowsTest::writesOnlyAfterOkWithAChange_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("kept");  // nominatives left, sorted; empty: file untouched
    QTest::newRow("OK without change") << Step::kNothingThenOk << QStringList{};
    QTest::newRow("remove one, OK")
        << Step::kRemoveThenOk << QStringList{Q("ЗАКОН"_cp), Q("ПРИКАЗ"_cp)};
    QTest::newRow("remove two, OK") << Step::kRemoveTwoThenOk << QStringList{Q("ПИСЬМО"_cp)};
    QTest::newRow("remove one, cancel") << Step::kRemoveThenCancel << QStringList{};
}

// The file may be rewritten only when OK follows a real change. An unchanged OK and a Cancel after
// removal must both leave the file byte for byte as installed.
void InflectedNameWindowsTest::writesOnlyAfterOkWithAChange() {
    QFETCH(Step, step);
    QFETCH(QStringList, kept);
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        // Rows 0 and 2 of the sorted list are ЗАКОН and ПРИКАЗ, so removing both leaves only
        // ПИСЬМО.
        if (step == Step::kRemoveTwoThenOk) {
            ClickRow(list, 0);
            ClickRow(list, 2, Qt::ControlModifier);
            Click(window, "removeButton");
        } else if (step != Step::kNothingThenOk) {
            // Row 1 is ПИСЬМО. After removal the numbering closes up and ПРИКАЗ becomes number 2.
            ClickRow(list, 1);
            Click(window, "removeButton");
            QCOMPARE(Rows(list), (QStringList{Q("1|ЗАКОН|ФЗ, КОДЕКС"_cp), Q("2|ПРИКАЗ|"_cp)}));
            QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("2"));
        }
        // Removal leaves no row selected, so both buttons turn off again whichever rows were
        // removed.
        QVERIFY(!IsEnabled(window, "removeButton"));
        QVERIFY(!IsEnabled(window, "moreButton"));
        Click(window, step == Step::kRemoveThenCancel ? "cancelButton" : "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    // An empty kept list covers both the unchanged OK and the cancelled removal. Neither may touch
    // the file or the document's three records.
    if (kept.isEmpty()) {
        QCOMPARE(ReadBytes(path), std::string(kUntouched));
        QCOMPARE(f.doc.Kinds().GetCount(), 3);
        return;
    }
    DocumentKindDictionary expected;
    // Walking the sorted copy keeps `expected` in sorted order. The saved bytes and the document's
    // records must match that order exactly.
    const DocumentKindDictionary all = Sorted(ThreeKinds());
    for (const DocumentKindRecord& record : all.Records()) {
        if (kept.contains(Q(record.cases.GetForm(1)))) {
            expected.Add(record);
        }
    }
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
    QCOMPARE(f.doc.Kinds().Records(), expected.Records());
}

// The filter matches aliases as well as names and ignores letter case and surrounding spaces.
// Enter and Remove then act on the rows found, while the count label keeps the total.
void InflectedNameWindowsTest::findNarrowsToNamesAndAliases() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        QLineEdit* find = Edit(window, "findField");
        auto* found = Find<QLabel>(window, "foundLabel");
        find->setText(QStringLiteral("кодекс"));  // an alias, in lower case
        QCOMPARE(Rows(list), (QStringList{Q("1|ЗАКОН|ФЗ, КОДЕКС"_cp)}));
        QCOMPARE(found->text(), QStringLiteral("Найдено: 1 из 3"));
        // " ис " finds ПИСЬМО despite the spaces. Its number stays 2, its place in the full sorted
        // list, not 1 as the only row found.
        find->setText(QStringLiteral(" ис "));
        QCOMPARE(Rows(list), (QStringList{Q("2|ПИСЬМО|"_cp)}));
        // Enter goes to the first row found and leaves the window open.
        QTest::keyClick(find, Qt::Key_Return);
        QVERIFY(window->isVisible());
        QVERIFY(IsEnabled(window, "removeButton"));
        // The row removed is the one found, not the one at its place in the whole list.
        Click(window, "removeButton");
        // The filter still holds " ис ", which now matches nothing. The found label counts against
        // the new total of 2.
        QCOMPARE(Rows(list), QStringList{});
        QCOMPARE(found->text(), QStringLiteral("Найдено: 0 из 2"));
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("2"));
        // With no match nothing can be selected, so Remove and More stay off and Enter has no row
        // to go to.
        find->setText(QStringLiteral("нет такого"));
        QCOMPARE(Rows(list), QStringList{});
        QVERIFY(!IsEnabled(window, "removeButton"));
        QVERIFY(!IsEnabled(window, "moreButton"));
        QTest::keyClick(find, Qt::Key_Return);
        QVERIFY(window->isVisible());
        // Clearing the filter empties the found label and brings back every row, numbered again
        // from 1.
        find->clear();
        QCOMPARE(Rows(list), (QStringList{Q("1|ЗАКОН|ФЗ, КОДЕКС"_cp), Q("2|ПРИКАЗ|"_cp)}));
        QCOMPARE(found->text(), QString());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    // ПИСЬМО was the row removed, so ЗАКОН and ПРИКАЗ remain, with ПРИКАЗ second.
    QCOMPARE(f.doc.Kinds().GetCount(), 2);
    QCOMPARE(Q(f.doc.Kinds().Records()[1].cases.GetForm(1)), Q("ПРИКАЗ"_cp));
}

void InflectedNameWindowsTest::clearAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Clear must ask before emptying the list. The single answer queued here decides it: Yes clears
// all three rows, No keeps them.
void InflectedNameWindowsTest::clearAsksFirst() {
    QFETCH(bool, yes);
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    // Exactly one answer is queued, matching the one Yes/No question that Clear asks.
    f.prompts.answers.push_back(yes ? Answer::kYes : Answer::kNo);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Click(window, "clearButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), yes ? 0 : 3);
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), yes ? "0" : "3");
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    QCOMPARE(f.prompts.messages.size(), std::size_t{1});
    QCOMPARE(f.prompts.messages[0].text, std::string("Очистить словарь?"_cp));
    QCOMPARE(f.prompts.messages[0].icon, MessageIcon::kQuestion);
    QCOMPARE(f.prompts.messages[0].buttons, MessageButtons::kYesNo);
    // An emptied dictionary is saved as four zero bytes. After No, OK finds no change and writes
    // nothing.
    QCOMPARE(ReadBytes(path), yes ? std::string(4, '\0') : std::string(kUntouched));
}

// A save that fails after OK shows one error head and keeps both the edit and the unwritable path
// in the document.
void InflectedNameWindowsTest::failedSaveIsReportedAndLosesNothing() {
    DocFixture f;
    f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    // A folder that does not exist: the file cannot be written.
    const std::string unwritable = f.dir.File("gone/kinds.dcd");
    f.doc.Kinds().SetPath(unwritable);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        ClickRow(Find<QTableView>(window, "list"), 0);
        Click(window, "removeButton");
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    // The only message head names the kinds dictionary, and it appears only after the window has
    // closed with OK.
    QCOMPARE(f.prompts.Heads(), std::vector<std::string>{
                                    std::string("Ошибка сохранения словаря видов документов!"_cp)});
    // The change stays in the dictionary, which the exit saves again.
    QCOMPARE(f.doc.Kinds().GetCount(), 2);
    QCOMPARE(f.doc.Kinds().GetPath(), unwritable);
}

// Load replaces the list with another file's entries shown sorted, moves the dictionary to that
// path and saves there on OK. The first file is left alone.
void InflectedNameWindowsTest::loadsAnotherFile() {
    DocFixture f;
    const std::string path =
        f.Install(f.doc.Bodies(),
                  DictOf<IssuingBodyDictionary>({Body("СУД"_cp, "СУДА"_cp, "СУДОМ"_cp)}), "a.dco");
    const IssuingBodyDictionary other = DictOf<IssuingBodyDictionary>(
        {Body("ФНС"_cp, "ФНС"_cp, "ФНС"_cp), Body("ГОСДУМА"_cp, "ГОСДУМЫ"_cp, "ГОСДУМОЙ"_cp)});
    // `other` is written in its given order, ФНС then ГОСДУМА, so the sorted rows prove the window
    // sorts what it loads.
    const std::string other_path = f.Write(other, "b.dco");
    // This queued path is the answer to the open dialog that Load shows.
    f.prompts.files.push_back(other_path);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Click(window, "loadButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")),
                 (QStringList{Q("1|ГОСДУМА|"_cp), Q("2|ФНС|"_cp)}));
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(other_path));
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("2"));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kBodiesSlot, nullptr);
    QCOMPARE(f.prompts.open_requests.size(), std::size_t{1});
    const FileDialogRequest& request = f.prompts.open_requests[0];
    QCOMPARE(request.title, std::string("Открыть словарь принявших органов"_cp));
    QCOMPARE(request.filter, std::string("Словарь принявших органов (*.dco)|*.dco||"_cp));
    // The default extension is given without a dot, while the filter pairs a description with its
    // pattern, separated by bars.
    QCOMPARE(request.default_extension, std::string("dco"));
    // The dictionary moved to the other file and was saved there, sorted.
    QCOMPARE(f.doc.Bodies().GetPath(), other_path);
    QCOMPARE(ReadBytes(other_path), StoredBytes(Sorted(other)));
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

// A failed load and a cancelled load both leave the list, the path label, the document's path and
// the file as they were.
void InflectedNameWindowsTest::failedOrCancelledLoadChangesNothing() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    // Two answers are queued in order: first a path to a file never written, then std::nullopt for
    // a cancelled dialog.
    f.prompts.files.push_back(f.dir.File("missing.dcd"));
    f.prompts.files.push_back(std::nullopt);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Click(window, "loadButton");  // a file that cannot be read
        Click(window, "loadButton");  // the dialog cancelled
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), 3);
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(path));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    // Both presses of Load opened the dialog, so two requests were recorded even though neither
    // loaded anything.
    QCOMPARE(f.prompts.open_requests.size(), std::size_t{2});
    QCOMPARE(f.prompts.open_requests[0].filter,
             std::string("Словарь видов документов (*.dcd)|*.dcd||"_cp));
    // Only one message appears: the unreadable file reports an error, while the cancelled dialog
    // stays silent.
    QCOMPARE(f.prompts.Heads(), std::vector<std::string>{std::string("Ошибка чтения словаря!"_cp)});
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    QCOMPARE(f.doc.Kinds().GetPath(), path);
}

// Create asks for a file name through a save dialog, empties the list, and moves the dictionary to
// the new path. OK then writes the new file and leaves the old one untouched.
void InflectedNameWindowsTest::createsNewFile() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    const std::string created = f.dir.File("new.dcd");
    // The answer to the save dialog that Create shows.
    f.prompts.files.push_back(created);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Click(window, "createButton");
        QVERIFY(Rows(Find<QTableView>(window, "list")).isEmpty());
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(created));
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("0"));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    QCOMPARE(f.prompts.save_requests.size(), std::size_t{1});
    const FileDialogRequest& request = f.prompts.save_requests[0];
    QCOMPARE(request.title, std::string("Создать словарь видов документов"_cp));
    QCOMPARE(request.filter, std::string("Словарь видов документов (*.dcd)|*.dcd||"_cp));
    QCOMPARE(request.default_extension, std::string("dcd"));
    QCOMPARE(request.default_name, std::string("untitled"));
    // The created file holds the four-zero-byte form of an empty dictionary.
    QCOMPARE(ReadBytes(created), std::string(4, '\0'));
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    QCOMPARE(f.doc.Kinds().GetPath(), created);
}

void InflectedNameWindowsTest::enterAddsEntryWithConfirmedForms_data() {
    QTest::addColumn<bool>("bodies");
    QTest::newRow("kind") << false;
    QTest::newRow("body, genitive from the universal dictionary") << true;
}

// Enter opens the forms window with proposed forms for the typed text. OK there adds the entry,
// clears the input, updates the count and selects the new row.
void InflectedNameWindowsTest::enterAddsEntryWithConfirmedForms() {
    QFETCH(bool, bodies);
    DocFixture f;
    // The universal dictionary knows the genitive of МИНИСТЕРСТВО. The body proposal takes it and
    // keeps ФИНАНСОВ as typed: МИНИСТЕРСТВА ФИНАНСОВ.
    f.doc.Universal().Add(Forms({{1, "МИНИСТЕРСТВО"_cp}, {2, "МИНИСТЕРСТВА"_cp}}));
    std::string path;
    if (bodies) {
        path = f.Install(f.doc.Bodies(),
                         DictOf<IssuingBodyDictionary>({Body("СУД"_cp, "СУДА"_cp, "СУДОМ"_cp),
                                                        Body("АПК"_cp, "АПК"_cp, "АПК"_cp)}),
                         "bodies.dco");
    } else {
        path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    }
    // The typed text is lower case with extra spaces. The window shows it upper case, trimmed,
    // with runs of inner spaces cut to one.
    const QString typed =
        bodies ? QStringLiteral("  министерство   финансов ") : QStringLiteral(" постановление ");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Edit(window, "newEntryEdit")->insert(typed);
        // This handler is nested inside the dictionary window's handler and set before enterButton
        // is clicked, because the forms window opens from the dictionary window.
        OnModal("formsWindow", [&](QDialog* forms) {
            QCOMPARE(forms->windowTitle(),
                     bodies ? QStringLiteral("Внести в словарь принявших органов")
                            : QStringLiteral("Внести в словарь видов документов"));
            QVERIFY(Edit(forms, "nominativeEdit")->isReadOnly());
            if (bodies) {
                QCOMPARE(Edit(forms, "nominativeEdit")->text(), Q("МИНИСТЕРСТВО ФИНАНСОВ"_cp));
                QCOMPARE(Edit(forms, "genitiveEdit")->text(), Q("МИНИСТЕРСТВА ФИНАНСОВ"_cp));
                QCOMPARE(Edit(forms, "instrumentalEdit")->text(), Q("МИНИСТЕРСТВОМ ФИНАНСОВ"_cp));
            } else {
                QCOMPARE(Edit(forms, "nominativeEdit")->text(), Q("ПОСТАНОВЛЕНИЕ"_cp));
                // The kinds forms window has no genitive field at all, not merely an empty one.
                QVERIFY(forms->findChild<QLineEdit*>("genitiveEdit") == nullptr);
                QCOMPARE(Edit(forms, "instrumentalEdit")->text(), Q("ПОСТАНОВЛЕНИЕМ"_cp));
                // OK waits for an instrumental form.
                Edit(forms, "instrumentalEdit")->clear();
                QVERIFY(!IsEnabled(forms, "okButton"));
                // Once a form is present OK works again; this one is saved as ПОСТАНОВЛЕНИЕМ,
                // upper case and trimmed.
                Edit(forms, "instrumentalEdit")->insert(QStringLiteral(" постановлением  "));
            }
            Click(forms, "okButton");
        });
        Click(window, "enterButton");
        QVERIFY(Edit(window, "newEntryEdit")->text().isEmpty());
        // The count is 3 for two bodies plus the new one, and 4 for three kinds plus the new one.
        QCOMPARE(Find<QLabel>(window, "countLabel")->text(), bodies ? "3" : "4");
        // The new entry is selected where the sort put it, and in view.
        auto* list = Find<QTableView>(window, "list");
        const QList<int> selected = SelectedRows(list);
        QCOMPARE(selected.size(), qsizetype{1});
        QCOMPARE(list->model()->index(selected[0], 1).data().toString(),
                 bodies ? Q("МИНИСТЕРСТВО ФИНАНСОВ"_cp) : Q("ПОСТАНОВЛЕНИЕ"_cp));
        QCOMPARE(list->currentIndex().row(), selected[0]);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, bodies ? kBodiesSlot : kKindsSlot, nullptr);
    QVERIFY(f.prompts.messages.empty());
    if (bodies) {
        IssuingBodyDictionary expected = DictOf<IssuingBodyDictionary>(
            {Body("СУД"_cp, "СУДА"_cp, "СУДОМ"_cp), Body("АПК"_cp, "АПК"_cp, "АПК"_cp),
             Body("МИНИСТЕРСТВО ФИНАНСОВ"_cp, "МИНИСТЕРСТВА ФИНАНСОВ"_cp,
                  "МИНИСТЕРСТВОМ ФИНАНСОВ"_cp)});
        QCOMPARE(ReadBytes(path), StoredBytes(Sorted(expected)));
    } else {
        DocumentKindDictionary expected = ThreeKinds();
        // The stored kind carries the genitive ПОСТАНОВЛЕНИЯ even though the kinds window never
        // shows one, which is why NewKind builds it instead of Kind.
        expected.Add(NewKind("ПОСТАНОВЛЕНИЕ"_cp, "ПОСТАНОВЛЕНИЯ"_cp, "ПОСТАНОВЛЕНИЕМ"_cp));
        QCOMPARE(ReadBytes(path), StoredBytes(Sorted(expected)));
    }
}

void InflectedNameWindowsTest::enterRefusesEmptyOrKnownEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << QStringLiteral("   ")
                           << QStringLiteral("Вы должны ввести непустую фразу!");
    QTest::newRow("known, typed in lower case")
        << QStringLiteral(" письмо") << QStringLiteral("Вид документа ПИСЬМО уже есть в словаре!");
}

// Enter and Add both refuse blank text and a name already in the dictionary. Each press shows the
// same warning and adds nothing.
void InflectedNameWindowsTest::enterRefusesEmptyOrKnownEntry() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Edit(window, "newEntryEdit")->setText(typed);
        // Both buttons run the same check. " письмо" matches ПИСЬМО once it is trimmed and
        // upper-cased, so it counts as known.
        Click(window, "enterButton");
        Click(window, "addButton");
        QCOMPARE(Rows(Find<QTableView>(window, "list")).size(), 3);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    // Two identical texts are expected, one per button press.
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>(2, ui::FromQt(message)));
    QCOMPARE(f.prompts.messages[0].icon, MessageIcon::kWarning);
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
}

// Add opens the record window, not the forms window that Enter uses. Cancelling keeps the typed
// text, while OK adds the entry with the alias it gained.
void InflectedNameWindowsTest::addOpensRecordWindowForNewEntry() {
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        Edit(window, "newEntryEdit")->setText(QStringLiteral("распоряжение"));
        // Cancelled: nothing is added and the text stays for another try.
        OnModal("recordWindow", [](QDialog* record) { Click(record, "cancelButton"); });
        // The record window is cancelled, so nothing is added and the list stays at three rows.
        Click(window, "addButton");
        QCOMPARE(Rows(list).size(), 3);
        QCOMPARE(Edit(window, "newEntryEdit")->text(), QStringLiteral("распоряжение"));

        OnModal("recordWindow", [&](QDialog* record) {
            QCOMPARE(Edit(record, "nominativeEdit")->text(), Q("РАСПОРЯЖЕНИЕ"_cp));
            QCOMPARE(Edit(record, "instrumentalEdit")->text(), Q("РАСПОРЯЖЕНИЕМ"_cp));
            Edit(record, "newAliasEdit")->setText(QStringLiteral("указание"));
            OnModal("formsWindow", [](QDialog* forms) {
                QCOMPARE(Edit(forms, "nominativeEdit")->text(), Q("УКАЗАНИЕ"_cp));
                QCOMPARE(Edit(forms, "instrumentalEdit")->text(), Q("УКАЗАНИЕМ"_cp));
                Click(forms, "okButton");
            });
            // An alias is added through its own forms window. The alias input is then cleared and
            // the alias shows as nominative|instrumental.
            Click(record, "addButton");
            QCOMPARE(Rows(Find<QTableWidget>(record, "aliasList")),
                     QStringList{Q("УКАЗАНИЕ|УКАЗАНИЕМ"_cp)});
            QVERIFY(Edit(record, "newAliasEdit")->text().isEmpty());
            Click(record, "okButton");
        });
        Click(window, "addButton");
        // РАСПОРЯЖЕНИЕ sorts after ПРИКАЗ, so it is number 4, with its alias in the third column.
        QVERIFY(Rows(list).contains(Q("4|РАСПОРЯЖЕНИЕ|УКАЗАНИЕ"_cp)));
        QVERIFY(Edit(window, "newEntryEdit")->text().isEmpty());
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    DocumentKindDictionary expected = ThreeKinds();
    // The saved record includes the proposed genitive РАСПОРЯЖЕНИЯ, which no window showed.
    expected.Add(NewKind("РАСПОРЯЖЕНИЕ"_cp, "РАСПОРЯЖЕНИЯ"_cp, "РАСПОРЯЖЕНИЕМ"_cp,
                         {NomIns("УКАЗАНИЕ"_cp, "УКАЗАНИЕМ"_cp)}));
    QCOMPARE(ReadBytes(path), StoredBytes(Sorted(expected)));
}

// Each value picks what the record window does to ЗАКОН's aliases before it closes.
enum class AliasStep { kRemoveFirst, kRemoveAll, kCancel };
// Lets QTest::addColumn and QFETCH carry AliasStep values.
Q_DECLARE_METATYPE(AliasStep)

void InflectedNameWindowsTest::recordWindowEditsFormsAndAliases_data() {
    QTest::addColumn<AliasStep>("step");
    QTest::newRow("remove one alias") << AliasStep::kRemoveFirst;
    QTest::newRow("remove all aliases") << AliasStep::kRemoveAll;
    QTest::newRow("cancel") << AliasStep::kCancel;
}

// More opens the record window for the selected kind. Forms and aliases edited there reach the
// file only when that window closes with OK.
void InflectedNameWindowsTest::recordWindowEditsFormsAndAliases() {
    QFETCH(AliasStep, step);
    DocFixture f;
    const std::string path = f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        ClickRow(Find<QTableView>(window, "list"), 0);  // ЗАКОН
        OnModal("recordWindow", [&](QDialog* record) {
            QCOMPARE(record->windowTitle(), QStringLiteral("Дополнительно"));
            QVERIFY(Edit(record, "nominativeEdit")->isReadOnly());
            QCOMPARE(Edit(record, "nominativeEdit")->text(), Q("ЗАКОН"_cp));
            // A kind's record window has no genitive field; the body window below has one.
            QVERIFY(record->findChild<QLineEdit*>("genitiveEdit") == nullptr);
            auto* aliases = Find<QTableWidget>(record, "aliasList");
            QCOMPARE(Headers(aliases), (QStringList{QStringLiteral("Именительный падеж"),
                                                    QStringLiteral("Творительный падеж")}));
            QCOMPARE(aliases->horizontalHeader()->sectionSize(0), 300);
            // ФЗ serves as its own instrumental, and the aliases keep the order they were stored
            // in.
            QCOMPARE(Rows(aliases), (QStringList{Q("ФЗ|ФЗ"_cp), Q("КОДЕКС|КОДЕКСОМ"_cp)}));
            QVERIFY(!IsEnabled(record, "removeButton"));
            // This edit happens for every step. It is saved as ЗАКОНОМ РФ only when the record
            // window closes with OK.
            Edit(record, "instrumentalEdit")->setText(QStringLiteral("  законом   рф "));
            if (step == AliasStep::kRemoveFirst) {
                ClickRow(aliases, 0);
                QVERIFY(IsEnabled(record, "removeButton"));
                Click(record, "removeButton");
                // Removing the selected alias also clears the selection, so Remove turns off
                // again.
                QCOMPARE(Rows(aliases), QStringList{Q("КОДЕКС|КОДЕКСОМ"_cp)});
                QVERIFY(!IsEnabled(record, "removeButton"));
            } else if (step == AliasStep::kRemoveAll) {
                Click(record, "removeAllButton");
                QVERIFY(Rows(aliases).isEmpty());
            }
            Click(record, step == AliasStep::kCancel ? "cancelButton" : "okButton");
        });
        Click(window, "moreButton");
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    QVERIFY(f.prompts.messages.empty());
    // A cancelled record window leaves nothing changed, so the later OK in the dictionary window
    // writes nothing.
    if (step == AliasStep::kCancel) {
        QCOMPARE(ReadBytes(path), std::string(kUntouched));
        return;
    }
    DocumentKindDictionary expected = Sorted(ThreeKinds());
    std::vector<CaseForms> aliases;
    if (step == AliasStep::kRemoveFirst) {
        aliases.push_back(NomIns("КОДЕКС"_cp, "КОДЕКСОМ"_cp));
    }
    // GetAt(0) is ЗАКОН after sorting. Its aliases become КОДЕКС alone after removing the first
    // one, or none after removing all.
    expected.GetAt(0) = Kind("ЗАКОН"_cp, "ЗАКОНОМ РФ"_cp, aliases);
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

// A body's record window shows a genitive field and a three-column alias table. A double-click on
// the list opens this window just as More does.
void InflectedNameWindowsTest::bodyRecordWindowHasGenitive() {
    DocFixture f;
    const std::string path =
        f.Install(f.doc.Bodies(),
                  DictOf<IssuingBodyDictionary>({Body("МИНФИН"_cp, "МИНФИНА"_cp, "МИНФИНОМ"_cp)}),
                  "bodies.dco");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        ClickRow(Find<QTableView>(window, "list"), 0);
        OnModal("recordWindow", [&](QDialog* record) {
            QCOMPARE(record->windowTitle(), QStringLiteral("Отмена"));
            QCOMPARE(Find<QAbstractButton>(record, "cancelButton")->text(),
                     QStringLiteral("Отменить"));
            QCOMPARE(Edit(record, "genitiveEdit")->text(), Q("МИНФИНА"_cp));
            // A cleared genitive is saved empty, not refilled with a proposal.
            Edit(record, "genitiveEdit")->clear();
            auto* aliases = Find<QTableWidget>(record, "aliasList");
            QCOMPARE(Headers(aliases), (QStringList{QStringLiteral("Именительный падеж"),
                                                    QStringLiteral("Родительный падеж"),
                                                    QStringLiteral("Творительный падеж")}));
            Edit(record, "newAliasEdit")->setText(QStringLiteral("минфин рф"));
            OnModal("formsWindow", [](QDialog* forms) {
                QCOMPARE(forms->windowTitle(),
                         QStringLiteral("Внести в словарь принявших органов"));
                // The alias proposal adds the genitive and instrumental endings to МИНФИН and
                // leaves РФ unchanged.
                QCOMPARE(Edit(forms, "genitiveEdit")->text(), Q("МИНФИНА РФ"_cp));
                QCOMPARE(Edit(forms, "instrumentalEdit")->text(), Q("МИНФИНОМ РФ"_cp));
                // The alias genitive typed in lower case is saved upper case.
                Edit(forms, "genitiveEdit")->setText(QStringLiteral("минфина рф"));
                Click(forms, "okButton");
            });
            Click(record, "addButton");
            QCOMPARE(Rows(aliases), QStringList{Q("МИНФИН РФ|МИНФИНА РФ|МИНФИНОМ РФ"_cp)});
            Click(record, "okButton");
        });
        // The handler for the record window is already set, so the double-click on row 0 opens it.
        DoubleClickRow(Find<QTableView>(window, "list"), 0);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kBodiesSlot, nullptr);
    // One record needs no sorting; the cleared genitive appears as an empty key 2.
    const IssuingBodyDictionary expected = DictOf<IssuingBodyDictionary>(
        {Body("МИНФИН"_cp, ""_cp, "МИНФИНОМ"_cp,
              {Forms({{1, "МИНФИН РФ"_cp}, {2, "МИНФИНА РФ"_cp}, {5, "МИНФИНОМ РФ"_cp}})})});
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

// Adding an alias refuses blank text and an alias already listed. Each refusal shows its own
// warning, in order.
void InflectedNameWindowsTest::aliasAddRefusesEmptyOrKnownAlias() {
    DocFixture f;
    f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        ClickRow(Find<QTableView>(window, "list"), 0);
        OnModal("recordWindow", [&](QDialog* record) {
            Edit(record, "newAliasEdit")->setText(QStringLiteral("  "));
            Click(record, "addButton");
            Edit(record, "newAliasEdit")->setText(QStringLiteral("кодекс"));
            Click(record, "addButton");
            // Neither alias was added, so ЗАКОН keeps ФЗ and КОДЕКС; "кодекс" counted as known
            // despite the letter case.
            QCOMPARE(Rows(Find<QTableWidget>(record, "aliasList")).size(), 2);
            Click(record, "cancelButton");
        });
        Click(window, "moreButton");
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    QCOMPARE(f.prompts.Texts(),
             (std::vector<std::string>{std::string("Вы должны ввести непустую фразу!"_cp),
                                       std::string("Псевдоним КОДЕКС уже введён!"_cp)}));
}

// Return on the focused list and a double-click on a row both open the record window. Each run
// counts the windows opened to prove both ways work.
void InflectedNameWindowsTest::enterAndDoubleClickOpenRecordWindow() {
    DocFixture f;
    f.Install(f.doc.Kinds(), ThreeKinds(), "kinds.dcd");
    int opened = 0;
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        ClickRow(list, 1);
        // Focus lets the Return key press reach the list. The record window opens for the current
        // row 1, ПИСЬМО.
        list->setFocus();
        OnModal("recordWindow", [&](QDialog* record) {
            QCOMPARE(Edit(record, "nominativeEdit")->text(), Q("ПИСЬМО"_cp));
            ++opened;
            Click(record, "cancelButton");
        });
        QTest::keyClick(list, Qt::Key_Return);
        OnModal("recordWindow", [&](QDialog* record) {
            QCOMPARE(Edit(record, "nominativeEdit")->text(), Q("ПРИКАЗ"_cp));
            ++opened;
            Click(record, "cancelButton");
        });
        // The double-click selects row 2 and opens ПРИКАЗ. The dictionary window stays open after
        // the record window is cancelled.
        DoubleClickRow(list, 2);
        QVERIFY(window->isVisible());
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
    QCOMPARE(opened, 2);
}

// Each row gives a nominative and the genitive and instrumental expected from ProposedForms. Empty
// expected strings mean no proposal is made.
void InflectedNameWindowsTest::proposedInstrumentalDeclinesAdjectivesToo_data() {
    QTest::addColumn<QString>("nominative");
    QTest::addColumn<QString>("genitive");
    QTest::addColumn<QString>("instrumental");
    const auto row = [](const char* name, const char* nominative, const char* genitive,
                        const char* instrumental) {
        QTest::newRow(name) << QString::fromUtf8(nominative) << QString::fromUtf8(genitive)
                            << QString::fromUtf8(instrumental);
    };
    row("adjective and short noun", "ТЕСТОВЫЙ ВИД", "ТЕСТОВОГО ВИДА", "ТЕСТОВЫМ ВИДОМ");
    row("feminine", "ГОСУДАРСТВЕННАЯ ДУМА", "ГОСУДАРСТВЕННОЙ ДУМЫ", "ГОСУДАРСТВЕННОЙ ДУМОЙ");
    row("neuter", "ФЕДЕРАЛЬНОЕ СОБРАНИЕ", "ФЕДЕРАЛЬНОГО СОБРАНИЯ", "ФЕДЕРАЛЬНЫМ СОБРАНИЕМ");
    row("adjective in -ОЙ after Г", "ДРУГОЙ ОРГАН", "ДРУГОГО ОРГАНА", "ДРУГИМ ОРГАНОМ");
    row("adjective in -ИЙ after К", "РУССКИЙ СОВЕТ", "РУССКОГО СОВЕТА", "РУССКИМ СОВЕТОМ");
    row("words after the noun stay", "ЗАКОН РОССИЙСКОЙ ФЕДЕРАЦИИ", "ЗАКОНА РОССИЙСКОЙ ФЕДЕРАЦИИ",
        "ЗАКОНОМ РОССИЙСКОЙ ФЕДЕРАЦИИ");
    row("a genitive after the noun stays", "МЭРИЯ ГОРОДА НОВОСИБИРСКА", "МЭРИИ ГОРОДА НОВОСИБИРСКА",
        "МЭРИЕЙ ГОРОДА НОВОСИБИРСКА");
    // An adjective after its noun agrees with it.
    row("adjective after the noun", "ЗАКОН ТЕСТОВЫЙ", "ЗАКОНА ТЕСТОВОГО", "ЗАКОНОМ ТЕСТОВЫМ");
    row("adjective after the noun, then a genitive", "КОДЕКС ГРАЖДАНСКИЙ РОССИЙСКОЙ ФЕДЕРАЦИИ",
        "КОДЕКСА ГРАЖДАНСКОГО РОССИЙСКОЙ ФЕДЕРАЦИИ", "КОДЕКСОМ ГРАЖДАНСКИМ РОССИЙСКОЙ ФЕДЕРАЦИИ");
    row("hushing before А", "ЗАДАЧА", "ЗАДАЧИ", "ЗАДАЧЕЙ");
    row("-ИЯ", "ИНСТРУКЦИЯ", "ИНСТРУКЦИИ", "ИНСТРУКЦИЕЙ");
    row("-ИЕ", "ПОСТАНОВЛЕНИЕ", "ПОСТАНОВЛЕНИЯ", "ПОСТАНОВЛЕНИЕМ");
    // An abbreviation is proposed unchanged in both forms.
    row("abbreviation", "ЦБ РФ", "ЦБ РФ", "ЦБ РФ");
    // Relies on the ТЕТРАДЬ entry the slot puts in its local universal dictionary. The adjective
    // follows as feminine: ОБЩЕЙ.
    row("known to the universal dictionary", "ОБЩАЯ ТЕТРАДЬ", "ОБЩЕЙ ТЕТРАДИ", "ОБЩЕЙ ТЕТРАДЬЮ");
    // A soft sign does not tell the gender: no proposal rather than a wrong one.
    row("soft sign", "ОСОБЫЙ СЛОВАРЬ", "", "");
}

// ProposedForms is called directly, with no window, against a universal dictionary holding only
// ТЕТРАДЬ.
void InflectedNameWindowsTest::proposedInstrumentalDeclinesAdjectivesToo() {
    QFETCH(QString, nominative);
    QFETCH(QString, genitive);
    QFETCH(QString, instrumental);
    CaseFormDictionary universal;
    CaseForms notebook;
    // Here the forms are set through the named case constants instead of the Forms helper, one
    // SetForm call per case.
    notebook.SetForm(std::string("ТЕТРАДЬ"_cp), CaseForms::kNominative);
    notebook.SetForm(std::string("ТЕТРАДИ"_cp), CaseForms::kGenitive);
    notebook.SetForm(std::string("ТЕТРАДЬЮ"_cp), CaseForms::kInstrumental);
    universal.Add(notebook);
    // The result carries the genitive and instrumental as strings, and they are compared after
    // conversion to QString.
    const ui::NameForms proposed = ui::ProposedForms(universal, ui::FromQt(nominative));
    QCOMPARE(ui::ToQt(proposed.genitive), genitive);
    QCOMPARE(ui::ToQt(proposed.instrumental), instrumental);
}

// A new entry added with Enter is selected at its sorted place, wherever the selection was before.
void InflectedNameWindowsTest::enteredEntryIsSelectedWhereSorted() {
    DocFixture f;
    // Single-letter kinds with empty instrumentals make the sorted places easy to count.
    f.Install(f.doc.Kinds(),
              DictOf<DocumentKindDictionary>(
                  {Kind("Б"_cp, ""_cp), Kind("Г"_cp, ""_cp), Kind("Д"_cp, ""_cp)}),
              "kinds.dcd");
    // Fills the input, accepts the forms window as proposed, and presses Enter.
    const auto add = [](QDialog* window, const QString& text) {
        Edit(window, "newEntryEdit")->setText(text);
        OnModal("formsWindow", [](QDialog* forms) { Click(forms, "okButton"); });
        Click(window, "enterButton");
    };
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        ClickRow(list, 1);  // Г
        // A new entry is selected where the sort put it: before Г and after it.
        add(window, QStringLiteral("в"));
        // В sorts between Б and Г, so it takes row 1 and Г moves to row 2.
        QCOMPARE(SelectedRows(list), QList<int>{1});
        QCOMPARE(list->model()->index(1, 1).data().toString(), Q("В"_cp));
        add(window, QStringLiteral("я"));
        // Я sorts last in Б, В, Г, Д, Я, so it lands at row 4.
        QCOMPARE(SelectedRows(list), QList<int>{4});
        QCOMPARE(list->model()->index(4, 1).data().toString(), Q("Я"_cp));
        // Cancel discards both new entries; this test checks only the selection, not the file.
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kKindsSlot, nullptr);
}

// A list of twenty thousand bodies opens fully and sorted, and removing its first row saves the
// rest.
void InflectedNameWindowsTest::largeDictionaryOpensSortedAndSaves() {
    DocFixture f;
    IssuingBodyDictionary bodies;
    constexpr int kCount = 20000;
    // Names are added from ОРГАН 120000 down to ОРГАН 100001, the reverse of sorted order. Adding
    // 100000 keeps every number at six digits, so text order matches number order.
    for (int i = kCount; i > 0; --i) {
        const std::string name = std::string("ОРГАН "_cp) + std::to_string(100000 + i);
        bodies.Add(Body(name, name, name));
    }
    const std::string path = f.Install(f.doc.Bodies(), bodies, "large.dco");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(list->model()->rowCount(), kCount);
        // ОРГАН 100001 was added last but shows first, so the window sorted the entries.
        QCOMPARE(list->model()->index(0, 1).data().toString(), Q("ОРГАН 100001"_cp));
        ClickRow(list, 0);
        Click(window, "removeButton");
        // Removing row 0 drops 100001, and 100002 moves up to take its place.
        QCOMPARE(list->model()->index(0, 1).data().toString(), Q("ОРГАН 100002"_cp));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, kBodiesSlot, nullptr);
    // Sorting and then removing index 0 gives the same list the window saved.
    IssuingBodyDictionary expected = Sorted(bodies);
    expected.RemoveAt(0);
    QCOMPARE(ReadBytes(path), StoredBytes(expected));
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(InflectedNameWindowsTest)
#include "inflected_name_windows_test.moc"
