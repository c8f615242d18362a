/*
 * Draws its text cut in the middle to the frame's contents rectangle, inside the frame QFrame
 * paints. The whole text appears as a tip only while part of it is hidden.
 */
#include "ui/widgets/middle_elided_label.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace lorvane::ui {

MiddleElidedLabel::MiddleElidedLabel(QWidget* parent) : QFrame(parent) {
    // Never let a long path widen the window: the text gives way instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void MiddleElidedLabel::setText(const QString& text) {
    text_ = text;
    // sizeHint depends on the text's width, so the layout is told to ask again.
    updateGeometry();
    update();
}

QString MiddleElidedLabel::DisplayedText() const {
    return fontMetrics().elidedText(text_, Qt::ElideMiddle, contentsRect().width());
}

QSize MiddleElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(text_) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize MiddleElidedLabel::minimumSizeHint() const {
    // Width 0 lets a layout squeeze the label to nothing while it keeps one line of height.
    return {0, sizeHint().height()};
}

bool MiddleElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The whole text only when part of it is hidden.
        const auto* help = static_cast<QHelpEvent*>(event);
        // Compared at the current contents width: a text that fits paints unchanged, so any tip
        // still showing is hidden.
        if (DisplayedText() != text_) {
            QToolTip::showText(help->globalPos(), text_, this);
        } else {
            QToolTip::hideText();
        }
        // The event is consumed in both branches, so QFrame never shows a tip of its own.
        return true;
    }
    return QFrame::event(event);
}

void MiddleElidedLabel::paintEvent(QPaintEvent* event) {
    // The frame is drawn first so that the text lies on top of it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QString shown = DisplayedText();
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), shown, foregroundRole());
}

}  // namespace lorvane::ui
