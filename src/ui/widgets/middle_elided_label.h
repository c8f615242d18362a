#pragma once

// A one-line text that shortens itself in the middle ("/home/…/file.otk") when it does not fit,
// keeping both the start and the end, which tell files apart best.

#include <QFrame>
#include <QString>

namespace lorvane::ui {

class MiddleElidedLabel : public QFrame {
    Q_OBJECT
public:
    explicit MiddleElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // What is painted at the current width.
    QString DisplayedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace lorvane::ui
