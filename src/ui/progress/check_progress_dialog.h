#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include "check/check_progress.h"

class QLabel;
class QPushButton;

namespace lorvane::ui {

class MiddleElidedLabel;
class TextProgressBar;

// The modeless "Проверка" window of a check run: progress in the current file and in the whole
// run, time spent and time left, and "Отмена". The run stays on the window thread and lets this
// window dispatch pending events between records.
class CheckProgressDialog : public QDialog, public CheckProgress {
    Q_OBJECT
public:
    // Events are dispatched at most once per `dispatch_interval_ms`, so that a fast check is
    // not slowed down by repainting after every record.
    explicit CheckProgressDialog(QWidget* parent = nullptr, int dispatch_interval_ms = 30);

    void SetTotalSize(std::int64_t bytes) override;
    void SetFileSize(std::int64_t bytes) override;
    void SetFileName(const std::string& path) override;
    void SetFilePos(std::int64_t bytes) override;
    void SetTotalPos(std::int64_t bytes) override;
    void ProcessEvents() override;
    bool IsCancelled() override { return cancelled_; }

    // What "Отмена", Esc and the close box do.
    void Cancel();

    // "%M:%S" of the elapsed seconds: hours are not shown.
    static QString FormatElapsed(qint64 seconds);
    // The time left at the rate so far, as minutes and seconds; "00:00" before any byte is read
    // and when more bytes were read than counted.
    static QString FormatRemaining(qint64 elapsed_seconds, qint64 total_bytes, qint64 done_bytes);
    // Puts both time texts for the given elapsed time; the timer calls it twice a second.
    void UpdateTimes(qint64 elapsed_seconds);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    static int Percent(std::int64_t position, std::int64_t size);

    MiddleElidedLabel* file_name_;
    TextProgressBar* file_progress_;
    TextProgressBar* total_progress_;
    QLabel* elapsed_;
    QLabel* remaining_;
    QPushButton* cancel_;
    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer dispatch_clock_;
    int dispatch_interval_ms_;
    std::int64_t file_size_ = 0;
    std::int64_t total_size_ = 0;
    std::int64_t total_pos_ = 0;
    bool cancelled_ = false;
};

}  // namespace lorvane::ui
