#include "ui/widgets/screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace lorvane::ui {
namespace {

QScreen* ScreenOf(const QWidget* window) {
    QScreen* best = nullptr;
    qint64 best_area = -1;
    const QRect outer = window->frameGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(outer);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > best_area) {
            best = screen;
            best_area = area;
        }
    }
    // A window wholly off every screen belongs on the primary one.
    if (best_area <= 0) {
        best = QGuiApplication::primaryScreen();
    }
    return best;
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
                FitWindowToScreen(widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QRect FitRectInto(const QRect& wanted, const QRect& area) {
    if (area.isEmpty()) {
        return wanted;
    }
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

namespace {

void FitNow(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect outer = window->frameGeometry();
    const QRect fitted = FitRectInto(outer, screen->availableGeometry());
    if (fitted == outer) {
        return;
    }
    // The frame is known only once the window manager has placed the window; before that
    // the outer and the inner size are the same.
    const QSize frame = outer.size() - window->geometry().size();
    const QSize inner = fitted.size() - frame;
    window->setMinimumSize(window->minimumSize().boundedTo(inner));
    if (inner != window->size()) {
        window->resize(inner);
    }
    if (fitted.topLeft() != outer.topLeft()) {
        window->move(fitted.topLeft());
    }
}

}  // namespace

void FitWindowToScreen(QWidget* window) {
    FitNow(window);
    // The frame is added when the window is shown; fit once more when it is known.
    QTimer::singleShot(0, window, [window] { FitNow(window); });
}

QObject* InstallScreenFit(QObject* owner) {
    auto* filter = new ScreenFitFilter(owner);
    qApp->installEventFilter(filter);
    return filter;
}

}  // namespace lorvane::ui
