/*
 * Paints one line of text cut to fit the widget's whole width, in the middle for Cut::kPath and at
 * the end otherwise, with the full text as its tool tip. Elision is redone at every paint, so a
 * resize needs no call.
 */
#include "ui/widgets/ellipsis_static.h"

#include <QPainter>

namespace lorvane::ui {

CEllipsisStatic::CEllipsisStatic(Cut cut, QWidget* parent) : QWidget(parent), cut_(cut) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CEllipsisStatic::SetText(const QString& text) {
    // An equal text returns here, so it neither resets the tip nor schedules a repaint.
    if (text == text_) {
        return;
    }
    text_ = text;
    setToolTip(text);
    update();
}

QString CEllipsisStatic::ShownText() const {
    return fontMetrics().elidedText(text_, cut_ == Cut::kPath ? Qt::ElideMiddle : Qt::ElideRight,
                                    width());
}

QSize CEllipsisStatic::sizeHint() const {
    return {300, fontMetrics().height() + 2};
}

// Same height as sizeHint, one font line plus 2 pixels; only the width may shrink to 20.
QSize CEllipsisStatic::minimumSizeHint() const {
    return {20, fontMetrics().height() + 2};
}

void CEllipsisStatic::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText());
}

}  // namespace lorvane::ui
