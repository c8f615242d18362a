/*
 * Exercises the check progress dialog: its elapsed and remaining time labels, the file and total
 * percentage bars, the middle-elided file name and the three ways to cancel. Each test builds its
 * own dialog. The time test sets the total size and position before UpdateTimes, because the
 * remaining time is derived from their ratio. The bar test reads ShownText and samples pixels of a
 * grabbed image, and the name test compares the label's full text with its displayed text.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/progress/check_progress_dialog.h"
#include "ui/widgets/middle_elided_label.h"
#include "ui/widgets/text_progress_bar.h"

using namespace lorvane::ui;

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Remaining time follows elapsed × (total − done) / done: 40 s with 250 of 1000 done gives 40
    // × 750 / 250 = 120 s, shown as "02:00".
    void timeTexts_data() {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<QString>("elapsed_text");
        QTest::addColumn<QString>("remaining_text");
        QTest::newRow("nothing read yet") << qint64(7) << qint64(1000) << qint64(0) << "00:07"
                                          << "00:00";
        QTest::newRow("half after 40 s") << qint64(40) << qint64(1000) << qint64(500) << "00:40"
                                         << "00:40";
        QTest::newRow("quarter after 40 s") << qint64(40) << qint64(1000) << qint64(250) << "00:40"
                                            << "02:00";
        // 65 minutes of elapsed time show as "05:00", so the hours are dropped from the elapsed
        // label.
        QTest::newRow("hours are not shown")
            << qint64(65 * 60) << qint64(10) << qint64(10) << "05:00"
            << "00:00";
        // 600 × 99 / 1 = 59400 s, which is 990 minutes; the remaining minutes are not wrapped at
        // 60.
        QTest::newRow("minutes left are not limited")
            << qint64(600) << qint64(100) << qint64(1) << "10:00"
            << "990:00";
        // Nothing read yet, or more read than the total, both give "00:00" rather than a division
        // by zero or a negative time.
        QTest::newRow("more read than counted")
            << qint64(40) << qint64(100) << qint64(150) << "00:40"
            << "00:00";
    }
    void timeTexts() {
        QFETCH(qint64, elapsed);
        QFETCH(qint64, total);
        QFETCH(qint64, done);
        QFETCH(QString, elapsed_text);
        QFETCH(QString, remaining_text);
        CheckProgressDialog dialog;
        // Both labels start at "00:00" before any update.
        QCOMPARE(dialog.findChild<QLabel*>("elapsedTime")->text(), QStringLiteral("00:00"));
        QCOMPARE(dialog.findChild<QLabel*>("remainingTime")->text(), QStringLiteral("00:00"));
        dialog.SetTotalSize(total);
        dialog.SetTotalPos(done);
        dialog.UpdateTimes(elapsed);
        QCOMPARE(dialog.findChild<QLabel*>("elapsedTime")->text(), elapsed_text);
        QCOMPARE(dialog.findChild<QLabel*>("remainingTime")->text(), remaining_text);
    }

    void barsShowTheirPercentage() {
        CheckProgressDialog dialog;
        dialog.show();
        auto* file = dialog.findChild<TextProgressBar*>("fileProgress");
        auto* total = dialog.findChild<TextProgressBar*>("totalProgress");
        QCOMPARE(file->ShownText(), QStringLiteral("0%"));
        // A zero file size gives 0% whatever the position.
        dialog.SetFileSize(0);
        dialog.SetFilePos(10);
        QCOMPARE(file->ShownText(), QStringLiteral("0%"));
        dialog.SetFileSize(300);
        // 299 of 300 is about 99.7%, shown as 99%, so the percentage is cut off rather than
        // rounded up.
        dialog.SetFilePos(299);
        QCOMPARE(file->ShownText(), QStringLiteral("99%"));
        dialog.SetTotalSize(4000);
        dialog.SetTotalPos(1000);
        QCOMPARE(total->ShownText(), QStringLiteral("25%"));
        // The text stays readable over both parts: it is drawn in two colours.
        const QImage image = total->grab().toImage();
        // Near the left edge, inside the filled 25%, the pixel has the Highlight colour; near the
        // right edge it has Base.
        QVERIFY(image.pixelColor(2, image.height() / 2) ==
                total->palette().color(QPalette::Highlight));
        QVERIFY(image.pixelColor(image.width() - 3, image.height() / 2) ==
                total->palette().color(QPalette::Base));
    }

    void longPathIsShortenedInTheMiddle() {
        CheckProgressDialog dialog;
        // At 300 pixels wide the dialog is too narrow for the 60-character folder name, so the
        // label has to shorten the path.
        dialog.resize(300, dialog.height());
        dialog.show();
        const QString path = QStringLiteral("/home/editor/exports/") +
                             QString(60, QLatin1Char('x')) + QStringLiteral("/part-17.otk");
        dialog.SetFileName(path.toStdString());
        auto* name = dialog.findChild<MiddleElidedLabel*>("fileName");
        // text() keeps the full path, while the displayed text is shorter and keeps both the start
        // and the file name.
        QCOMPARE(name->text(), path);
        const QString shown = name->DisplayedText();
        QVERIFY(shown.size() < path.size());
        QVERIFY(shown.startsWith(QStringLiteral("/home")));
        QVERIFY(shown.endsWith(QStringLiteral("part-17.otk")));
    }

    void cancelSetsTheFlag_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Отмена") << QStringLiteral("button");
        QTest::newRow("Esc") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close");
    }
    void cancelSetsTheFlag() {
        QFETCH(QString, how);
        CheckProgressDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Проверка"));
        // The dialog is not modal; the button, Esc and close each only set the flag read by
        // IsCancelled.
        QVERIFY(!dialog.isModal());
        QVERIFY(!dialog.IsCancelled());
        auto* cancel = dialog.findChild<QPushButton*>("cancelButton");
        QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
        if (how == "button") {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        QVERIFY(dialog.IsCancelled());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
