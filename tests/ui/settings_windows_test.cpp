/*
 * Drives three settings windows through ui::EditRecognitionOptions, ui::EditDisplayFilter and
 * ui::EditAttributeNames. Each test registers an OnNextModal handler before the Edit call. While
 * the modal window is open, the handler records its title, labels, first states and layout into
 * locals, then clicks boxes or buttons, or types text, and closes the window with OK or Отмена.
 * Once the call returns, the test compares the return value, the edited struct and the recorded
 * values. The helpers find buttons by object name, click check boxes on their indicator, type
 * characters as raw key events, and sort boxes by height, so that box indices in the data rows
 * count from the top.
 */
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "settings/attribute_names.h"
#include "settings/check_options.h"
#include "support/modal_windows.h"
#include "ui/qt_text.h"
#include "ui/results/result_windows.h"

using namespace lorvane;
using lorvane::testing::OnNextModal;

// Registering the metatypes lets the option structs travel as QTest data columns and be compared
// with QCOMPARE.
Q_DECLARE_METATYPE(lorvane::RecognitionOptions)
Q_DECLARE_METATYPE(lorvane::DisplayFilter)
Q_DECLARE_METATYPE(lorvane::AttributeNames)

namespace {

// qFatal ends the whole run when a named button is missing, so no later call ever gets a null
// button.
QPushButton* Button(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    if (button == nullptr) {
        qFatal("no button %s", name);
    }
    return button;
}

void Click(QWidget* window, const char* name) {
    QTest::mouseClick(Button(window, name), Qt::LeftButton);
}

// Key presses carrying the characters; QTest::keyClicks cannot type Cyrillic.
void Type(QWidget* widget, const QString& text) {
    // Each QChar is sent as a press and a release whose event text is that character, with no key
    // code; the line edit inserts the event text.
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// On the box itself: a check box reacts only to clicks on its box and text.
void ClickBox(QCheckBox* box) {
    // The click point is half the box's height in from its top-left corner.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// The check boxes from top to bottom.
QList<QCheckBox*> Boxes(QWidget* window) {
    // findChildren does not follow the layout, so sorting by y makes index 0 the top box;
    // std::sort leaves boxes of equal y in no set order.
    QList<QCheckBox*> boxes = window->findChildren<QCheckBox*>();
    std::sort(boxes.begin(), boxes.end(),
              [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    return boxes;
}

QStringList Texts(const QList<QCheckBox*>& boxes) {
    QStringList texts;
    for (QCheckBox* box : boxes) {
        texts.push_back(box->text());
    }
    return texts;
}

}  // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // toggle lists box indices counted from the top, accept chooses OK or Отмена, and expected is
    // the options after the call.
    void recognitionOptions_data() {
        QTest::addColumn<QList<int>>("toggle");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<RecognitionOptions>("expected");
        // Opened on {0, 5, 0, 0}: any non-zero value shows ticked and is stored back as 1.
        QTest::newRow("tick quoted, OK") << QList<int>{0} << true << RecognitionOptions{1, 1, 0, 0};
        // Unticking box 1 turns its 5 into 0, and ticking boxes 2 and 3 stores 1 in each, which
        // gives {0, 0, 1, 1}.
        QTest::newRow("untick \"от\", tick the last two, OK")
            << QList<int>{1, 2, 3} << true << RecognitionOptions{0, 0, 1, 1};
        // Отмена discards the clicks and leaves the 5 as it was, without turning it into 1.
        QTest::newRow("tick everything, Отмена")
            << QList<int>{0, 2, 3} << false << RecognitionOptions{0, 5, 0, 0};
    }

    void recognitionOptions() {
        QFETCH(QList<int>, toggle);
        QFETCH(bool, accept);
        QFETCH(RecognitionOptions, expected);

        RecognitionOptions options{0, 5, 0, 0};
        QString title;
        QStringList texts;
        QList<bool> shown;
        bool cancel_left_of_ok = false;
        bool ok_default = false;
        // The values are only gathered here; they are compared after EditRecognitionOptions
        // returns.
        OnNextModal([&](QWidget* window) {
            title = window->windowTitle();
            const QList<QCheckBox*> boxes = Boxes(window);
            texts = Texts(boxes);
            for (QCheckBox* box : boxes) {
                shown.push_back(box->isChecked());
            }
            cancel_left_of_ok =
                Button(window, "cancelButton")->x() < Button(window, "okButton")->x();
            ok_default = Button(window, "okButton")->isDefault();
            for (int index : toggle) {
                ClickBox(boxes[index]);
            }
            Click(window, accept ? "okButton" : "cancelButton");
        });

        // The call returns true for OK and false for Отмена, and it changes options only on OK.
        QCOMPARE(ui::EditRecognitionOptions(options, nullptr), accept);
        QCOMPARE(options, expected);
        QCOMPARE(title, QStringLiteral("Параметры проверки"));
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Поиск реквизитов в кавычках"),
                              QStringLiteral("Необходим предлог \"от\" перед датой"),
                              QStringLiteral("Не извлекать виды документов после \"принимающих\" "
                                             "слов"),
                              QStringLiteral("Игнорировать кавычки в тексте документа при поиске "
                                             "комбинаций видов документов")}));
        // Only the second box starts ticked, since 5 is the only non-zero value in {0, 5, 0, 0}.
        QCOMPARE(shown, (QList<bool>{false, true, false, false}));
        QVERIFY(cancel_left_of_ok);
        QVERIFY(ok_default);
    }

    void displayFilter_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<DisplayFilter>("expected");

        // Opened on the filter below: flags 1..1 except combinations and a non-default side.
        DisplayFilter opened;
        // Index 4 is the one 0 and index 6 holds 7. The normalised row below shows that index 6 is
        // ShowUnknownBodyErrors; side 2 must pass through every row unchanged.
        opened.flags = {1, 1, 1, 1, 0, 1, 7, 1};
        opened.side = 2;

        DisplayFilter cleared = opened;
        cleared.flags.fill(0);
        DisplayFilter all = opened;
        all.flags.fill(1);
        DisplayFilter only_dates = cleared;
        // Step "2" ticks the third box from the top, "Проверять дату принятия", which must set
        // ShowDateErrors alone after Очистить.
        only_dates.flags[DisplayFilter::ShowDateErrors] = 1;
        DisplayFilter normalised = opened;
        // With OK and nothing changed, the 7 shown ticked is stored back as 1, while index 4 stays
        // 0.
        normalised.flags[DisplayFilter::ShowUnknownBodyErrors] = 1;

        // A step that parses as a number is a box index; any other step is the object name of a
        // button to click.
        QTest::newRow("Очистить, OK") << QStringList{"clearButton", "okButton"} << true << cleared;
        // Отмена drops the effect of Все, so the filter keeps its opened values, the 7 included.
        QTest::newRow("Все, Отмена") << QStringList{"allButton", "cancelButton"} << false << opened;
        QTest::newRow("Очистить, tick dates, OK")
            << QStringList{"clearButton", "2", "okButton"} << true << only_dates;
        QTest::newRow("Очистить, Все, OK")
            << QStringList{"clearButton", "allButton", "okButton"} << true << all;
        QTest::newRow("OK unchanged stores 1 for any non-zero flag")
            << QStringList{"okButton"} << true << normalised;
    }

    void displayFilter() {
        QFETCH(QStringList, steps);
        QFETCH(bool, accepted);
        QFETCH(DisplayFilter, expected);

        DisplayFilter filter;
        filter.flags = {1, 1, 1, 1, 0, 1, 7, 1};
        filter.side = 2;
        QString title;
        QStringList texts;
        QList<bool> shown;
        bool layout_ok = false;
        OnNextModal([&](QWidget* window) {
            title = window->windowTitle();
            const QList<QCheckBox*> boxes = Boxes(window);
            texts = Texts(boxes);
            for (QCheckBox* box : boxes) {
                shown.push_back(box->isChecked());
            }
            // "Все" and "Очистить" below the boxes, then OK before Отмена below them.
            QPushButton* all = Button(window, "allButton");
            QPushButton* none = Button(window, "clearButton");
            QPushButton* ok = Button(window, "okButton");
            QPushButton* cancel = Button(window, "cancelButton");
            // Все and Очистить sit below the lowest box with Все on the left; OK sits below them,
            // left of Отмена, and is the default button.
            layout_ok = all->y() > boxes.back()->y() && all->x() < none->x() &&
                        ok->y() > all->y() && ok->x() < cancel->x() && ok->isDefault();
            for (const QString& step : steps) {
                bool is_box = false;
                // toInt sets is_box only for numeric steps, so button names never get read as
                // indices.
                const int index = step.toInt(&is_box);
                if (is_box) {
                    ClickBox(boxes[index]);
                } else {
                    // Button object names are ASCII, so their Latin-1 bytes are the name Button
                    // looks up.
                    Click(window, step.toLatin1().constData());
                }
            }
        });

        QCOMPARE(ui::EditDisplayFilter(filter, nullptr), accepted);
        QCOMPARE(filter, expected);
        QCOMPARE(title, QStringLiteral("Параметры проверки"));
        QCOMPARE(texts,
                 (QStringList{
                     QStringLiteral("Проверять вид документа"),
                     QStringLiteral("Проверять принявший орган"),
                     QStringLiteral("Проверять дату принятия"),
                     QStringLiteral("Проверять номер документа"),
                     QStringLiteral("Проверять несответствие со словарём правильных комбинаций"),
                     QStringLiteral("Проверять наличие вида документа из реквизитов словаре"),
                     QStringLiteral("Проверять наличие принявшего органа из реквизитов в словаре"),
                     QStringLiteral("Проверять подозрительные номера документов"),
                 }));
        // Every non-zero flag shows ticked, the 7 included, so only the fifth box is clear.
        QCOMPARE(shown, (QList<bool>{true, true, true, true, false, true, true, true}));
        QVERIFY(layout_ok);
    }

    // Очистить must untick all eight boxes without closing the window; Отмена afterwards leaves
    // the default filter unchanged and makes the call return false.
    void allAndClearKeepTheWindowOpen() {
        DisplayFilter filter;
        QList<bool> after_clear;
        bool visible_after_clear = false;
        OnNextModal([&](QWidget* window) {
            Click(window, "clearButton");
            visible_after_clear = window->isVisible();
            for (QCheckBox* box : Boxes(window)) {
                after_clear.push_back(box->isChecked());
            }
            Click(window, "cancelButton");
        });
        QVERIFY(!ui::EditDisplayFilter(filter, nullptr));
        QVERIFY(visible_after_clear);
        QCOMPARE(after_clear, QList<bool>(8, false));
        QCOMPARE(filter, DisplayFilter{});
    }

    void attributeNames_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<AttributeNames>("expected");

        // The rows start from a default AttributeNames, whose six names are the texts the shown
        // list below expects.
        const AttributeNames defaults;
        AttributeNames trailing = defaults;
        trailing.names[kAttrNumber] = ui::FromQt(QStringLiteral("Номер "));
        AttributeNames empty = defaults;
        empty.names[kAttrTitle].clear();
        AttributeNames duplicate = defaults;
        duplicate.names[kAttrKind] = ui::FromQt(QStringLiteral("Номер"));

        // edit is the index N of the line edit named nameEditN: 4 holds kAttrNumber, 5 holds
        // kAttrTitle and 1 holds kAttrKind. The trailing blank must be stored, not trimmed.
        QTest::newRow("trailing blank kept") << 4 << "Номер " << true << trailing;
        QTest::newRow("empty allowed") << 5 << "" << true << empty;
        // Two attributes may share the name "Номер"; the window accepts it.
        QTest::newRow("duplicate allowed") << 1 << "Номер" << true << duplicate;
        QTest::newRow("Отмена") << 4 << "Что-то" << false << defaults;
    }

    void attributeNames() {
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(AttributeNames, expected);

        AttributeNames names;
        QString title;
        QStringList labels;
        QStringList shown;
        OnNextModal([&](QWidget* window) {
            title = window->windowTitle();
            // A label is collected only when its buddy is this line edit, so the labels come out
            // in edit index order.
            for (int i = 0; i < kAttributeCount; ++i) {
                auto* line = window->findChild<QLineEdit*>(QStringLiteral("nameEdit%1").arg(i));
                shown.push_back(line->text());
                for (QLabel* label : window->findChildren<QLabel*>()) {
                    if (label->buddy() == line) {
                        labels.push_back(label->text());
                    }
                }
            }
            auto* line = window->findChild<QLineEdit*>(QStringLiteral("nameEdit%1").arg(edit));
            // Select all, then Delete, empties the line first, so with an empty typed text the
            // name becomes empty.
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            Type(line, typed);
            Click(window, accept ? "okButton" : "cancelButton");
        });

        // Only OK stores the typed name; Отмена leaves names equal to the defaults.
        QCOMPARE(ui::EditAttributeNames(names, nullptr), accept);
        QCOMPARE(names, expected);
        QCOMPARE(title, QStringLiteral("Названия реквизитов"));
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("Номер в базе"), QStringLiteral("Вид документа"),
                              QStringLiteral("Принявший орган"), QStringLiteral("Дата принятия "),
                              QStringLiteral("Номер"), QStringLiteral("Название документа")}));
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("Номер в базе"), QStringLiteral("Вид документа"),
                              QStringLiteral("Принявший орган"), QStringLiteral("Дата принятия"),
                              QStringLiteral("Номер"), QStringLiteral("Название документа")}));
    }
};

QTEST_MAIN(SettingsWindowsTest)
#include "settings_windows_test.moc"
