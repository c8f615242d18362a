#include "ui/widgets/screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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

// The frame a window manager will put around the window. X11 tells it only some time after
// the window is mapped, so until then a title bar and thin borders are reserved: a window that
// fits without its frame would otherwise lose its bottom row (the buttons, the status bar) below
// the screen's edge once the frame is added.
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer != inner || window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int border = 4;
    return {border, std::max(title, 24) + border, border, border};
}

void FitNow(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = FrameOf(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    const QRect fitted = FitRectInto(outer, screen->availableGeometry());
    if (fitted == outer) {
        return;
    }
    const QSize inner = fitted.marginsRemoved(frame).size();
    window->setMinimumSize(window->minimumSize().boundedTo(inner));
    if (inner != window->size()) {
        window->resize(inner);
    }
    // move() places the frame's top left corner.
    if (fitted.topLeft() != window->frameGeometry().topLeft()) {
        window->move(fitted.topLeft());
    }
}

}  // namespace

void FitWindowToScreen(QWidget* window) {
    FitNow(window);
    // The frame is added when the window is shown, and the window manager may place the window
    // itself: fit once more when both are known.
    QPointer<QWidget> guarded(window);
    for (const int delay : {0, 250}) {
        QTimer::singleShot(delay, window, [guarded] {
            if (guarded && guarded->isVisible()) {
                FitNow(guarded);
            }
        });
    }
}

QObject* InstallScreenFit(QObject* owner) {
    auto* filter = new ScreenFitFilter(owner);
    qApp->installEventFilter(filter);
    return filter;
}

}  // namespace lorvane::ui
