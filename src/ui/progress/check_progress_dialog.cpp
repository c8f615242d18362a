/*
 * A modeless dialog that shows the file being checked with its own percentage, plus elapsed time,
 * estimated remaining time and the percentage over all files. The checking code sets the sizes
 * first, then feeds positions. It calls ProcessEvents so the window can repaint and Cancel can
 * respond while the check runs. A half-second timer refreshes the two time labels from the start
 * clock. Cancel, Escape and closing all set cancelled_ and hide the window rather than ending it.
 */
#include "ui/progress/check_progress_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/widgets/middle_elided_label.h"
#include "ui/widgets/text_progress_bar.h"

namespace lorvane::ui {

CheckProgressDialog::CheckProgressDialog(QWidget* parent, int dispatch_interval_ms)
    : QDialog(parent), dispatch_interval_ms_(dispatch_interval_ms) {
    setObjectName(QStringLiteral("checkProgressDlg"));
    setWindowTitle(QStringLiteral("Проверка"));
    setModal(false);

    auto* file_group = new QGroupBox(QStringLiteral("Текущий файл"), this);
    file_name_ = new MiddleElidedLabel(file_group);
    file_name_->setObjectName(QStringLiteral("fileName"));
    file_progress_ = new TextProgressBar(file_group);
    file_progress_->setObjectName(QStringLiteral("fileProgress"));
    auto* file_layout = new QVBoxLayout(file_group);
    file_layout->addWidget(file_name_);
    file_layout->addWidget(file_progress_);

    auto* all_group = new QGroupBox(QStringLiteral("Все файлы"), this);
    elapsed_ = new QLabel(QStringLiteral("00:00"), all_group);
    elapsed_->setObjectName(QStringLiteral("elapsedTime"));
    remaining_ = new QLabel(QStringLiteral("00:00"), all_group);
    remaining_->setObjectName(QStringLiteral("remainingTime"));
    total_progress_ = new TextProgressBar(all_group);
    total_progress_->setObjectName(QStringLiteral("totalProgress"));
    auto* all_layout = new QGridLayout(all_group);
    all_layout->addWidget(new QLabel(QStringLiteral("Времени затрачено:"), all_group), 0, 0);
    all_layout->addWidget(elapsed_, 0, 1);
    all_layout->addWidget(new QLabel(QStringLiteral("Времени осталось:"), all_group), 1, 0);
    all_layout->addWidget(remaining_, 1, 1);
    all_layout->setColumnStretch(1, 1);
    all_layout->addWidget(total_progress_, 2, 0, 1, 2);

    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &CheckProgressDialog::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_group);
    layout->addWidget(all_group);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());

    clock_.start();
    dispatch_clock_.start();
    timer_.setInterval(500);
    // Whole seconds since construction; the remaining estimate uses the last total position given.
    connect(&timer_, &QTimer::timeout, this, [this] { UpdateTimes(clock_.elapsed() / 1000); });
    timer_.start();
}

QString CheckProgressDialog::FormatElapsed(qint64 seconds) {
    // Minutes are taken modulo 60 and hours are not shown: 3725 seconds reads "02:05".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CheckProgressDialog::FormatRemaining(qint64 elapsed_seconds, qint64 total_bytes,
                                             qint64 done_bytes) {
    qint64 remaining = 0;
    if (done_bytes > 0) {
        // Linear extrapolation from the rate so far: 30 seconds for 1 MB of 4 MB leaves 30 * 3 =
        // 90 seconds, shown as "01:30". With nothing done yet the estimate stays 0.
        remaining = elapsed_seconds * (total_bytes - done_bytes) / done_bytes;
    }
    // A file that grew or was unreadable when the list was made can make the estimate negative.
    remaining = qMax<qint64>(remaining, 0);
    // Minutes here are not wrapped, so 3725 seconds shows "62:05".
    return QStringLiteral("%1:%2")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

void CheckProgressDialog::UpdateTimes(qint64 elapsed_seconds) {
    elapsed_->setText(FormatElapsed(elapsed_seconds));
    remaining_->setText(FormatRemaining(elapsed_seconds, total_size_, total_pos_));
}

int CheckProgressDialog::Percent(std::int64_t position, std::int64_t size) {
    // A zero or negative size yields 0 instead of dividing by zero.
    if (size <= 0) {
        return 0;
    }
    // Multiplying before dividing keeps the precision in 64-bit: 512 of 2048 bytes gives 25.
    return static_cast<int>(100 * position / size);
}

void CheckProgressDialog::SetTotalSize(std::int64_t bytes) {
    total_size_ = bytes;
}

void CheckProgressDialog::SetFileSize(std::int64_t bytes) {
    file_size_ = bytes;
}

void CheckProgressDialog::SetFileName(const std::string& path) {
    file_name_->setText(PathToQt(path));
}

void CheckProgressDialog::SetFilePos(std::int64_t bytes) {
    // Uses the file size last set, so SetFileSize must come before the positions of each file.
    file_progress_->SetPos(Percent(bytes, file_size_));
}

void CheckProgressDialog::SetTotalPos(std::int64_t bytes) {
    // total_pos_ is also what the timer's remaining-time estimate reads.
    total_pos_ = bytes;
    total_progress_->SetPos(Percent(bytes, total_size_));
}

void CheckProgressDialog::ProcessEvents() {
    // Calls closer together than the interval are dropped, so a checker that reports often does
    // not spend its time dispatching events.
    if (dispatch_clock_.elapsed() < dispatch_interval_ms_) {
        return;
    }
    QCoreApplication::processEvents();
    dispatch_clock_.restart();
}

void CheckProgressDialog::Cancel() {
    cancelled_ = true;
    // Stopping the timer freezes the time labels at the moment of cancelling.
    timer_.stop();
    hide();
}

// Escape reaches here; routing it through Cancel sets the flag and only hides the window instead
// of ending the dialog with a result.
void CheckProgressDialog::reject() {
    Cancel();
}

void CheckProgressDialog::closeEvent(QCloseEvent* event) {
    Cancel();
    event->accept();
}

}  // namespace lorvane::ui
