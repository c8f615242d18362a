#pragma once

// The errors and statistics of the current check and of the one before it. Errors excused by
// the correct records or the non-displayed errors are dropped; the display filter decides which
// of the others the error list shows.

#include <memory>
#include <string>
#include <vector>

#include "check/check_results_listener.h"
#include "check/error_entry.h"
#include "settings/check_options.h"

namespace lorvane {

class CRightNumDict;
class CHiddenErrorDict;

class CheckResults {
public:
    void SetDictionaries(const CRightNumDict* correct_records,
                         const CHiddenErrorDict* hidden_errors);
    void SetListener(CheckResultsListener* listener);
    CheckResultsListener* Listener() const { return listener_; }

    // The attribute sets are shared snapshots: several errors of one document refer to the
    // same copy as long as the set did not change between them.
    void AddError(std::string file_name, std::shared_ptr<const AttributeSet> record,
                  std::shared_ptr<const AttributeSet> title, std::int32_t kind,
                  std::int32_t number_in_base, std::string message, std::string item,
                  const OleDate& date);
    void AddCheckedFile(std::string path);
    // The record whose errors are added next; its location is shared by them and made only
    // when the first of them is added.
    void SetRecordLocation(const RecordLocation& where);
    void StartNewCheck();

    bool IsShown(const ErrorEntry& entry) const;
    void RefreshShown();
    void SetSideFilter(std::int32_t side);
    bool IsCorrectRecord(std::int32_t number_in_base, std::int32_t kind, const std::string& item,
                         const OleDate& date) const;
    bool IsNonDisplayed(const std::string& item) const;
    // Gives every missing or extra kind or body error the number of errors of the check with
    // the same kind and item.
    void CountRepeats();

    const std::vector<ErrorEntry>& AllErrors() const { return all_errors_; }
    const std::vector<ErrorEntry>& PreviousErrors() const { return previous_errors_; }
    // Positions in AllErrors of the displayed errors, in order.
    const std::vector<int>& ShownErrors() const { return shown_; }
    int TotalCount() const { return static_cast<int>(all_errors_.size()); }
    int ShownCount() const { return static_cast<int>(shown_.size()); }
    const CheckStatistics& CurrentStatistics() const { return current_statistics_; }
    const CheckStatistics& PreviousStatistics() const { return previous_statistics_; }

    const DisplayFilter& GetDisplayFilter() const { return filter_; }
    // Changes the filter without refilling; call RefreshShown afterwards.
    void SetDisplayFilter(const DisplayFilter& filter) { filter_ = filter; }

private:
    void UpdateCountPanes();

    const CRightNumDict* correct_records_ = nullptr;
    const CHiddenErrorDict* hidden_errors_ = nullptr;
    CheckResultsListener default_listener_;
    CheckResultsListener* listener_ = &default_listener_;

    std::vector<ErrorEntry> all_errors_;
    std::vector<int> shown_;
    std::vector<ErrorEntry> previous_errors_;
    DisplayFilter filter_;
    CheckStatistics current_statistics_;
    CheckStatistics previous_statistics_;
    RecordLocation record_location_;
    std::shared_ptr<const RecordLocation> shared_location_;
};

}  // namespace lorvane
