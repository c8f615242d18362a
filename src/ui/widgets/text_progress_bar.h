#pragma once

#include <QWidget>

namespace lorvane::ui {

// A progress bar that writes its percentage (or its own text) into itself, in the window colour
// over the filled part and the highlight colour over the rest, so it reads at any position.
class TextProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int Pos() const { return position_; }
    // Empty: the percentage is shown.
    void SetText(const QString& text);
    void SetShowText(bool show);
    // The text as painted: the own text, or the percentage rounded down.
    QString ShownText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int FilledWidth() const;

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool show_text_ = true;
    QString text_;
    int painted_width_ = -1;
};

}  // namespace lorvane::ui
