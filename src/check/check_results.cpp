/*
 * Collects the errors of a check run, drops those excused by the correct-record dictionary or
 * hidden by item, and passes those the display filter allows to a listener as rows while counting
 * errors per kind. StartNewCheck moves the current errors and statistics to the previous ones;
 * AddError takes each error of the run; CountRepeats then numbers how often an item recurs and
 * switches the correct-record index off. Filter changes rebuild the shown rows through
 * RefreshShown.
 */
#include "check/check_results.h"

#include <algorithm>
#include <unordered_map>

#include "dict/correct_record_list.h"
#include "dict/word_lists.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// The display flag that governs each error kind.
constexpr DisplayFilter::Flag kFlagOfKind[kErrorKindCount] = {
    DisplayFilter::ShowKindErrors,        DisplayFilter::ShowKindErrors,
    DisplayFilter::ShowBodyErrors,        DisplayFilter::ShowBodyErrors,
    DisplayFilter::ShowDateErrors,        DisplayFilter::ShowDateErrors,
    DisplayFilter::ShowNumberErrors,      DisplayFilter::ShowNumberErrors,
    DisplayFilter::ShowCombinationErrors, DisplayFilter::ShowUnknownKindErrors,
    DisplayFilter::ShowUnknownBodyErrors, DisplayFilter::ShowSuspiciousNumberErrors,
};

// Side filter 1 keeps only these kinds; side 2 keeps only the IsMissingSide ones.
bool IsExtraSide(ErrorKind kind) {
    using enum ErrorKind;
    return kind == ExtraKind || kind == ExtraBody || kind == ExtraDate || kind == ExtraNumber;
}

bool IsMissingSide(ErrorKind kind) {
    using enum ErrorKind;
    return kind == MissingKind || kind == MissingBody || kind == MissingDate ||
           kind == MissingNumber;
}

}  // namespace

// Either may be null, which turns its check off.
void CheckResults::SetDictionaries(const CorrectRecordList* correct_records,
                                   const HiddenErrorList* hidden_errors) {
    correct_records_ = correct_records;
    hidden_errors_ = hidden_errors;
}

void CheckResults::SetListener(CheckResultsListener* listener) {
    // Null falls back to the built-in listener, so listener_ is never null and ShowRow can tell a
    // window from none.
    listener_ = listener ? listener : &default_listener_;
}

void CheckResults::AddError(std::string_view file_name, AttributeSnapshot record,
                            AttributeSnapshot title, ErrorKind kind, std::int32_t number_in_base,
                            std::string_view message, std::string_view item, const OleDate& date) {
    // Excused errors are dropped before anything is stored, counted or shown; an empty item is
    // never looked up among the hidden ones.
    if (IsCorrectRecord(number_in_base, kind, item, date)) {
        return;
    }
    if (!item.empty() && IsNonDisplayed(item)) {
        return;
    }
    const ErrorList::Source source{file_name, std::move(record), std::move(title),
                                   &record_location_};
    all_errors_.Append(source, kind, number_in_base, message, item, date);
    if (IsShownKind(kind)) {
        ShowRow(TotalCount() - 1);
    }
    if (IsKnownErrorKind(kind)) {
        // Only known kinds have a slot in the counts.
        ++current_statistics_.Counts[Index(kind)];
    }
    UpdateCountPanes();
}

void CheckResults::ShowRow(int index) {
    // A check without a window does without the whole entry.
    if (listener_ != &default_listener_) {
        listener_->AddErrorRow(all_errors_[static_cast<std::size_t>(index)], index);
    }
    // The index is kept even without a window, so the shown list matches what a window would hold.
    shown_.push_back(index);
}

void CheckResults::AddCheckedFile(std::string path, std::string shown_name) {
    if (shown_name.empty()) {
        // Either separator counts: "C:\data/a.dic" shows as "a.dic", converted from UTF-8 to code
        // page 1251.
        const std::size_t slash = path.find_last_of("/\\");
        shown_name = Utf8ToCp1251(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    current_statistics_.CheckedFileNames.push_back(std::move(shown_name));
    current_statistics_.CheckedFiles.push_back(std::move(path));
}

void CheckResults::SetRecordLocation(const RecordLocation& where) {
    record_location_ = where;
}

void CheckResults::StartNewCheck() {
    SetRecordLocation({});
    // The errors and statistics of the last run become the previous ones; the moved-from list is
    // cleared to a known empty state.
    previous_errors_ = std::move(all_errors_);
    all_errors_.clear();
    shown_ = {};
    correct_index_ = {};
    // Active for the whole run, until CountRepeats drops it.
    correct_index_.active = true;
    listener_->ClearRows();
    listener_->UpdateCountPanes(0, 0);
    listener_->SetRepeatCountPane(0);
    previous_statistics_ = std::move(current_statistics_);
    current_statistics_ = CheckStatistics{};
}

bool CheckResults::IsShown(const ErrorEntry& entry) const {
    return IsShownKind(entry.Kind);
}

bool CheckResults::IsShownKind(ErrorKind kind) const {
    // Side 0 passes every kind, 1 only extra ones, 2 only missing ones, any other value none;
    // MissingKind under side 1 is hidden.
    switch (filter_.side) {
        case 0:
            break;
        case 1:
            if (!IsExtraSide(kind)) {
                return false;
            }
            break;
        case 2:
            if (!IsMissingSide(kind)) {
                return false;
            }
            break;
        default:
            return false;
    }
    // Kinds outside the table pass once their side is allowed.
    if (!IsKnownErrorKind(kind)) {
        return true;
    }
    return filter_.flags[kFlagOfKind[Index(kind)]] != 0;
}

void CheckResults::RefreshShown() {
    listener_->ClearRows();
    shown_.clear();
    listener_->BeginStatusProgress("Обновление"_cp, TotalCount());
    for (int i = 0; i < TotalCount(); ++i) {
        listener_->StepStatusProgress();
        if (IsShownKind(all_errors_.Kind(static_cast<std::size_t>(i)))) {
            ShowRow(i);
        }
    }
    UpdateCountPanes();
    listener_->EndStatusProgress();
}

void CheckResults::SetSideFilter(std::int32_t side) {
    filter_.side = side;
    listener_->ResetSortIndicator();
    RefreshShown();
}

bool CheckResults::IsCorrectRecord(std::int32_t number_in_base, ErrorKind kind,
                                   std::string_view item, const OleDate& date) const {
    if (!correct_records_) {
        return false;
    }
    const std::vector<CorrectRecord>& records = correct_records_->Records();
    const auto excuses = [&](const CorrectRecord& record) {
        if (record.number_in_base != number_in_base || record.kind != kind) {
            return false;
        }
        // Date errors match on the day number alone, not its status; the others match on the item
        // text.
        return IsDateError(kind) ? record.error_date.value == date.value : record.item == item;
    };
    // Outside a run the list is scanned in full on each call.
    if (!correct_index_.active) {
        return std::any_of(records.begin(), records.end(), excuses);
    }
    // A shorter list cannot be the one indexed, so the index starts over; only growth and
    // shrinkage are noticed, so records already covered must not change in place while it is
    // active.
    if (records.size() < correct_index_.covered) {
        correct_index_.positions.clear();
        correct_index_.covered = 0;
    }
    // Indexes only the records appended since the last call, keyed by their number in base.
    for (; correct_index_.covered < records.size(); ++correct_index_.covered) {
        correct_index_.positions.emplace(records[correct_index_.covered].number_in_base,
                                         correct_index_.covered);
    }
    // Only records with the same number in base are tested.
    const auto [first, last] = correct_index_.positions.equal_range(number_in_base);
    for (auto it = first; it != last; ++it) {
        if (excuses(records[it->second])) {
            return true;
        }
    }
    return false;
}

bool CheckResults::IsNonDisplayed(std::string_view item) const {
    return hidden_errors_ && hidden_errors_->IsNonDisplayed(item);
}

void CheckResults::CountRepeats() {
    // The run has added its errors: the dictionary may change freely from here on.
    correct_index_ = {};
    const int count = TotalCount();
    // Two passes over the errors, one progress step each.
    listener_->BeginStatusProgress("Индексирование"_cp, 2 * count);
    // One map per kind 0..3 from item to group; each group remembers its size. The items are
    // views of the kept errors.
    std::unordered_map<std::string_view, int> groups_of_kind[4];
    std::vector<int> group_sizes;
    std::vector<int> group_of_entry(static_cast<std::size_t>(count), -1);
    for (std::size_t i = 0; i < group_of_entry.size(); ++i) {
        listener_->StepStatusProgress();
        const ErrorKind kind = all_errors_.Kind(i);
        // Only these four kinds are grouped; their Index values serve as positions 0 to 3 of
        // groups_of_kind.
        if (kind != ErrorKind::MissingKind && kind != ErrorKind::ExtraKind &&
            kind != ErrorKind::MissingBody && kind != ErrorKind::ExtraBody) {
            continue;
        }
        // Example: three ExtraKind errors with item "X" and one MissingKind "X" form two groups,
        // of sizes 3 and 1, since each kind has its own map.
        const auto [it, inserted] = groups_of_kind[Index(kind)].try_emplace(
            all_errors_.Item(i), static_cast<int>(group_sizes.size()));
        if (inserted) {
            group_sizes.push_back(0);
        }
        group_of_entry[i] = it->second;
        ++group_sizes[it->second];
    }
    for (std::size_t i = 0; i < group_of_entry.size(); ++i) {
        listener_->StepStatusProgress();
        if (group_of_entry[i] >= 0) {
            // Each grouped error gets its group's size, 3 or 1 in that example; other errors keep
            // their repeat count.
            all_errors_.SetRepeatCount(i, group_sizes[group_of_entry[i]]);
        }
    }
    listener_->EndStatusProgress();
}

void CheckResults::UpdateCountPanes() {
    listener_->UpdateCountPanes(TotalCount(), ShownCount());
}

}  // namespace lorvane
