/*
 * Hands each CheckResultsListener call from the core on to one party: rows, order and selection go
 * to the ErrorListView, counts and progress to the status listener. Both parties are held by
 * reference and are not owned.
 */
#include "ui/results/check_results_relay.h"

#include "ui/results/error_list_view.h"

namespace lorvane::ui {

CheckResultsRelay::CheckResultsRelay(ErrorListView& list, CheckResultsListener& status,
                                     QObject* parent)
    : QObject(parent), list_(list), status_(status) {}

void CheckResultsRelay::ClearRows() {
    list_.ClearRows();
}

void CheckResultsRelay::AddErrorRow(const ErrorEntry& entry, int index) {
    list_.AddErrorRow(entry, index);
}

void CheckResultsRelay::UpdateCountPanes(int total, int shown) {
    status_.UpdateCountPanes(total, shown);
}

void CheckResultsRelay::SetRepeatCountPane(int count) {
    status_.SetRepeatCountPane(count);
}

void CheckResultsRelay::ResetSortIndicator() {
    list_.ResetSortIndicator();
}

void CheckResultsRelay::RememberSelection(bool keep) {
    list_.RememberSelection(keep);
}

void CheckResultsRelay::EnableSorting(bool enable) {
    list_.EnableSorting(enable);
    // Emitted only after the list has switched, so a receiver that reads the list's state finds
    // sorting already on or off.
    emit sortingEnabled(enable);
}

void CheckResultsRelay::BeginStatusProgress(std::string_view text, int range) {
    status_.BeginStatusProgress(text, range);
}

void CheckResultsRelay::StepStatusProgress() {
    status_.StepStatusProgress();
}

void CheckResultsRelay::EndStatusProgress() {
    // The rows first: the shown count the status bar writes may be that of the list.
    list_.FlushRows();
    status_.EndStatusProgress();
}

}  // namespace lorvane::ui
