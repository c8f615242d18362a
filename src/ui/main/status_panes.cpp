#include "ui/main/status_panes.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/qt_text.h"
#include "ui/results/error_list_view.h"

namespace lorvane::ui {
namespace {

constexpr int kTotalPaneWidth = 75;
constexpr int kShownPaneWidth = 125;
constexpr int kRepeatPaneWidth = 110;
constexpr int kStatusProgressLeft = 100;
constexpr int kStatusProgressWidth = 150;
const QString kIdleText = QStringLiteral(" ");

// Pane 0 has no layout: the progress bar stands at a fixed place over the operation's name.
class MessagePane : public QWidget {
public:
    using QWidget::QWidget;
    QLabel* text = nullptr;
    QProgressBar* progress = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        text->setGeometry(0, 0, width(), height());
        progress->setGeometry(kStatusProgressLeft, 1, kStatusProgressWidth, qMax(4, height() - 2));
    }
};

QLabel* NewPane(const QString& text, int width, const char* name, QWidget* parent) {
    auto* pane = new QLabel(text, parent);
    pane->setObjectName(QLatin1String(name));
    pane->setFixedWidth(width);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return pane;
}

// A count pane keeps its width but grows when its text would be cut ("Всего: 650(" for
// 650000). Every digit is measured as the widest one, so that a growing count widens the pane
// only when it gains a digit, and the pane never shrinks back: the panes do not twitch while a
// check counts up. A width reserved for the largest count up front would make the status bar
// wider than the main window's default size.
void SetCountPaneText(QLabel* pane, const QString& text) {
    pane->setText(text);
    const QFontMetrics metrics = pane->fontMetrics();
    int widest_digit = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widest_digit = std::max(widest_digit, metrics.horizontalAdvance(QLatin1Char(digit)));
    }
    int needed = 0;
    for (const QChar c : text) {
        needed += c.isDigit() ? widest_digit : metrics.horizontalAdvance(c);
    }
    // The frame, and the indent a framed label gives its text (half an "x" unless set).
    const int indent =
        pane->indent() >= 0 ? pane->indent() : metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    needed += pane->width() - pane->contentsRect().width() + 2 * pane->margin() + indent + 2;
    if (needed > pane->width()) {
        pane->setFixedWidth(needed);
    }
}

}  // namespace

StatusPanes::StatusPanes(QStatusBar* bar, const ErrorListView& view) : QObject(bar), view_(view) {
    bar->setObjectName(QStringLiteral("statusBar"));
    auto* pane = new MessagePane(bar);
    message_pane_ = new QLabel(kIdleText, pane);
    message_pane_->setObjectName(QStringLiteral("messagePane"));
    status_progress_ = new QProgressBar(pane);
    status_progress_->setObjectName(QStringLiteral("statusProgress"));
    status_progress_->setTextVisible(false);
    status_progress_->hide();
    pane->text = message_pane_;
    pane->progress = status_progress_;
    pane->setMinimumSize(kStatusProgressLeft + kStatusProgressWidth + 4,
                         message_pane_->sizeHint().height());
    bar->addWidget(pane, 1);

    total_pane_ = NewPane(QStringLiteral("Всего: 0"), kTotalPaneWidth, "totalPane", bar);
    shown_pane_ = NewPane(QStringLiteral("Отображаемых: 0"), kShownPaneWidth, "shownPane", bar);
    repeat_pane_ = NewPane(QStringLiteral("Количество: 0"), kRepeatPaneWidth, "repeatPane", bar);
    bar->addPermanentWidget(total_pane_);
    bar->addPermanentWidget(shown_pane_);
    bar->addPermanentWidget(repeat_pane_);
    // A larger font needs more than the described widths already for the zeros.
    for (QLabel* pane : {total_pane_, shown_pane_, repeat_pane_}) {
        SetCountPaneText(pane, pane->text());
    }

    pane_timer_.setSingleShot(true);
    pane_timer_.setInterval(0);
    connect(&pane_timer_, &QTimer::timeout, this, &StatusPanes::FlushCountPanes);
}

QString StatusPanes::PaneText(int pane) const {
    switch (pane) {
        case 0:
            return message_pane_->text();
        case 1:
            return total_pane_->text();
        case 2:
            return shown_pane_->text();
        case 3:
            return repeat_pane_->text();
        default:
            return {};
    }
}

void StatusPanes::UpdateCountPanes(int total, int shown) {
    // Called once per error during a check: the texts follow on the next pass of the event
    // loop instead of being formatted for every error.
    total_count_ = total;
    shown_count_ = shown;
    if (!pane_timer_.isActive()) {
        pane_timer_.start();
    }
}

void StatusPanes::FlushCountPanes() {
    pane_timer_.stop();
    SetCountPaneText(total_pane_, QStringLiteral("Всего: %1").arg(total_count_));
    // The quick filter hides rows that the display filter lets through: count what is shown.
    const int filtered = view_.QuickFilteredCount();
    const int shown = filtered >= 0 ? filtered : shown_count_;
    SetCountPaneText(shown_pane_, QStringLiteral("Отображаемых: %1").arg(shown));
}

void StatusPanes::SetRepeatCountPane(int count) {
    SetCountPaneText(repeat_pane_, QStringLiteral("Количество: %1").arg(count));
}

void StatusPanes::BeginStatusProgress(std::string_view text, int range) {
    message_pane_->setText(ToQt(text));
    status_step_ = 0;
    status_range_ = std::max(range, 0);
    status_progress_->setRange(0, std::max(status_range_, 1));
    status_progress_->setValue(0);
    status_progress_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void StatusPanes::StepStatusProgress() {
    const int previous = status_step_;
    status_step_ = std::min(status_step_ + 1, status_range_);
    // The bar changes only when its filled width does; setValue repaints at once.
    if (status_range_ > 0 && previous * kStatusProgressWidth / status_range_ !=
                                 status_step_ * kStatusProgressWidth / status_range_) {
        status_progress_->setValue(status_step_);
    }
}

void StatusPanes::EndStatusProgress() {
    status_progress_->hide();
    message_pane_->setText(kIdleText);
    QApplication::restoreOverrideCursor();
    FlushCountPanes();
}

}  // namespace lorvane::ui
