#pragma once

// What the error list and the status bar are told while errors are collected. The windows
// implement it; a check without a window leaves every notification empty.

#include <string_view>

namespace lorvane {

struct ErrorEntry;

class CheckResultsListener {
public:
    virtual ~CheckResultsListener() = default;

    virtual void ClearRows() {}
    // A displayed error; `index` is its position in the list of all errors.
    virtual void AddErrorRow(const ErrorEntry& /*entry*/, int /*index*/) {}
    virtual void UpdateCountPanes(int /*total*/, int /*shown*/) {}
    virtual void SetRepeatCountPane(int /*count*/) {}
    virtual void ResetSortIndicator() {}
    // At the start of a run: whether the list keeps its selected row, and sorting off until the
    // run ends.
    virtual void RememberSelection(bool /*keep*/) {}
    virtual void EnableSorting(bool /*enable*/) {}
    virtual void BeginStatusProgress(std::string_view /*text*/, int /*range*/) {}
    virtual void StepStatusProgress() {}
    virtual void EndStatusProgress() {}
};

}  // namespace lorvane
