/*
 * Paints one line of text cut at the full widget width, in the middle for Cut::kPath and at the
 * end for Cut::kEnd. The whole text is kept as the tool tip.
 */
#include "ui/widgets/path_elided_label.h"

#include <QPainter>

namespace lorvane::ui {

PathElidedLabel::PathElidedLabel(Cut cut, QWidget* parent) : QWidget(parent), cut_(cut) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PathElidedLabel::SetText(const QString& text) {
    // Returning early keeps an unchanged text from scheduling a repaint.
    if (text == text_) {
        return;
    }
    text_ = text;
    setToolTip(text);
    update();
}

QString PathElidedLabel::ShownText() const {
    // Elided against width() with no margin, so the text may touch both edges.
    return fontMetrics().elidedText(text_, cut_ == Cut::kPath ? Qt::ElideMiddle : Qt::ElideRight,
                                    width());
}

QSize PathElidedLabel::sizeHint() const {
    return {300, fontMetrics().height() + 2};
}

QSize PathElidedLabel::minimumSizeHint() const {
    return {20, fontMetrics().height() + 2};
}

void PathElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText());
}

}  // namespace lorvane::ui
