#include "check/check_results.h"

#include <unordered_map>

#include "dict/right_num_dict.h"
#include "dict/word_list_dict.h"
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

bool IsExtraSide(std::int32_t kind) {
    return kind == ExtraKind || kind == ExtraBody || kind == ExtraDate || kind == ExtraNumber;
}

bool IsMissingSide(std::int32_t kind) {
    return kind == MissingKind || kind == MissingBody || kind == MissingDate ||
           kind == MissingNumber;
}

}  // namespace

void CheckResults::SetDictionaries(const CRightNumDict* correct_records,
                                   const CHiddenErrorDict* hidden_errors) {
    correct_records_ = correct_records;
    hidden_errors_ = hidden_errors;
}

void CheckResults::SetListener(CheckResultsListener* listener) {
    listener_ = listener ? listener : &default_listener_;
}

void CheckResults::AddError(std::string file_name, std::shared_ptr<const AttributeSet> record,
                            std::shared_ptr<const AttributeSet> title, std::int32_t kind,
                            std::int32_t number_in_base, std::string message, std::string item,
                            const OleDate& date) {
    if (IsCorrectRecord(number_in_base, kind, item, date)) {
        return;
    }
    if (!item.empty() && IsNonDisplayed(item)) {
        return;
    }
    ErrorEntry& entry = all_errors_.emplace_back();
    entry.FileName = std::move(file_name);
    entry.RecordAttributes = std::move(record);
    entry.TitleAttributes = std::move(title);
    entry.Kind = kind;
    entry.NumberInBase = number_in_base;
    entry.Message = std::move(message);
    entry.Item = std::move(item);
    entry.ErrorDate = date;
    if (record_location_.file) {
        if (!shared_location_) {
            shared_location_ = std::make_shared<const RecordLocation>(record_location_);
        }
        entry.Location = shared_location_;
    }
    const int index = static_cast<int>(all_errors_.size()) - 1;
    if (IsShown(entry)) {
        listener_->AddErrorRow(entry, index);
        shown_.push_back(index);
    }
    if (kind >= 0 && kind < kErrorKindCount) {
        ++current_statistics_.Counts[kind];
    }
    UpdateCountPanes();
}

void CheckResults::AddCheckedFile(std::string path) {
    current_statistics_.CheckedFiles.push_back(std::move(path));
}

void CheckResults::SetRecordLocation(const RecordLocation& where) {
    record_location_ = where;
    shared_location_.reset();
}

void CheckResults::StartNewCheck() {
    SetRecordLocation({});
    previous_errors_ = std::move(all_errors_);
    all_errors_.clear();
    shown_.clear();
    listener_->ClearRows();
    listener_->UpdateCountPanes(0, 0);
    listener_->SetRepeatCountPane(0);
    previous_statistics_ = std::move(current_statistics_);
    current_statistics_ = CheckStatistics{};
}

bool CheckResults::IsShown(const ErrorEntry& entry) const {
    const std::int32_t kind = entry.Kind;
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
    if (kind < 0 || kind >= kErrorKindCount) {
        return true;
    }
    return filter_.flags[kFlagOfKind[kind]] != 0;
}

void CheckResults::RefreshShown() {
    listener_->ClearRows();
    shown_.clear();
    listener_->BeginStatusProgress("Обновление"_cp, TotalCount());
    for (int i = 0; i < TotalCount(); ++i) {
        listener_->StepStatusProgress();
        if (IsShown(all_errors_[i])) {
            listener_->AddErrorRow(all_errors_[i], i);
            shown_.push_back(i);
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

bool CheckResults::IsCorrectRecord(std::int32_t number_in_base, std::int32_t kind,
                                   const std::string& item, const OleDate& date) const {
    if (!correct_records_) {
        return false;
    }
    for (const CRightNumRec& record : correct_records_->Records()) {
        if (record.NumberInBase() != number_in_base || record.Kind() != kind) {
            continue;
        }
        if (IsDateError(kind) ? record.ErrorDate().value == date.value : record.Item() == item) {
            return true;
        }
    }
    return false;
}

bool CheckResults::IsNonDisplayed(const std::string& item) const {
    return hidden_errors_ && hidden_errors_->IsNonDisplayed(item);
}

void CheckResults::CountRepeats() {
    const int count = TotalCount();
    listener_->BeginStatusProgress("Индексирование"_cp, 2 * count);
    // One map per kind 0..3 from item to group; each group remembers its size.
    std::unordered_map<std::string, int> groups_of_kind[4];
    std::vector<int> group_sizes;
    std::vector<int> group_of_entry(static_cast<std::size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        listener_->StepStatusProgress();
        const ErrorEntry& entry = all_errors_[i];
        if (entry.Kind < MissingKind || entry.Kind > ExtraBody) {
            continue;
        }
        const auto [it, inserted] = groups_of_kind[entry.Kind].try_emplace(
            entry.Item, static_cast<int>(group_sizes.size()));
        if (inserted) {
            group_sizes.push_back(0);
        }
        group_of_entry[i] = it->second;
        ++group_sizes[it->second];
    }
    for (int i = 0; i < count; ++i) {
        listener_->StepStatusProgress();
        if (group_of_entry[i] >= 0) {
            all_errors_[i].RepeatCount = group_sizes[group_of_entry[i]];
        }
    }
    listener_->EndStatusProgress();
}

void CheckResults::UpdateCountPanes() {
    listener_->UpdateCountPanes(TotalCount(), ShownCount());
}

}  // namespace lorvane
