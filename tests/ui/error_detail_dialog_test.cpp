/*
 * Tests ErrorDetailDialog and ShowErrorDetail against results built in memory rather than by a
 * check run. MakeSet turns a SetSpec into an attribute snapshot. Fixture fills a workspace with
 * numbered errors. FakeRows stands for the sorted main list and records every row the dialog
 * selects. Tests that use ShowErrorDetail register an OnNextModal callback first; that callback
 * drives the modal dialog from inside its event loop and closes it, and only then does
 * ShowErrorDetail return. Child, Text and Click find widgets by object name and stop the run when
 * one is missing.
 */
#include "ui/detail/error_detail_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/check_workspace.h"
#include "support/modal_windows.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "ui/qt_text.h"
#include "ui/results/error_rows.h"
#include "ui/results/result_windows.h"
#include "ui/widgets/middle_elided_label.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using lorvane::testing::OnNextModal;
using lorvane::testing::OnNextPopup;

namespace {

// Converts dialog text to the std::string form the attribute sets and error entries store.
std::string Cp(const QString& text) {
    return ui::FromQt(text);
}

struct Date {
    int day;
    int month;
    int year;
};

// One list per attribute; an empty list leaves that attribute empty in the set.
struct SetSpec {
    QStringList kinds;
    QStringList bodies;
    QStringList numbers;
    std::vector<Date> dates;
    QStringList title_lines;
};

// Fills a fresh AttributeSet in the order the lists give and returns a snapshot of it. The
// snapshot is what AddError takes and what ToSet turns back into a set.
AttributeSnapshot MakeSet(const SetSpec& wanted) {
    AttributeSet set;
    for (const QString& kind : wanted.kinds) {
        set.AddKind(Cp(kind));
    }
    for (const QString& body : wanted.bodies) {
        set.AddBody(Cp(body));
    }
    for (const QString& number : wanted.numbers) {
        set.AddNumber(Cp(number));
    }
    for (const Date& date : wanted.dates) {
        set.AddDate(date.day, date.month, date.year);
    }
    std::vector<std::string> lines;
    for (const QString& line : wanted.title_lines) {
        lines.push_back(Cp(line));
    }
    set.SetTitleLines(std::move(lines));
    return AttributeSnapshot(set);
}

// The error list as the main window would show it after sorting: row r shows AllErrors[map[r]].
class FakeRows : public ui::ErrorRows {
public:
    explicit FakeRows(std::vector<int> map) : map_(std::move(map)) {}
    int RowCount() const override { return static_cast<int>(map_.size()); }
    // at() throws on a row outside the map, so a bad row from the dialog fails loudly instead of
    // reading past the vector.
    int ErrorIndexAt(int row) const override { return map_.at(static_cast<std::size_t>(row)); }
    // Every SelectRow call is appended, so tests read back() for the row selected last.
    void SelectRow(int row) override { selected.push_back(row); }

    // Rows the dialog asked the main list to select, in call order.
    std::vector<int> selected;

private:
    // map_[r] is the AllErrors index of the error shown on row r.
    std::vector<int> map_;
};

// A document whose last check found `count` extra-kind errors, error i in record 100 + i of
// "export.otk", about the kind "ВИД<i>"; error 4 is an extra date instead.
struct Fixture {
    // dir and prompts are declared before doc, so both are built before the workspace that takes
    // them.
    explicit Fixture(int count) : doc(prompts, CheckWorkspace::Options{dir.Path().string(), true}) {
        for (int i = 0; i < count; ++i) {
            const QString kind = QStringLiteral("ВИД%1").arg(i);
            // Each record has the kind ВИД<i>, the date 05.03.2001 and one title line "Строка";
            // the title side is empty. The number in base is 100 + i, so with an identity map row
            // r shows number 100 + r.
            auto record = MakeSet({{kind}, {}, {}, {{5, 3, 2001}}, {QStringLiteral("Строка")}});
            auto title = MakeSet({});
            // Error 4 is an extra date: its item is empty and its error date is the record's own
            // date. Every other error is an extra kind whose item is the kind text, with a fixed
            // error date.
            if (i == 4) {
                doc.Results().AddError("export.otk", record, title, ExtraDate, 100 + i,
                                       Cp(QStringLiteral("Лишняя дата: 05.03.2001")), "",
                                       record.ToSet().GetDates().front());
            } else {
                doc.Results().AddError("export.otk", record, title, ExtraKind, 100 + i,
                                       Cp(QStringLiteral("Лишний вид документа: ") + kind),
                                       Cp(kind), OleDate::FromDateTime(2024, 1, 2));
            }
        }
    }

    lorvane::testing::TempDir dir;
    lorvane::testing::RecordingPrompts prompts;
    CheckWorkspace doc;
};

// qFatal ends the run on a missing child, so callers never need a null check.
template <class T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

QString Text(QWidget* window, const char* name) {
    return Child<QLabel>(window, name)->text();
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

// The comparison list as "left|right" lines.
QStringList Rows(QWidget* window) {
    // Reads columns 0 and 1 of every row; each row must have both items.
    auto* list = Child<QTableWidget>(window, "comparisonList");
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        rows.push_back(list->item(row, 0)->text() + QLatin1Char('|') + list->item(row, 1)->text());
    }
    return rows;
}

}  // namespace

class ErrorDetailDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Columns: the start row, the button to click, the answer to any question, the expected
    // question (empty when none should be asked), and the row shown afterwards.
    void navigationWrapsOnlyWhenConfirmed_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("shownRow");

        const QString last = QStringLiteral("Вы достигли последней ошибки. Перейти в начало?");
        const QString first = QStringLiteral("Вы достигли первой ошибки. Перейти в конец?");
        // With ten rows the last is 9: "yes" wraps to the other end, "no" stays put, and the
        // middle rows just step without asking.
        QTest::newRow("last, next, yes") << 9 << "nextButton" << true << last << 0;
        QTest::newRow("last, next, no") << 9 << "nextButton" << false << last << 9;
        QTest::newRow("first, previous, yes") << 0 << "previousButton" << true << first << 9;
        QTest::newRow("first, previous, no") << 0 << "previousButton" << false << first << 0;
        QTest::newRow("middle, next") << 5 << "nextButton" << true << QString() << 6;
        QTest::newRow("middle, previous") << 5 << "previousButton" << true << QString() << 4;
    }

    void navigationWrapsOnlyWhenConfirmed() {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(int, shownRow);

        Fixture fixture(10);
        FakeRows rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        ui::ErrorDetailDialog dialog(fixture.doc, rows, start, {});
        QStringList asked;
        // The ask function replaces the message box: it records each question and returns the
        // row's answer without showing a window.
        dialog.SetAskFunction([&](QWidget*, const QString& text) {
            asked.push_back(text);
            return answer;
        });
        dialog.show();
        // The counter is 1-based, "N из 10".
        QCOMPARE(Text(&dialog, "errorNumberText"), QStringLiteral("%1 из 10").arg(start + 1));

        Click(&dialog, button.toLatin1().constData());

        QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(dialog.CurrentRow(), shownRow);
        QCOMPARE(Text(&dialog, "errorNumberText"), QStringLiteral("%1 из 10").arg(shownRow + 1));
        // The identity map makes error r appear on row r, so its number in base is 100 + r.
        QCOMPARE(Text(&dialog, "numberInBaseText"), QString::number(100 + shownRow));
        // The shown row is selected in the main list even when the dialog stays on the same row.
        QCOMPARE(rows.selected.back(), shownRow);
    }

    // No ask function is set, so the dialog's own question box appears. OnNextModal inspects it
    // and answers Yes. The dialog starts on the last of three rows, so Next wraps to "1 из 3".
    void questionIsAYesNoBoxTitledLorvane() {
        Fixture fixture(3);
        FakeRows rows({0, 1, 2});
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 2, {});
        dialog.show();
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        OnNextModal(
            [&](QWidget* window) {
                auto* box = qobject_cast<QMessageBox*>(window);
                QVERIFY(box != nullptr);
                title = box->windowTitle();
                icon = box->icon();
                buttons = box->standardButtons();
                box->button(QMessageBox::Yes)->click();
            },
            &dialog);
        Click(&dialog, "nextButton");
        QCOMPARE(title, QStringLiteral("Lorvane"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Text(&dialog, "errorNumberText"), QStringLiteral("1 из 3"));
    }

    // Each section is a header row on both sides, then the values of the record on the left and of
    // the title on the right, then a blank row. "..." stands for an empty side, and a shorter side
    // leaves its later rows blank.
    void showsTheErrorInSections_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("expected");
        // Error 0: two kinds in the record and none in the title, the same body on both sides, no
        // numbers or dates. Kinds come out upper-case and sorted.
        QTest::newRow("kinds only in the record, no dates anywhere")
            << 0
            << QStringList{
                   "Виды документов|Виды документов",
                   "ПОСТАНОВЛЕНИЕ|...",
                   "ПРИКАЗ|",
                   "|",
                   "Принявший орган|Принявший орган",
                   "МИНФИН РОССИИ|МИНФИН РОССИИ",
                   "|",
                   "Номер документа|Номер документа",
                   "...|...",
                   "|",
                   "Дата принятия|Дата принятия",
                   "...|...",
               };
        // Error 1: the record's numbers "7" and "12-н" come out upper-case as "12-Н" then "7",
        // while the two dates keep the record's order.
        QTest::newRow("numbers and dates on both sides, of different counts")
            << 1
            << QStringList{
                   "Виды документов|Виды документов",
                   "...|ЗАКОН",
                   "|",
                   "Принявший орган|Принявший орган",
                   "...|...",
                   "|",
                   "Номер документа|Номер документа",
                   "12-Н|7",
                   "7|",
                   "|",
                   "Дата принятия|Дата принятия",
                   "05.03.2001|...",
                   "14.02.2002|",
               };
    }

    void showsTheErrorInSections() {
        QFETCH(int, which);
        QFETCH(QStringList, expected);

        lorvane::testing::TempDir dir;
        lorvane::testing::RecordingPrompts prompts;
        // Error 0 comes from first.otk, number 17, an extra kind. Error 1 comes from second.otk,
        // number 18, a missing kind.
        CheckWorkspace doc(prompts, CheckWorkspace::Options{dir.Path().string(), true});
        // Kinds are listed sorted, dates in the order the record gives them.
        doc.Results().AddError(
            "first.otk",
            MakeSet({{QStringLiteral("приказ"), QStringLiteral("постановление")},
                     {QStringLiteral("Минфин России")},
                     {},
                     {},
                     {QStringLiteral("ПРИКАЗ МИНФИНА"), QStringLiteral("второй строкой")}}),
            MakeSet({{}, {QStringLiteral("Минфин России")}, {}, {}, {}}), ExtraKind, 17,
            Cp(QStringLiteral("Лишний вид документа: ПРИКАЗ")), Cp(QStringLiteral("ПРИКАЗ")),
            OleDate::FromDateTime(2024, 1, 2));
        doc.Results().AddError(
            "second.otk",
            MakeSet({{},
                     {},
                     {QStringLiteral("7"), QStringLiteral("12-н")},
                     {{5, 3, 2001}, {14, 2, 2002}},
                     {QStringLiteral("Закон")}}),
            MakeSet({{QStringLiteral("закон")}, {}, {QStringLiteral("7")}, {}, {}}), MissingKind,
            18, Cp(QStringLiteral("Недостающий вид документа: ЗАКОН")), Cp(QStringLiteral("ЗАКОН")),
            OleDate::FromDateTime(2024, 1, 2));

        FakeRows rows({0, 1});
        ui::ErrorDetailDialog dialog(doc, rows, which, {});
        dialog.show();

        QCOMPARE(Rows(&dialog), expected);
        // Expected label texts are taken from the stored entry, so they follow whichever error the
        // row shows.
        const ErrorEntry& error = doc.Results().AllErrors()[static_cast<std::size_t>(which)];
        QCOMPARE(Text(&dialog, "numberInBaseText"), QString::number(error.NumberInBase));
        QCOMPARE(Text(&dialog, "reasonText"), ui::ToQt(error.Message));
        QCOMPARE(Child<ui::MiddleElidedLabel>(&dialog, "fileNameText")->text(),
                 ui::ToQt(error.FileName));
        QString title;
        const AttributeSet record = error.RecordAttributes.ToSet();
        // The title box is expected to show each record title line followed by a newline.
        for (const std::string& line : record.GetTitleLines()) {
            title += ui::ToQt(line) + QLatin1Char('\n');
        }
        QCOMPARE(Child<QPlainTextEdit>(&dialog, "titleText")->toPlainText(), title);
    }

    // Slot 1 of the clipboard list holds the item of the error on screen from the moment the
    // window opens, and follows every step.
    void clipboardSlotFollowsTheShownError() {
        // Rows {2, 0, 1}: start row 1 shows error 0, and Next moves to row 2, which shows error 1.
        // Each step sends exactly one item to slot 1: one on open and one after Next, two in all.
        Fixture fixture(3);
        FakeRows rows({2, 0, 1});
        std::vector<std::pair<int, QString>> sent;
        // The sink is global to the detail windows, so it is reset after the run to keep it out of
        // later tests.
        ui::SetDetailClipboardSink(
            [&](int slot, const QString& text) { sent.emplace_back(slot, text); });
        auto item = [&](int error) {
            return std::make_pair(ui::kClipboardErrorItemSlot, QStringLiteral("ВИД%1").arg(error));
        };
        OnNextModal([&](QWidget* dialog) {
            QVERIFY(!sent.empty());
            QCOMPARE(sent.back(), item(0));
            Click(dialog, "nextButton");
            QCOMPARE(sent.back(), item(1));
            Click(dialog, "cancelButton");
        });
        ui::ShowErrorDetail(fixture.doc, rows, 1, {}, nullptr);
        ui::SetDetailClipboardSink({});
        QCOMPARE(sent.size(), std::size_t{2});
    }

    // Tab walks the controls; the comparison list is one stop among them, not a trap.
    void tabLeavesTheComparisonList() {
        Fixture fixture(2);
        FakeRows rows({0, 1});
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 0, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* list = Child<QTableWidget>(&dialog, "comparisonList");
        list->setFocus();
        // A current cell is set, so Tab is tested while the table could use it to move between
        // cells. It must still leave the list for OK, and Backtab must come back.
        list->setCurrentCell(1, 0);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(&dialog, "okButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(list->hasFocus());
    }

    // Rows 3 and 7 of a list sorted so that row r shows error 9 - r.
    void okAddsTheMarkedErrorsInMarkingOrder_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Отмена") << false;
    }

    // Start on row 0, and seven Next clicks reach row 7, error 2, which is marked. Four Previous
    // clicks reach row 3, "4 из 10", error 6, which is marked; the second click there adds
    // nothing. One Next reaches row 4, which is still markable. Three more reach row 7 again,
    // where the button is disabled. OK stores error 2 then error 6; Cancel stores nothing.
    void okAddsTheMarkedErrorsInMarkingOrder() {
        QFETCH(bool, accept);
        Fixture fixture(10);
        FakeRows rows({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        bool revisited_disabled = false;
        OnNextModal([&](QWidget* dialog) {
            for (int i = 0; i < 7; ++i) {
                Click(dialog, "nextButton");
            }
            Click(dialog, "correctButton");
            for (int i = 0; i < 4; ++i) {
                Click(dialog, "previousButton");
            }
            QCOMPARE(Text(dialog, "errorNumberText"), QStringLiteral("4 из 10"));
            Click(dialog, "correctButton");
            Click(dialog, "correctButton");
            Click(dialog, "nextButton");
            QVERIFY(Child<QPushButton>(dialog, "correctButton")->isEnabled());
            for (int i = 0; i < 3; ++i) {
                Click(dialog, "nextButton");
            }
            revisited_disabled = !Child<QPushButton>(dialog, "correctButton")->isEnabled();
            Click(dialog, accept ? "okButton" : "cancelButton");
        });

        // ShowErrorDetail returns true for OK and false for Cancel.
        QCOMPARE(ui::ShowErrorDetail(fixture.doc, rows, 0, {}, nullptr), accept);

        QVERIFY(revisited_disabled);
        const auto& records = fixture.doc.CorrectRecords().Records();
        if (!accept) {
            QVERIFY(records.empty());
            return;
        }
        QCOMPARE(records.size(), std::size_t{2});
        const auto& errors = fixture.doc.Results().AllErrors();
        // Row 7 (error 2) was marked first, then row 3 (error 6).
        for (std::size_t i = 0; i < 2; ++i) {
            const ErrorEntry& error = errors[i == 0 ? 2 : 6];
            QCOMPARE(records[i],
                     (CorrectRecord{error.NumberInBase, error.Kind, error.Item, error.ErrorDate}));
        }
        // A later check drops exactly these two errors.
        CheckResults& results = fixture.doc.Results();
        // Error 2 has number 102 and is now a correct record; error 3, number 103, was never
        // marked.
        QVERIFY(results.IsCorrectRecord(102, ExtraKind, errors[2].Item, errors[2].ErrorDate));
        QVERIFY(!results.IsCorrectRecord(103, ExtraKind, errors[3].Item, errors[3].ErrorDate));
    }

    // Error 4 is the extra-date error. Its record keeps the kind, an empty item and the error's
    // own date, so the date tells which record is meant.
    void dateErrorIsRecordedWithItsDate() {
        Fixture fixture(10);
        FakeRows rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        OnNextModal([&](QWidget* dialog) {
            Click(dialog, "correctButton");
            Click(dialog, "okButton");
        });
        QVERIFY(ui::ShowErrorDetail(fixture.doc, rows, 4, {}, nullptr));
        const auto& records = fixture.doc.CorrectRecords().Records();
        QCOMPARE(records.size(), std::size_t{1});
        QCOMPARE(records[0].kind, ExtraDate);
        QCOMPARE(records[0].item, std::string());
        QCOMPARE(records[0].error_date, fixture.doc.Results().AllErrors()[4].ErrorDate);
    }

    void sizeIsLimitedAndGeometryKept() {
        Fixture fixture(2);
        FakeRows rows({0, 1});
        // The default saved geometry is 590x450 at 200,200.
        QCOMPARE(fixture.doc.GetSettings().detail_window, (WindowRect{590, 450, 200, 200}));

        OnNextModal([&](QWidget* dialog) {
            QCOMPARE(dialog->size(), QSize(590, 450));
            QCOMPARE(dialog->pos(), QPoint(200, 200));
            dialog->resize(300, 200);
            // Shrinking to 300x200 leaves 590x450, so the default size is also the minimum.
            QCOMPARE(dialog->size(), QSize(590, 450));
            dialog->resize(700, 520);
            dialog->move(40, 50);
            // Pending resize events are handled, so the column widths below reflect 700x520.
            QCoreApplication::processEvents();
            // The two columns share the list, the second 5 pixels narrower.
            auto* list = Child<QTableWidget>(dialog, "comparisonList");
            const int first = list->columnWidth(0);
            const int second = list->columnWidth(1);
            QCOMPARE(first - second, 5);
            // The two widths fill the viewport to within one pixel.
            QVERIFY(list->viewport()->width() - (first + second) <= 1);
            QVERIFY(list->viewport()->width() - (first + second) >= 0);
            Click(dialog, "cancelButton");
        });
        ui::ShowErrorDetail(fixture.doc, rows, 0, {}, nullptr);
        // Cancel stores the last size and position in the settings.
        QCOMPARE(fixture.doc.GetSettings().detail_window, (WindowRect{700, 520, 40, 50}));

        // Reopened where it was left; the close box keeps the geometry as well.
        OnNextModal([&](QWidget* dialog) {
            QCOMPARE(dialog->size(), QSize(700, 520));
            QCOMPARE(dialog->pos(), QPoint(40, 50));
            dialog->resize(640, 480);
            dialog->close();
        });
        ui::ShowErrorDetail(fixture.doc, rows, 1, {}, nullptr);
        // Closing with the close box stores the new size too; the position stays 40,50.
        QCOMPARE(fixture.doc.GetSettings().detail_window, (WindowRect{640, 480, 40, 50}));
    }

    // The pages turn by Ctrl+Tab wherever the focus is, "Документ" has a mnemonic, and the
    // document page shows more than a few lines at the smallest size.
    void pagesTurnFromAnyControl() {
        Fixture fixture(1);
        FakeRows rows({0});
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 0, {});
        // The dialog is set to its smallest size, so the line-count check at the end tests the
        // worst case.
        dialog.resize(ui::ErrorDetailDialog::kMinimumWidth, ui::ErrorDetailDialog::kMinimumHeight);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("detailPages"));
        auto* next = dialog.findChild<QPushButton*>(QStringLiteral("nextButton"));
        QCOMPARE(pages->tabText(1), QStringLiteral("&Документ"));
        next->setFocus();
        // The keys go to a push button, not to the tab widget, so page switching must work from
        // any focused control.
        QTest::keyClick(next, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(next, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 1);
        pages->setCurrentIndex(0);
        // keyClick() knows Latin keys only.
        QTest::sendKeyEvent(QTest::Click, next, static_cast<Qt::Key>(QChar(u'Д').unicode()),
                            QStringLiteral("д"), Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 1);

        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("documentText"));
        // QTRY_VERIFY waits for the layout to settle; at least six text lines must fit in the
        // viewport.
        QTRY_VERIFY2(text->viewport()->height() >= 6 * text->fontMetrics().lineSpacing(),
                     qPrintable(QString::number(text->viewport()->height())));
    }

    // A size and place kept from a larger screen are fitted into this one.
    void geometryIsFittedToTheScreen() {
        Fixture fixture(1);
        FakeRows rows({0});
        // A saved rectangle larger than any screen the test expects; after show the frame must
        // equal the available screen area.
        fixture.doc.GetSettings().detail_window = WindowRect{2400, 1400, 700, 300};
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 0, {});
        dialog.show();
        const QRect screen = dialog.screen()->availableGeometry();
        QVERIFY(screen.width() < 2400);
        QTRY_COMPARE(dialog.frameGeometry(), screen);
    }

    // At the minimum width a long reason is shown whole, on as many lines as it needs.
    void longReasonIsShownWhole() {
        lorvane::testing::TempDir dir;
        lorvane::testing::RecordingPrompts prompts;
        CheckWorkspace doc(prompts, CheckWorkspace::Options{dir.Path().string(), true});
        const QString message = QStringLiteral(
            "Принявший орган \"МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ\" отсутствует в "
            "словаре принявших органов и не найден среди псевдонимов");
        doc.Results().AddError("export.otk", MakeSet({}), MakeSet({}), UnknownBody, 7, Cp(message),
                               "", OleDate{});
        FakeRows rows({0});
        ui::ErrorDetailDialog dialog(doc, rows, 0, {});
        dialog.resize(ui::ErrorDetailDialog::kMinimumWidth, ui::ErrorDetailDialog::kMinimumHeight);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* reason = Child<QLabel>(&dialog, "reasonText");
        QCOMPARE(reason->text(), message);
        // The height this message needs when word-wrapped at the label's current width. It is more
        // than one line, so the label must really wrap and grow.
        const QRect needed = reason->fontMetrics().boundingRect(
            QRect(0, 0, reason->contentsRect().width(), 10000), Qt::TextWordWrap, message);
        QVERIFY(needed.height() > reason->fontMetrics().height());
        QTRY_VERIFY(reason->contentsRect().height() >= needed.height());
        QVERIFY(reason->contentsRect().width() >= needed.width());
    }

    void fileNameIsShortenedInTheMiddle() {
        ui::MiddleElidedLabel label;
        const QString name = QStringLiteral("начало_") + QString(80, QLatin1Char('x')) +
                             QStringLiteral("_конец.otk");
        label.setText(name);
        label.resize(2000, label.sizeHint().height());
        // Wide enough shows the full name; at 150 pixels DisplayedText keeps the start and the
        // ".otk" end around an ellipsis, while text() stays whole.
        QCOMPARE(label.DisplayedText(), name);
        label.resize(150, label.sizeHint().height());
        const QString shown = label.DisplayedText();
        QVERIFY2(shown.startsWith(QStringLiteral("нач")) &&
                     shown.endsWith(QStringLiteral(".otk")) && shown.contains(QChar(0x2026)),
                 qPrintable(shown));
        QCOMPARE(label.text(), name);
    }

    void contextMenuRunsTheDictionaryCommands() {
        Fixture fixture(1);
        FakeRows rows({0});
        QList<QAction*> actions;
        QList<int> triggered;
        // Twelve actions are made but only the first eleven are passed, and action 5 is disabled.
        // Each records its index when triggered.
        for (int i = 0; i < 12; ++i) {
            auto* action = new QAction(this);
            connect(action, &QAction::triggered, this, [&triggered, i] { triggered.push_back(i); });
            actions.push_back(action);
        }
        actions[5]->setEnabled(false);
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 0, actions.mid(0, 11));
        dialog.show();

        QStringList texts;
        QList<bool> enabled;
        OnNextPopup([&](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu != nullptr);
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) {
                    continue;
                }
                texts.push_back(item->text());
                enabled.push_back(item->isEnabled());
            }
            // actions() counts separators; activating entry 3 triggers action 3, so no separator
            // comes before it.
            menu->setActiveAction(menu->actions().at(3));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        auto* list = Child<QTableWidget>(&dialog, "comparisonList");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                list->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list->viewport(), &event);

        // Thirteen commands: the eleven passed, the twelfth action not passed, and "Добавить в
        // словарь...".
        QCOMPARE(texts, (QStringList{
                            QStringLiteral("Словарь видов документов..."),
                            QStringLiteral("Словарь принявших органов..."),
                            QStringLiteral("Словарь принявших органов по умолчанию..."),
                            QStringLiteral("Словарь правильных записей..."),
                            QStringLiteral("Словарь  комбинаций видов документов..."),
                            QStringLiteral("Словарь непроверяемых видов документов..."),
                            QStringLiteral("Словарь непроверяемых принявших органов..."),
                            QStringLiteral("Словарь фраз для проверки в скобках..."),
                            QStringLiteral("Cловарь неотображемых ошибок"),
                            QStringLiteral("Словарь \"принимающих\" &слов"),
                            QStringLiteral("Словарь форматов дат"),
                            QStringLiteral("Словарь игнорируемых скобок"),
                            QStringLiteral("Добавить в словарь..."),
                        }));
        // The disabled command and the one the main window did not pass are disabled; an extra
        // kind can become an alias.
        QList<bool> expected_enabled(13, true);
        expected_enabled[5] = false;
        expected_enabled[11] = false;
        QCOMPARE(enabled, expected_enabled);
        QCOMPARE(triggered, QList<int>{3});

        // The title box opens no menu at all.
        bool opened = false;
        // The returned watcher is deleted after the event, so a popup opened later is not caught
        // by this callback.
        QPointer<QTimer> watch = OnNextPopup([&](QWidget* popup) {
            opened = true;
            popup->close();
        });
        auto* title = Child<QPlainTextEdit>(&dialog, "titleText");
        QContextMenuEvent in_title(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   title->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(title->viewport(), &in_title);
        delete watch.data();
        QVERIFY(!opened);
    }

    void copyFromTheTitleGoesToTheSink_data() {
        QTest::addColumn<bool>("withSink");
        QTest::newRow("sink set") << true;
        QTest::newRow("no sink") << false;
    }

    // With a sink the selected title text goes to the copy slot and the system clipboard keeps its
    // old text; without one it goes to the clipboard.
    void copyFromTheTitleGoesToTheSink() {
        QFETCH(bool, withSink);
        Fixture fixture(1);
        FakeRows rows({0});
        ui::ErrorDetailDialog dialog(fixture.doc, rows, 0, {});
        std::vector<std::pair<int, QString>> sent;
        if (withSink) {
            dialog.SetClipboardSink(
                [&](int slot, const QString& text) { sent.emplace_back(slot, text); });
        }
        dialog.show();
        QApplication::clipboard()->setText(QStringLiteral("прежний текст"));
        auto* title = Child<QPlainTextEdit>(&dialog, "titleText");

        // Nothing selected: nothing is handed on.
        QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(sent.empty());

        QTextCursor cursor = title->textCursor();
        // Positions 1 to 4 of "Строка" select "тро".
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        title->setTextCursor(cursor);
        QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);

        if (withSink) {
            QCOMPARE(sent, (std::vector<std::pair<int, QString>>{
                               {ui::kClipboardCopySlot, QStringLiteral("тро")}}));
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("прежний текст"));
        } else {
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("тро"));
        }
    }
};

QTEST_MAIN(ErrorDetailDialogTest)
#include "error_detail_dialog_test.moc"
