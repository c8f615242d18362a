#pragma once

// What is known of one document: from its attribute lines (the record set) or recognised in its
// title (the title set). The add operations normalise what they receive, so that every later
// comparison of two entries is an exact byte comparison.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date.h"

namespace lorvane {

class AttributeSet {
public:
    // Normalised and trimmed; "..." (an export's empty field) is skipped, an empty text is kept.
    void AddKind(std::string_view text);
    void AddBody(std::string_view text);
    // Puts the normalised text in place of body `index`; a text that AddBody would skip, or an
    // empty one, removes that body instead.
    void ReplaceBody(std::size_t index, std::string_view text);
    // As AddKind, then trailing punctuation is stripped (see the .cpp for the exact rule).
    void AddNumber(std::string_view text);
    // Years 1 to 99 count from 1900; years 101 to 1910 are rejected; the date carries the time
    // of day 10:03:02. An impossible date is kept as an invalid date with the day number 0.
    void AddDate(int day, int month, int year);

    void SetTitleLines(std::vector<std::string> lines) { title_lines_ = std::move(lines); }
    void SetNumberInBase(std::int32_t number) { number_in_base_ = number; }
    // Ignored when the text is already one of the kinds; an empty text clears it.
    void SetCombinationKind(std::string_view kind);

    // Drops empty and repeated entries (first occurrences stay, in order), then the first kind
    // equal to the combination kind. Dates are equal when their day numbers are.
    void RemoveDuplicates();
    // Everything but the title lines.
    void Clear();

    const std::vector<std::string>& GetKinds() const { return kinds_; }
    const std::vector<std::string>& GetBodies() const { return bodies_; }
    const std::vector<OleDate>& GetDates() const { return dates_; }
    const std::vector<std::string>& GetNumbers() const { return numbers_; }
    std::int32_t GetNumberInBase() const { return number_in_base_; }
    const std::string& GetCombinationKind() const { return combination_kind_; }
    const std::vector<std::string>& GetTitleLines() const { return title_lines_; }
    int GetKindCount() const { return static_cast<int>(kinds_.size()); }
    int GetBodyCount() const { return static_cast<int>(bodies_.size()); }

    friend bool operator==(const AttributeSet&, const AttributeSet&) = default;

private:
    friend class AttributeSnapshot;

    std::vector<std::string> kinds_;
    std::vector<std::string> bodies_;
    std::vector<OleDate> dates_;
    std::vector<std::string> numbers_;
    std::int32_t number_in_base_ = 0;
    std::string combination_kind_;
    std::vector<std::string> title_lines_;
};

}  // namespace lorvane
