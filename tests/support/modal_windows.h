#pragma once

// Drives windows that run their own event loop (exec()): a callback runs on the window once
// the loop has shown it.

#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lorvane::testing {

// Runs `action` on the first modal window other than `outer` that becomes active and closes the
// window if `action` left it open. Gives up
// after a few seconds so that a window that never opens cannot leave a timer behind.
inline QPointer<QTimer> OnNextModal(std::function<void(QWidget*)> action,
                                    QWidget* outer = nullptr) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, polls, outer, action = std::move(action)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal != nullptr && modal != outer && modal->isVisible()) {
                             timer->stop();
                             timer->deleteLater();
                             QPointer<QWidget> window(modal);
                             action(modal);
                             // A failed check inside `action` must not leave exec() waiting.
                             if (window && window->isVisible()) {
                                 window->close();
                             }
                         } else if (++*polls > 2000) {
                             timer->stop();
                             timer->deleteLater();
                         }
                     });
    timer->start();
    return timer;
}

// The same for a popup menu.
inline QPointer<QTimer> OnNextPopup(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, action = std::move(action)] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup != nullptr && popup->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(popup);
        } else if (++*polls > 2000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

}  // namespace lorvane::testing
