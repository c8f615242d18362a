#pragma once

// The errors and statistics of the current check and of the one before it. Errors excused by
// the correct records or the non-displayed errors are dropped; the display filter decides which
// of the others the error list shows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/check_results_listener.h"
#include "check/error_entry.h"
#include "check/error_list.h"
#include "settings/check_options.h"

namespace lorvane {

class CorrectRecordList;
class HiddenErrorList;

class CheckResults {
public:
    void SetDictionaries(const CorrectRecordList* correct_records,
                         const HiddenErrorList* hidden_errors);
    void SetListener(CheckResultsListener* listener);
    CheckResultsListener* Listener() const { return listener_; }

    // The attribute sets are shared snapshots: several errors of one document refer to the
    // same copy as long as the set did not change between them.
    void AddError(std::string_view file_name, AttributeSnapshot record, AttributeSnapshot title,
                  ErrorKind kind, std::int32_t number_in_base, std::string_view message,
                  std::string_view item, const OleDate& date);
    // `shown_name` (code page 1251) is the name the file's errors carry; by default the part of
    // the path after its last separator.
    void AddCheckedFile(std::string path, std::string shown_name = {});
    // The record whose errors are added next; its errors keep its location once.
    void SetRecordLocation(const RecordLocation& where);
    void StartNewCheck();

    bool IsShown(const ErrorEntry& entry) const;
    void RefreshShown();
    void SetSideFilter(std::int32_t side);
    bool IsCorrectRecord(std::int32_t number_in_base, ErrorKind kind, std::string_view item,
                         const OleDate& date) const;
    bool IsNonDisplayed(std::string_view item) const;
    // Gives every missing or extra kind or body error the number of errors of the check with
    // the same kind and item.
    void CountRepeats();

    const ErrorList& AllErrors() const { return all_errors_; }
    const ErrorList& PreviousErrors() const { return previous_errors_; }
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
    // The correct records by number in base, kept while a run adds errors (from StartNewCheck
    // to CountRepeats), when the dictionary can only grow: records marked meanwhile are taken
    // in at the next look-up. Outside a run the dictionary is walked as it stands.
    struct CorrectRecordIndex {
        bool active = false;
        std::size_t covered = 0;
        std::unordered_multimap<std::int32_t, std::size_t> positions;
    };

    bool IsShownKind(ErrorKind kind) const;
    void ShowRow(int index);
    void UpdateCountPanes();

    const CorrectRecordList* correct_records_ = nullptr;
    const HiddenErrorList* hidden_errors_ = nullptr;
    CheckResultsListener default_listener_;
    CheckResultsListener* listener_ = &default_listener_;

    ErrorList all_errors_;
    std::vector<int> shown_;
    ErrorList previous_errors_;
    mutable CorrectRecordIndex correct_index_;
    DisplayFilter filter_;
    CheckStatistics current_statistics_;
    CheckStatistics previous_statistics_;
    RecordLocation record_location_;
};

}  // namespace lorvane
