// What every list dictionary window shares, window by window: caption, columns and labels, and
// the buttons that remove, clear, load and create, with the rule by which each window hands its
// working copy back (windows 118, 119, 145, 150, 151, 152, 156, 163, 170 and the universal
// dictionary's window; 105 and 111 have their own tests).

#include <memory>
#include <vector>

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "frontend/dictionary_files.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

// One window under test; every test picks a case by its position in Cases() and reads only the
// fields it needs, and an empty count_title or create_title means the window has no such feature.
struct WindowCase {
    const char* tag;
    DictSlot slot;
    const char* extension;
    QString caption;
    QStringList headers;
    std::vector<int> widths;  // of the columns before the last
    // Compared with the alignment of the list's cell at row 0, column 0, whatever that column
    // holds in the case.
    bool number_right_aligned;
    QString count_title;        // empty: no count
    QStringList controls;       // object names the window has among kControlNames
    std::vector<TextRow> rows;  // the dictionary's two records, as text rows
    // Tests compare the list with this, not with the record count, because shown rows and records
    // can differ: the combinations case shows its two records as five rows.
    int list_rows;              // rows the list shows for them
    // Compared with the first open request the prompts record; the date formats case expects an
    // empty title.
    std::string_view open_title;
    std::string_view filter;
    std::string_view create_title;  // empty: no "Создать"
};

// Every name the caption test probes; for each one, finding a child widget of that name must agree
// with the case's controls, so an extra control fails as surely as a missing one.
const char* const kControlNames[] = {"pathLabel",   "countLabel", "moreButton",  "removeButton",
                                     "clearButton", "loadButton", "createButton"};

// The controls shared by most windows: every name of kControlNames except moreButton.
const QStringList kListControls{"pathLabel",   "countLabel", "removeButton",
                                "clearButton", "loadButton", "createButton"};

// Copies each field into the row in order and keeps empty fields, such as the trailing "" of the
// first combinations row, as fields of their own.
TextRow Row(std::initializer_list<std::string_view> fields) {
    TextRow row;
    for (std::string_view field : fields) {
        row.emplace_back(field);
    }
    return row;
}

// Two single-field records, for the windows whose dictionary is a plain list of words.
std::vector<TextRow> TwoWords() {
    return {Row({"ПРИКАЗ"_cp}), Row({"ПИСЬМО"_cp})};
}

// Built once on the first call, so the data functions and the test bodies index one and the same
// vector; a data row carries only the position in it.
const std::vector<WindowCase>& Cases() {
    static const std::vector<WindowCase> cases = {
        {"118 combinations",
         kCombinationsSlot,
         "dcc",
         QStringLiteral("Словарь комбинаций видов документов"),
         {QStringLiteral("Вид документа в тексте"), QStringLiteral("Извлекаемый вид документа")},
         {},
         false,
         {},
         {"pathLabel", "removeButton", "clearButton", "loadButton", "createButton"},
         {Row({"Б ФРАЗА"_cp, "ВИД"_cp, "ИЗВЛЕКАЕМЫЙ"_cp, "ВИД ДВА"_cp, ""}),
          Row({"А ФРАЗА"_cp, "ВИД"_cp, "ВИД"_cp})},
         5,
         "Открыть словарь комбинаций видов документов"_cp,
         "Словарь комбинаций видов документов (*.dcc)|*.dcc||"_cp,
         "Создать словарь комбинаций видов документов"_cp},
        {"119 date formats",
         kDateFormatsSlot,
         "ddt",
         QStringLiteral("Словарь форматов дат"),
         {"#", QStringLiteral("Формат даты")},
         {50},
         true,
         {},
         {"removeButton", "loadButton"},
         {Row({"DD.MM.YYYY", "1"}), Row({"DD.MM.YY", "0"})},
         2,
         "",
         "Словарь форматов дат (*.ddt)|*.ddt||"_cp,
         ""},
        {"145 phrases",
         kPhrasesSlot,
         "dfr",
         QStringLiteral("Словарь фраз для проверки в скобках"),
         {"#", QStringLiteral("Фраза"), QStringLiteral("Форматы даты"),
          QStringLiteral("Форматы года")},
         {40, 200, 200},
         true,
         QStringLiteral("Количество слов:"),
         {"pathLabel", "countLabel", "moreButton", "removeButton", "clearButton", "loadButton",
          "createButton"},
         {Row({"В РЕДАКЦИИ"_cp, "5", "DD.MM.YYYY"}), Row({"ОТ"_cp, "0"})},
         2,
         "Открыть словарь"_cp,
         "Словарь фраз (*.dfr)|*.dfr||"_cp,
         "Создать словарь фраз"_cp},
        {"150 unchecked kinds",
         kUncheckedKindsSlot,
         "ded",
         QStringLiteral("Словарь непроверяемых видов документов"),
         {QStringLiteral("Виды документов")},
         {},
         false,
         QStringLiteral("Количество слов:"),
         kListControls,
         TwoWords(),
         2,
         "Открыть словарь непроверяемых видов документов"_cp,
         "Словарь непроверяемых видов документов (*.ded)|*.ded||"_cp,
         "Создать словарь непроверяемых видов документов"_cp},
        {"151 unchecked bodies",
         kUncheckedBodiesSlot,
         "deo",
         QStringLiteral("Словарь непроверяемых принявших органов"),
         {QStringLiteral("Принявшие органы")},
         {},
         false,
         QStringLiteral("Количество слов:"),
         kListControls,
         TwoWords(),
         2,
         "Открыть словарь непроверяемых принявших органов"_cp,
         "Словарь непроверяемых принявших органов (*.deo)|*.deo||"_cp,
         "Создать словарь непроверяемых принявших органов"_cp},
        {"152 correct records",
         kCorrectRecordsSlot,
         "dcn",
         QStringLiteral("Словарь правильных записей"),
         {"#", QStringLiteral("Номер в базе"), QStringLiteral("Ошибка")},
         {40, 90},
         true,
         QStringLiteral("Количество слов:"),
         kListControls,
         {Row({"12345", "1", "ПРИКАЗ"_cp, "14.02.2002"}), Row({"777", "6", "98", "14.02.2002"})},
         2,
         "Открыть словарь правильных номеров записей"_cp,
         "Словарь правильных номеров записей (*.dcn)|*.dcn||"_cp,
         "Создать словарь правильных номеров записей"_cp},
        {"156 non-displayed errors",
         kHiddenErrorsSlot,
         "dns",
         QStringLiteral("Словарь неотображаемых ошибок"),
         {"#", QStringLiteral("Неотображаемые ошибки")},
         {40},
         true,
         QStringLiteral("Количество слов:"),
         kListControls,
         TwoWords(),
         2,
         "Открыть словарь неотображаемых ошибок"_cp,
         "Словарь неотображаемых ошибок (*.dns)|*.dns||"_cp,
         "Создать словарь неотображаемых ошибок"_cp},
        {"163 accepting words",
         kAcceptingWordsSlot,
         "daw",
         QStringLiteral("Словарь \"принимающих\" слов"),
         {"#", QStringLiteral("\"принимающие\" слова")},
         {40},
         true,
         QStringLiteral("Количество слов:"),
         kListControls,
         TwoWords(),
         2,
         "Открыть словарь \"принимающих\" слов"_cp,
         "Словарь \"принимающих\" слов (*.daw)|*.daw||"_cp,
         "Создать словарь \"принимающих\" слов"_cp},
        {"170 ignored brackets",
         kIgnoredBracketsSlot,
         "dib",
         QStringLiteral("Словарь игнорируемых скобок"),
         {"#", QStringLiteral("Фраза")},
         {50},
         false,
         QStringLiteral("Количество фраз:"),
         kListControls,
         TwoWords(),
         2,
         "Открыть словарь"_cp,
         "Словарь игнорируемых скобок (*.dib)|*.dib||"_cp,
         "Создать словарь"_cp},
        {"universal dictionary",
         kCaseFormsSlot,
         "udc",
         QStringLiteral("Универсальный словарь"),
         {"#", QStringLiteral("Именительный падеж"), QStringLiteral("Родительный падеж"),
          QStringLiteral("Дательный падеж"), QStringLiteral("Винительный падеж"),
          QStringLiteral("Творительный падеж"), QStringLiteral("Предложный падеж")},
         {40, 150, 150, 150, 150, 150},
         true,
         QStringLiteral("Количество слов:"),
         kListControls,
         {Row({"СУД"_cp, "СУДА"_cp, "", "", "СУДОМ"_cp, ""}), Row({"ЗАКОН"_cp})},
         2,
         "Открыть универсальный словарь"_cp,
         "Универсальный словарь (*.udc)|*.udc||"_cp,
         "Создать универсальный словарь"_cp},
    };
    return cases;
}

// The bytes a save of `dict` is expected to leave on disk; tests compare files with these after a
// window writes.
std::string DictBytes(Dictionary& dict) {
    DictionaryArchive archive;
    dict.Serialize(archive);
    return archive.Bytes();
}

// Picks the dictionary kind by the case's extension, fills a fresh dictionary from the text rows
// and writes its serialised bytes to `name` plus that extension in the temporary folder; used for
// the current file and for the one a test loads.
std::string FileOf(const WindowCase& c, const std::vector<TextRow>& rows, const TempDir& dir,
                   std::string_view name) {
    std::unique_ptr<Dictionary> dict = DictionaryKindForFile(c.extension)->make();
    dict->FromTextRows(rows);
    const std::string path = dir.File(std::string(name) + "." + c.extension);
    WriteBytes(path, DictBytes(*dict));
    return path;
}

// Loads the case's two records into the document's dictionary; the file then holds kUntouched.
std::string Install(DocFixture& f, const WindowCase& c) {
    const std::string path = FileOf(c, c.rows, f.dir, "current");
    Dictionary& dict = f.doc.DictAt(c.slot);
    dict.SetPath(path);
    // Loads through the same routine the program uses; qFatal stops the test run, as no check that
    // follows would mean anything without the records.
    if (!LoadOrWarn(dict, f.prompts)) {
        qFatal("cannot load %s", path.c_str());
    }
    // Overwriting only after the load leaves the records in memory while the file holds
    // kUntouched, so any later change of the file shows that the window saved.
    WriteBytes(path, kUntouched);
    return path;
}

// One data row per case, tagged with the case's tag and holding its index.
void AddCaseRows() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        QTest::newRow(Cases()[i].tag) << static_cast<int>(i);
    }
}

// The ignored brackets take their copy back on any close after a change and never save.
bool SavesOnOk(DictSlot slot) {
    return slot != kIgnoredBracketsSlot;
}

}  // namespace

// Each slot with a _data partner runs once for every row its data function adds.
class DictionaryWindowsCommonTest : public QObject {
    Q_OBJECT
private slots:
    void showsCaptionColumnsAndLabels_data() { AddCaseRows(); }
    void showsCaptionColumnsAndLabels();
    void removeTakesEffectByTheWindowsRule_data();
    void removeTakesEffectByTheWindowsRule();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void loadsAnotherFile_data() { AddCaseRows(); }
    void loadsAnotherFile();
    void createsNewFile_data();
    void createsNewFile();
};

void DictionaryWindowsCommonTest::showsCaptionColumnsAndLabels() {
    QFETCH(int, index);
    const WindowCase& c = Cases()[static_cast<std::size_t>(index)];
    DocFixture f;
    const std::string path = Install(f, c);
    // The handler is registered before EditDictionary opens the modal window; it runs while the
    // window is up, and only its closing click lets EditDictionary return.
    OnModal("dictionaryWindow", [&](QDialog* window) {
        QCOMPARE(window->windowTitle(), c.caption);
        auto* list = Find<QTableView>(window, "list");
        QCOMPARE(Headers(list), c.headers);
        for (std::size_t column = 0; column < c.widths.size(); ++column) {
            const int width = list->horizontalHeader()->sectionSize(static_cast<int>(column));
            // A "#" column gets a lower bound instead of an exact width. For the phrases case,
            // widths {40, 200, 200}: column 0 must be at least 40 and at least the width of
            // "999999" plus 8, while columns 1 and 2 must be exactly 200.
            if (c.headers[static_cast<int>(column)] == QStringLiteral("#")) {
                // At least the described width, and six-digit row numbers are not cut.
                QVERIFY(width >= c.widths[column]);
                QVERIFY2(
                    width >= list->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 8,
                    qPrintable(QString::number(width)));
            } else {
                QCOMPARE(width, c.widths[column]);
            }
        }
        const auto alignment =
            list->model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(bool(alignment & Qt::AlignRight), c.number_right_aligned);
        QCOMPARE(list->model()->rowCount(), c.list_rows);
        // Presence is tested both ways, so the case's controls list must be exact.
        for (const char* name : kControlNames) {
            QVERIFY2((window->findChild<QWidget*>(name) != nullptr) == c.controls.contains(name),
                     name);
        }
        if (c.controls.contains("pathLabel")) {
            QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(path));
        }
        // Two records were installed, so the count reads 2; the title is searched among all
        // labels, so the test does not depend on which label shows it.
        if (!c.count_title.isEmpty()) {
            QCOMPARE(Find<QLabel>(window, "countLabel")->text(), QStringLiteral("2"));
            bool titled = false;
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                titled = titled || label->text() == c.count_title;
            }
            QVERIFY(titled);
        }
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, c.slot, nullptr);
    // Cancel after only looking must leave the file as kUntouched and raise no prompt.
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    QVERIFY(f.prompts.messages.empty());
}

// The three ways the removal test ends a window: OK without an edit, removal then OK, removal then
// Cancel.
enum class Close { kOkUnchanged, kOk, kCancel };
// Lets QTest carry Close values in a data column.
Q_DECLARE_METATYPE(Close)

void DictionaryWindowsCommonTest::removeTakesEffectByTheWindowsRule_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Close>("close");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        const char* tag = Cases()[i].tag;
        const int index = static_cast<int>(i);
        // Three rows for every case, one per way of closing.
        QTest::addRow("%s, OK without change", tag) << index << Close::kOkUnchanged;
        QTest::addRow("%s, remove and OK", tag) << index << Close::kOk;
        QTest::addRow("%s, remove and cancel", tag) << index << Close::kCancel;
    }
}

void DictionaryWindowsCommonTest::removeTakesEffectByTheWindowsRule() {
    QFETCH(int, index);
    QFETCH(Close, close);
    const WindowCase& c = Cases()[static_cast<std::size_t>(index)];
    DocFixture f;
    const std::string path = Install(f, c);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        // The window is changed only in the OK and Cancel rows; the unchanged row checks that OK
        // alone hands nothing back.
        if (close != Close::kOkUnchanged) {
            // The first row: a record, or the phrase row of a whole combination.
            ClickRow(list, 0);
            QVERIFY(IsEnabled(window, "removeButton"));
            Click(window, "removeButton");
            // Only "fewer" is checked, which also holds where one record spans several shown rows.
            QVERIFY(list->model()->rowCount() < c.list_rows);
            // After the removal the button must be off again until a row is chosen.
            QVERIFY(!IsEnabled(window, "removeButton"));
        }
        Click(window, close == Close::kCancel ? "cancelButton" : "okButton");
    });
    ui::EditDictionary(f.doc, c.slot, nullptr);
    Dictionary& dict = f.doc.DictAt(c.slot);
    // Worked cases: OK without change keeps 2 records everywhere; remove and OK leaves 1; remove
    // and Cancel leaves 2 for the non-displayed errors but 1 for the ignored brackets, which take
    // their copy back on any close.
    const bool taken_back =
        close == Close::kOk || (close == Close::kCancel && c.slot == kIgnoredBracketsSlot);
    QCOMPARE(dict.GetCount(), taken_back ? 1 : 2);
    // Only OK after a change writes, and never for the ignored brackets, whose file stays
    // kUntouched even then.
    const bool written = close == Close::kOk && SavesOnOk(c.slot);
    QCOMPARE(ReadBytes(path), written ? DictBytes(dict) : std::string(kUntouched));
    QVERIFY(f.prompts.messages.empty());
}

void DictionaryWindowsCommonTest::clearAsksFirst_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("yes");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        // Only windows with a clear button take part; the date formats case, with controls
        // {"removeButton", "loadButton"}, has no rows here.
        if (Cases()[i].controls.contains("clearButton")) {
            QTest::addRow("%s, yes", Cases()[i].tag) << static_cast<int>(i) << true;
            QTest::addRow("%s, no", Cases()[i].tag) << static_cast<int>(i) << false;
        }
    }
}

void DictionaryWindowsCommonTest::clearAsksFirst() {
    QFETCH(int, index);
    QFETCH(bool, yes);
    const WindowCase& c = Cases()[static_cast<std::size_t>(index)];
    DocFixture f;
    const std::string path = Install(f, c);
    // Queued before the window opens; the recording prompts give it to the confirmation the clear
    // button asks.
    f.prompts.answers.push_back(yes ? Answer::kYes : Answer::kNo);
    OnModal("dictionaryWindow", [&](QDialog* window) {
        Click(window, "clearButton");
        QCOMPARE(Find<QTableView>(window, "list")->model()->rowCount(), yes ? 0 : c.list_rows);
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, c.slot, nullptr);
    // Exactly one prompt, with the same text whether the answer was yes or no.
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{std::string("Очистить словарь?"_cp)});
    QCOMPARE(f.doc.DictAt(c.slot).GetCount(), yes ? 0 : 2);
    const bool written = yes && SavesOnOk(c.slot);
    // After a confirmed clear and OK the test expects the file to hold four zero bytes; on "no",
    // or for the ignored brackets, it keeps kUntouched.
    QCOMPARE(ReadBytes(path), written ? std::string(4, '\0') : std::string(kUntouched));
}

void DictionaryWindowsCommonTest::loadsAnotherFile() {
    QFETCH(int, index);
    const WindowCase& c = Cases()[static_cast<std::size_t>(index)];
    DocFixture f;
    const std::string path = Install(f, c);
    // The other file holds the first record only.
    const std::string other = FileOf(c, {c.rows.front()}, f.dir, "other");
    const std::string other_bytes = ReadBytes(other);
    // One answer per open dialog, in order: a path to a file that does not exist, a cancel, then
    // the real file.
    f.prompts.files = {f.dir.File("missing"), std::nullopt, other};
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        Click(window, "loadButton");  // cannot be read: nothing changes
        Click(window, "loadButton");  // cancelled
        QCOMPARE(list->model()->rowCount(), c.list_rows);
        Click(window, "loadButton");
        // The other file holds one record, so the list must shrink but not empty.
        QVERIFY(list->model()->rowCount() > 0);
        QVERIFY(list->model()->rowCount() < c.list_rows);
        if (c.controls.contains("pathLabel")) {
            QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(other));
        }
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, c.slot, nullptr);
    // Each click asks for a file, so three requests; only the first one's title, filter and
    // extension are compared.
    QCOMPARE(f.prompts.open_requests.size(), std::size_t{3});
    QCOMPARE(f.prompts.open_requests[0].title, std::string(c.open_title));
    QCOMPARE(f.prompts.open_requests[0].filter, std::string(c.filter));
    QCOMPARE(f.prompts.open_requests[0].default_extension, std::string(c.extension));
    // The unreadable file is reported first, under the read error heading.
    QCOMPARE(f.prompts.Heads().front(), std::string("Ошибка чтения словаря!"_cp));
    Dictionary& dict = f.doc.DictAt(c.slot);
    QCOMPARE(dict.GetPath(), other);
    QCOMPARE(dict.GetCount(), 1);
    // The original file stays kUntouched because the dictionary now points at the other one.
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    // Saved under its new path (the ignored brackets only at exit, so unchanged there).
    QCOMPARE(ReadBytes(other), SavesOnOk(c.slot) ? DictBytes(dict) : other_bytes);
}

// Only windows that offer "Создать"; the date formats case has an empty create_title and is left
// out.
void DictionaryWindowsCommonTest::createsNewFile_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        if (!Cases()[i].create_title.empty()) {
            QTest::newRow(Cases()[i].tag) << static_cast<int>(i);
        }
    }
}

void DictionaryWindowsCommonTest::createsNewFile() {
    QFETCH(int, index);
    const WindowCase& c = Cases()[static_cast<std::size_t>(index)];
    DocFixture f;
    const std::string path = Install(f, c);
    const std::string created = f.dir.File(std::string("new.") + c.extension);
    // The first create is cancelled; the second names a new file in the temporary folder.
    f.prompts.files = {std::nullopt, created};
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* list = Find<QTableView>(window, "list");
        Click(window, "createButton");  // cancelled
        QCOMPARE(list->model()->rowCount(), c.list_rows);
        Click(window, "createButton");
        // A created dictionary starts empty and the path label follows the new file at once.
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(Find<QLabel>(window, "pathLabel")->text(), QString::fromStdString(created));
        Click(window, "okButton");
    });
    ui::EditDictionary(f.doc, c.slot, nullptr);
    // Both clicks asked for a file; the second request, the accepted one, is checked field by
    // field.
    QCOMPARE(f.prompts.save_requests.size(), std::size_t{2});
    const FileDialogRequest& request = f.prompts.save_requests[1];
    QCOMPARE(request.title, std::string(c.create_title));
    QCOMPARE(request.filter, std::string(c.filter));
    QCOMPARE(request.default_extension, std::string(c.extension));
    QCOMPARE(request.default_name, std::string("untitled"));
    QCOMPARE(f.doc.DictAt(c.slot).GetPath(), created);
    QCOMPARE(f.doc.DictAt(c.slot).GetCount(), 0);
    QCOMPARE(ReadBytes(path), std::string(kUntouched));
    // After OK the new file holds the four zero bytes of an empty dictionary; for the ignored
    // brackets nothing is saved, and the test expects an empty read.
    QCOMPARE(ReadBytes(created), SavesOnOk(c.slot) ? std::string(4, '\0') : std::string());
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(DictionaryWindowsCommonTest)
#include "dict_windows_common_test.moc"
