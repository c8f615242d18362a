/*
 * Fills a bar in proportion to the position within [minimum, maximum] and writes the own text or
 * the percentage across it twice, each time clipped to one part in the other part's colour.
 * paintEvent records the filled width it drew, so that SetPos can skip repaints; a resize clears
 * the record.
 */
#include "ui/widgets/text_progress_bar.h"

#include <algorithm>

#include <QPainter>

namespace lorvane::ui {

TextProgressBar::TextProgressBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TextProgressBar::sizeHint() const {
    return {200, 22};
}

void TextProgressBar::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void TextProgressBar::SetPos(int position) {
    position_ = position;
    // Repaint only when the filled part or the percentage changes: a check moves the position
    // once per record.
    if (FilledWidth() != painted_width_ || text_.isEmpty()) {
        update();
    }
}

void TextProgressBar::SetText(const QString& text) {
    text_ = text;
    update();
}

void TextProgressBar::SetShowText(bool show) {
    show_text_ = show;
    update();
}

QString TextProgressBar::ShownText() const {
    if (!text_.isEmpty()) {
        return text_;
    }
    // An empty or inverted range shows "0%" and fills nothing; paintEvent then draws no text.
    if (maximum_ <= minimum_) {
        return QStringLiteral("0%");
    }
    // The product is taken in 64 bits. In range 0..200, position 150 gives 100*150/200 = 75, shown
    // as "75%". It is not clamped, so position 250 gives "125%".
    const qint64 percent = 100 * static_cast<qint64>(position_ - minimum_) / (maximum_ - minimum_);
    return QStringLiteral("%1%").arg(percent);
}

int TextProgressBar::FilledWidth() const {
    if (maximum_ <= minimum_) {
        return 0;
    }
    const qint64 filled =
        static_cast<qint64>(width()) * (position_ - minimum_) / (maximum_ - minimum_);
    return static_cast<int>(std::clamp<qint64>(filled, 0, width()));
}

void TextProgressBar::resizeEvent(QResizeEvent* event) {
    // -1 is never a filled width, so the next SetPos repaints at the new size.
    painted_width_ = -1;
    QWidget::resizeEvent(event);
}

void TextProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int filled = FilledWidth();
    painted_width_ = filled;
    const QColor bar = palette().color(QPalette::Highlight);
    const QColor background = palette().color(QPalette::Base);
    const QRect done(0, 0, filled, height());
    const QRect rest(filled, 0, width() - filled, height());
    painter.fillRect(done, bar);
    painter.fillRect(rest, background);
    if (show_text_ && maximum_ > minimum_) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        painter.setFont(font);
        const QString text = ShownText();
        painter.save();
        // Inside the filled part the text takes the background colour, and over the rest the bar
        // colour, so every glyph contrasts with what lies under it.
        painter.setClipRect(done);
        painter.setPen(background);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.setClipRect(rest);
        painter.setPen(bar);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.restore();
    }
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel so that the outline's right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lorvane::ui
