#pragma once

// What CheckResults tells the windows, handed to those it concerns: the rows, their order and
// the selection to the error list, the counts and the progress to the status bar. The core
// knows one listener; the main window no longer stands between it and the parties.

#include <string_view>

#include <QObject>

#include "check/check_results_listener.h"

namespace lorvane::ui {

class ErrorListView;

class CheckResultsRelay : public QObject, public CheckResultsListener {
    Q_OBJECT
public:
    // `status` hears the counts and the progress; both outlive the relay.
    CheckResultsRelay(ErrorListView& list, CheckResultsListener& status, QObject* parent = nullptr);

    void ClearRows() override;
    void AddErrorRow(const ErrorEntry& entry, int index) override;
    void UpdateCountPanes(int total, int shown) override;
    void SetRepeatCountPane(int count) override;
    void ResetSortIndicator() override;
    void RememberSelection(bool keep) override;
    void EnableSorting(bool enable) override;
    void BeginStatusProgress(std::string_view text, int range) override;
    void StepStatusProgress() override;
    void EndStatusProgress() override;

signals:
    // After the list took the change: sorting comes back on once the files of a run are done,
    // before the repeats are counted.
    void sortingEnabled(bool enable);

private:
    ErrorListView& list_;
    CheckResultsListener& status_;
};

}  // namespace lorvane::ui
