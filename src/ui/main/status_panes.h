#pragma once

// The main window's status bar: the operation pane with its progress bar over the operation's
// name, and the panes counting all errors, the listed ones and the repeats of the selected
// error. CheckResults tells it the counts and the progress through the results relay.

#include <string_view>

#include <QObject>
#include <QString>
#include <QTimer>

#include "check/check_results_listener.h"

class QLabel;
class QProgressBar;
class QStatusBar;

namespace lorvane::ui {

class ErrorListView;

class StatusPanes : public QObject, public CheckResultsListener {
    Q_OBJECT
public:
    // Fills `bar`; `view` tells how many rows its quick filter lets through.
    StatusPanes(QStatusBar* bar, const ErrorListView& view);

    // The text of pane 0 to 3 as it stands.
    QString PaneText(int pane) const;
    // Writes the counts now instead of on the next pass of the event loop.
    void FlushCountPanes();

    // CheckResultsListener
    void UpdateCountPanes(int total, int shown) override;
    void SetRepeatCountPane(int count) override;
    void BeginStatusProgress(std::string_view text, int range) override;
    void StepStatusProgress() override;
    void EndStatusProgress() override;

private:
    const ErrorListView& view_;
    QLabel* message_pane_ = nullptr;
    QProgressBar* status_progress_ = nullptr;
    QLabel* total_pane_ = nullptr;
    QLabel* shown_pane_ = nullptr;
    QLabel* repeat_pane_ = nullptr;
    int status_step_ = 0;
    int status_range_ = 0;
    int total_count_ = 0;
    int shown_count_ = 0;
    QTimer pane_timer_;
};

}  // namespace lorvane::ui
