/*
 * Checks that ui::ToQt turns a _cp literal with Cyrillic letters, ё, a dash and № into the
 * matching QString, and that ui::FromQt restores the original bytes.
 */
#include <QtTest>

#include "text/cp1251_literal.h"
#include "ui/qt_text.h"

using namespace lorvane;

class QtTextTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripsCyrillic() {
        const std::string text("Ошибка записи файла-отчёта! №"_cp);
        QCOMPARE(ui::ToQt(text), QStringLiteral("Ошибка записи файла-отчёта! №"));
        QCOMPARE(ui::FromQt(ui::ToQt(text)), text);
    }
};

QTEST_MAIN(QtTextTest)
#include "qt_text_test.moc"
