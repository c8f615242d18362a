// The clipboard list (window 115) in copy and paste mode, from the fields of a dictionary window.

#include "ui/dicts/clipboard_list.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "dict/word_lists.h"
#include "ui/dict_test_fixture.h"
#include "ui/dicts/edit_dictionary.h"

using namespace lorvane;
using namespace lorvane::testing;

namespace {

ui::ClipboardList& List() {
    return ui::TheClipboardList();
}

QString SlotText(int slot) {
    return Q(List().Slot(slot));
}

void ClearSlots() {
    // Clears every slot, the system slot 0 and the detail slot 1 included, so each test starts
    // from the same rows.
    for (int slot = 0; slot < ui::ClipboardList::kSlotCount; ++slot) {
        List().SetSlot(slot, "");
    }
}

// Ctrl+C and Ctrl+V on a field are what open the list, in copy and in paste mode.
void PressCopy(QWidget* field) {
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
}
void PressPaste(QWidget* field) {
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QTableWidget* Slots(QDialog* window) {
    return Find<QTableWidget>(window, "slotList");
}

// Runs `script` inside the accepting-words window, whose field takes part in the list.
void InWordsWindow(const std::function<void(QDialog*, QLineEdit*)>& script) {
    DocFixture f;
    AcceptingWordList words;
    f.Install(f.doc.AcceptingWords(), words, "default.daw");
    // Registered before EditDictionary because that call returns only after the window closes; the
    // script runs while it is open and Cancel then closes it.
    OnModal("dictionaryWindow", [&](QDialog* window) {
        script(window, Find<QLineEdit>(window, "entryEdit"));
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kAcceptingWordsSlot, nullptr);
}

}  // namespace

class ClipboardListTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so row 0 starts as the placeholder and slot 2 as the first free slot.
    void init() {
        ClearSlots();
        QGuiApplication::clipboard()->clear();
    }
    void opensAtItsLastPlace();
    void copyStoresNormalisedTextInChosenSlot();
    void copyToSystemSlotPutsFieldTextOnClipboard();
    void blankSelectionOpensNoWindow();
    void pasteReplacesFieldWithChosenSlot();
    void pasteFromSystemClipboardAndIntoDropDown();
    void systemSlotFollowsClipboardWhileOpen();
};

void ClipboardListTest::opensAtItsLastPlace() {
    // An empty saved geometry makes the first opening use 100,100 400x200; the place set inside it
    // is where the second opening appears. Escape chooses nothing, so slot 2 stays empty.
    List().SetWindowGeometry({});
    InWordsWindow([](QDialog*, QLineEdit* field) {
        field->setText(QStringLiteral("текст"));
        field->selectAll();
        OnModal("clipboardListWindow", [](QDialog* list) {
            QCOMPARE(list->windowTitle(), QStringLiteral("Буфер обмена"));
            QCOMPARE(list->geometry(), QRect(100, 100, 400, 200));
            list->setGeometry(150, 120, 300, 150);
            QTest::keyClick(Slots(list), Qt::Key_Escape);
        });
        PressCopy(field);
        OnModal("clipboardListWindow", [](QDialog* list) {
            QCOMPARE(list->geometry(), QRect(150, 120, 300, 150));
            QTest::keyClick(Slots(list), Qt::Key_Escape);
        });
        field->selectAll();
        PressCopy(field);
    });
    QVERIFY(SlotText(2).isEmpty());
}

void ClipboardListTest::copyStoresNormalisedTextInChosenSlot() {
    List().SetSlot(ui::ClipboardList::kDetailSlot, "ПРИКАЗ"_cp);
    // Row 0 shows this clipboard text with the line break turned into a space and upper-cased: "ИЗ
    // БУФЕРА".
    QGuiApplication::clipboard()->setText(QStringLiteral("из\r\nбуфера"));
    InWordsWindow([](QDialog*, QLineEdit* field) {
        QCOMPARE(field->contextMenuPolicy(), Qt::PreventContextMenu);
        field->setText(QStringLiteral("до  первое   слово\tв поле  после"));
        // Start 2, length 23 selects characters 2 to 24, from the two spaces after "до" through
        // "поле"; trimming, collapsing the blank runs and the tab, and upper-casing give "ПЕРВОЕ
        // СЛОВО В ПОЛЕ".
        field->setSelection(2, 23);
        OnModal("clipboardListWindow", [](QDialog* list) {
            QTableWidget* table = Slots(list);
            QCOMPARE(table->rowCount(), 8);
            QCOMPARE(table->item(0, 0)->text(), Q("ИЗ БУФЕРА"_cp));
            QCOMPARE(table->item(1, 0)->text(), Q("ПРИКАЗ"_cp));
            QCOMPARE(table->currentRow(), 2);  // the first free slot
            QTest::keyClick(table, Qt::Key_Return);
        });
        PressCopy(field);
        QCOMPARE(SlotText(2), Q("ПЕРВОЕ СЛОВО В ПОЛЕ"_cp));

        OnModal("clipboardListWindow", [](QDialog* list) {
            QTableWidget* table = Slots(list);
            QCOMPARE(table->item(2, 0)->text(), Q("ПЕРВОЕ СЛОВО В ПОЛЕ"_cp));
            // With slot 2 filled, the first free slot moves to 3.
            QCOMPARE(table->currentRow(), 3);
            // Slot 1 belongs to the detail window: choosing it does nothing.
            QTest::keyClick(table, Qt::Key_Left);
            QTest::keyClick(table, Qt::Key_Left);
            QCOMPARE(table->currentRow(), 1);
            QTest::keyClick(table, Qt::Key_Return);
            QVERIFY(list->isVisible());
            // From row 1: Right to 2, Down to 3, Right to 4, so each of these keys moves one row
            // here.
            QTest::keyClick(table, Qt::Key_Right);
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Right);
            QCOMPARE(table->currentRow(), 4);
            QTest::keyClick(table, Qt::Key_Return);
        });
        field->selectAll();
        PressCopy(field);
    });
    // Slot 3 was passed over; slot 4 holds the whole field normalised, since the selection covered
    // all of it.
    QCOMPARE(SlotText(1), Q("ПРИКАЗ"_cp));
    QCOMPARE(SlotText(3), QString());
    QCOMPARE(SlotText(4), Q("ДО ПЕРВОЕ СЛОВО В ПОЛЕ ПОСЛЕ"_cp));
}

void ClipboardListTest::copyToSystemSlotPutsFieldTextOnClipboard() {
    InWordsWindow([](QDialog*, QLineEdit* field) {
        field->setText(QStringLiteral("Mixed  Case"));
        field->selectAll();
        OnModal("clipboardListWindow", [](QDialog* list) {
            QTableWidget* table = Slots(list);
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("<Буфер обмена Windows>"));
            // Row 0 shows the placeholder because init emptied the clipboard; a double-click
            // chooses a row.
            DoubleClickRow(table, 0);
        });
        PressCopy(field);
    });
    // The system clipboard gets the text as the field holds it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Mixed  Case"));
    // The slot keeps the normalised form while the clipboard keeps the raw one, and choosing slot
    // 0 fills no free slot.
    QCOMPARE(SlotText(0), QStringLiteral("MIXED CASE"));
    QVERIFY(SlotText(2).isEmpty());
}

void ClipboardListTest::blankSelectionOpensNoWindow() {
    InWordsWindow([](QDialog* window, QLineEdit* field) {
        field->setText(QStringLiteral("слово  \t  слово"));
        field->deselect();
        PressCopy(field);
        // Characters 5 to 9 are two spaces, a tab and two spaces; like no selection at all, this
        // opens no list, so the dictionary window stays the active modal one.
        field->setSelection(5, 5);  // blanks only
        PressCopy(field);
        QCOMPARE(QApplication::activeModalWidget(), window);
    });
    QVERIFY(SlotText(2).isEmpty());
}

void ClipboardListTest::pasteReplacesFieldWithChosenSlot() {
    List().SetSlot(ui::ClipboardList::kDetailSlot, "пункт детали"_cp);
    List().SetSlot(4, "четвёртый"_cp);
    InWordsWindow([](QDialog*, QLineEdit* field) {
        field->setText(QStringLiteral("старый текст"));
        OnModal("clipboardListWindow", [](QDialog* list) {
            QTableWidget* table = Slots(list);
            // No text on the system clipboard: the detail window's item comes first.
            QCOMPARE(table->currentRow(), 1);
            QTest::keyClick(table, Qt::Key_Up);
            QTest::keyClick(table, Qt::Key_Return);  // the placeholder is not pasted
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Return);  // an empty slot neither
            QVERIFY(list->isVisible());
            // Escape closes the list without pasting, so the field keeps its text.
            QTest::keyClick(table, Qt::Key_Escape);
        });
        PressPaste(field);
        QCOMPARE(field->text(), QStringLiteral("старый текст"));

        // A double-click on slot 4 replaces the whole unselected field with the slot's text,
        // upper-cased although it was stored in lower case.
        OnModal("clipboardListWindow", [](QDialog* list) { DoubleClickRow(Slots(list), 4); });
        PressPaste(field);
        QCOMPARE(field->text(), Q("ЧЕТВЁРТЫЙ"_cp));
    });
}

void ClipboardListTest::pasteFromSystemClipboardAndIntoDropDown() {
    QGuiApplication::clipboard()->setText(QStringLiteral("из буфера"));
    // The unchecked-kinds window has a drop-down, entryCombo, where the words window has a line
    // edit.
    DocFixture f;
    UncheckedKindList kinds;
    f.Install(f.doc.UncheckedKinds(), kinds, "default.ded");
    OnModal("dictionaryWindow", [&](QDialog* window) {
        auto* combo = Find<QComboBox>(window, "entryCombo");
        OnModal("clipboardListWindow", [](QDialog* list) {
            // A non-empty clipboard puts the current row on 0 instead of the detail slot.
            QCOMPARE(Slots(list)->currentRow(), 0);
            QTest::keyClick(Slots(list), Qt::Key_Return);
        });
        PressPaste(combo->lineEdit());
        QCOMPARE(combo->currentText(), Q("ИЗ БУФЕРА"_cp));
        // Copying from a drop-down takes its whole text.
        combo->lineEdit()->deselect();
        // Return here stores the copied text in the first free slot, 2.
        OnModal("clipboardListWindow",
                [](QDialog* list) { QTest::keyClick(Slots(list), Qt::Key_Return); });
        PressCopy(combo->lineEdit());
        Click(window, "cancelButton");
    });
    ui::EditDictionary(f.doc, kUncheckedKindsSlot, nullptr);
    QCOMPARE(SlotText(2), Q("ИЗ БУФЕРА"_cp));
}

void ClipboardListTest::systemSlotFollowsClipboardWhileOpen() {
    QGuiApplication::clipboard()->setText(QStringLiteral("раньше"));
    InWordsWindow([](QDialog*, QLineEdit* field) {
        OnModal("clipboardListWindow", [](QDialog* list) {
            QTableWidget* table = Slots(list);
            QCOMPARE(table->item(0, 0)->text(), Q("РАНЬШЕ"_cp));
            QGuiApplication::clipboard()->setText(QStringLiteral("позже"));
            // QTRY_COMPARE retries because row 0 updates through the event loop after the
            // clipboard changes.
            QTRY_COMPARE(table->item(0, 0)->text(), Q("ПОЗЖЕ"_cp));
            QTest::keyClick(table, Qt::Key_Escape);
        });
        PressPaste(field);
        // Escape pasted nothing, so the field stays empty.
        QVERIFY(field->text().isEmpty());
    });
}

// QTEST_MAIN supplies main and runs every private slot; the .moc include is needed since the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ClipboardListTest)
#include "clipboard_list_test.moc"
