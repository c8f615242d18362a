#pragma once

#include <QWidget>

namespace lorvane::ui {

// A one-line text that, when too long, is shortened with an ellipsis in the middle (a path
// keeps its start and its file name) or at its end.
class PathElidedLabel : public QWidget {
    Q_OBJECT
public:
    enum class Cut { kPath, kEnd };

    explicit PathElidedLabel(Cut cut = Cut::kPath, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    // The text as it fits the current width.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Cut cut_;
};

}  // namespace lorvane::ui
