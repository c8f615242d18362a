// The message boxes and file dialogs of the real program.

#include "ui/app/qt_user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

#include "support/modal_driver.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"
#include "ui/qt_text.h"

using namespace lorvane;
using namespace lorvane::testing;

// Registering the three enums lets QTest::addColumn and QFETCH carry them as typed data columns in
// the message box rows.
Q_DECLARE_METATYPE(lorvane::MessageButtons)
Q_DECLARE_METATYPE(lorvane::MessageIcon)
Q_DECLARE_METATYPE(lorvane::Answer)

class QtUserPromptsTest : public QObject {
    Q_OBJECT
private slots:
    void convertsFileFilters_data();
    void convertsFileFilters();
    void messageBoxAnswersWithTheButtonPressed_data();
    void messageBoxAnswersWithTheButtonPressed();
    void saveDialogProposesNameAndExtension();
};

// Each filter is a list of description|pattern pairs closed by "||", and the expected value is the
// QFileDialog name filter list joined by ";;". When the description holds no parenthesised
// pattern, the patterns are appended with ';' turned into spaces: "Files|*.a;*.b||" gives "Files
// (*.a *.b)".
void QtUserPromptsTest::convertsFileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one pair") << QStringLiteral("Словарь видов документов (*.dcd)|*.dcd||")
                              << QStringLiteral("Словарь видов документов (*.dcd)");
    QTest::newRow("no space before the pattern") << QStringLiteral("Текстовые файлы(*.txt)|*.txt||")
                                                 << QStringLiteral("Текстовые файлы(*.txt)");
    QTest::newRow("description without pattern")
        << QStringLiteral("Files|*.a;*.b||") << QStringLiteral("Files (*.a *.b)");
    QTest::newRow("two pairs") << QStringLiteral("A (*.a)|*.a|B (*.b)|*.b||")
                               << QStringLiteral("A (*.a);;B (*.b)");
}

void QtUserPromptsTest::convertsFileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    // FromQt turns the row back into a std::string, so QtFileFilter gets the same kind of bytes
    // the program passes it.
    QCOMPARE(ui::QtFileFilter(ui::FromQt(filter)), expected);
}

void QtUserPromptsTest::messageBoxAnswersWithTheButtonPressed_data() {
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("press");  // a QMessageBox::StandardButton, or 0 for Esc
    QTest::addColumn<Answer>("answer");
    QTest::newRow("warning, OK") << MessageIcon::kWarning << MessageButtons::kOk
                                 << int(QMessageBox::Ok) << Answer::kOk;
    QTest::newRow("question, No") << MessageIcon::kQuestion << MessageButtons::kYesNo
                                  << int(QMessageBox::No) << Answer::kNo;
    // A press of 0 means Esc, and Esc on a Yes/No box must count as No.
    QTest::newRow("question, Esc")
        << MessageIcon::kQuestion << MessageButtons::kYesNo << 0 << Answer::kNo;
    QTest::newRow("error, Retry") << MessageIcon::kError << MessageButtons::kAbortRetryIgnore
                                  << int(QMessageBox::Retry) << Answer::kRetry;
    QTest::newRow("information, Cancel")
        << MessageIcon::kInformation << MessageButtons::kYesNoCancel << int(QMessageBox::Cancel)
        << Answer::kCancel;
}

void QtUserPromptsTest::messageBoxAnswersWithTheButtonPressed() {
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, press);
    QFETCH(Answer, answer);
    // The array is indexed by int(icon), so its order has to follow the values of MessageIcon:
    // kWarning, kError, kInformation, kQuestion.
    const QMessageBox::Icon qt_icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                          QMessageBox::Information, QMessageBox::Question};
    ui::QtUserPrompts prompts;
    // The handler is registered before ShowMessage, because the box is inspected and closed while
    // that call is still waiting for an answer.
    OnModal("lorvaneMessage", [&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // On failure QVERIFY and QCOMPARE return only from this lambda; the failure is still
        // recorded against the test.
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Lorvane"));
        QCOMPARE(box->text(), QStringLiteral("Очистить словарь?"));
        QCOMPARE(box->icon(), qt_icons[int(icon)]);
        if (press == 0) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->button(static_cast<QMessageBox::StandardButton>(press))->click();
        }
    });
    // The _cp text given here must reach the box as the QString compared above, with the title
    // fixed to "Lorvane".
    QCOMPARE(prompts.ShowMessage("Очистить словарь?"_cp, icon, buttons), answer);
}

// The same prompts object is used twice: first the dialog is rejected and must give no file, then
// it is accepted in the temporary folder.
void QtUserPromptsTest::saveDialogProposesNameAndExtension() {
    TempDir dir;
    ui::QtUserPrompts prompts;
    // The request holds the title, the filter, the default extension "dcd" and the proposed name
    // "untitled"; the checks below show where each of them ends up.
    const FileDialogRequest request{std::string("Создать словарь видов документов"_cp),
                                    std::string("Словарь видов документов (*.dcd)|*.dcd||"_cp),
                                    "dcd", "untitled"};
    const QString folder = QString::fromStdString(dir.Path().string());
    for (bool accept : {false, true}) {
        OnModal("lorvaneFileDialog", [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files != nullptr);
            QCOMPARE(files->windowTitle(), QStringLiteral("Создать словарь видов документов"));
            QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(files->nameFilters(),
                     QStringList{QStringLiteral("Словарь видов документов (*.dcd)")});
            QCOMPARE(files->defaultSuffix(), QStringLiteral("dcd"));
            // The dialog must still ask before it overwrites an existing file.
            QVERIFY(!files->testOption(QFileDialog::DontConfirmOverwrite));
            // The first selection is the proposed name with the default extension added.
            QVERIFY(files->selectedFiles().value(0).endsWith(QStringLiteral("/untitled.dcd")));
            if (!accept) {
                files->reject();
                return;
            }
            // The name is typed without an extension; the dialog's default suffix adds ".dcd", so
            // the path expected below is dir.File("словарь.dcd").
            files->setDirectory(folder);
            files->selectFile(QStringLiteral("словарь"));
            dialog->accept();  // QFileDialog::accept, which checks the name
        });
        const std::optional<std::string> chosen = prompts.ChooseFileToSave(request);
        if (accept) {
            // value_or("") turns a missing answer into a failed comparison rather than an
            // exception.
            QCOMPARE(chosen.value_or(""), dir.File("словарь.dcd"));
        } else {
            QVERIFY(!chosen);
        }
    }
}

QTEST_MAIN(QtUserPromptsTest)
#include "qt_user_prompts_test.moc"
