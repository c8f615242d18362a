#pragma once

// Drives the modal windows of a test: a script waits for the window to open, works it through
// its child widgets and closes it.

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace lorvane::testing {

// Runs `script` on the next modal window with the object name `name` once it is open. A window
// the script leaves open (a failed check returns early) is cancelled, so that a failure never
// hangs the test. A window that does not open within a few seconds is given up with a warning;
// the test's own checks of what the script does then fail.
inline void OnModal(const QString& name, std::function<void(QDialog*)> script) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    const QDeadlineTimer deadline(5000);
    // A script never runs in a later test than the one that set it up.
    const QByteArray test =
        QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
    QObject::connect(timer, &QTimer::timeout, [timer, name, script, deadline, test] {
        const QByteArray now =
            QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
        if (now != test) {
            timer->stop();
            timer->deleteLater();
            qWarning("window %s did not open in %s", qPrintable(name), test.constData());
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != name || !dialog->isVisible()) {
            if (deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
                qWarning("window %s did not open", qPrintable(name));
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        script(dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    timer->start();
}

// The child of that name; the test binary stops with the name when there is none, since every
// later step would only crash.
template <class T = QWidget>
T* Find(QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no child widget \"%s\" of the expected type", name);
    }
    return child;
}

inline void Click(QObject* parent, const char* name) {
    QTest::mouseClick(Find<QAbstractButton>(parent, name), Qt::LeftButton);
}

inline bool IsEnabled(QObject* parent, const char* name) {
    return Find<QWidget>(parent, name)->isEnabled();
}

// Every row of a list as its cells joined by "|".
inline QStringList Rows(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline QStringList Headers(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column) {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    return headers;
}

// Clicks a row as the user does (with Ctrl to add it to the selection).
inline void ClickRow(QAbstractItemView* view, int row,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                      view->visualRect(index).center());
}

inline void DoubleClickRow(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

inline QList<int> SelectedRows(const QAbstractItemView* view) {
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace lorvane::testing
