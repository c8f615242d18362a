#include "document/attribute_set.h"

#include <algorithm>
#include <type_traits>
#include <unordered_set>

#include "text/normalize.h"

namespace lorvane {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// NormalizeText leaves texts of one or two bytes untrimmed; an attribute value must not keep
// the leading space of a plain-layout value line (" 7" would never equal the title's "7").
std::string NormalizedValue(std::string_view text) {
    std::string value(text);
    NormalizeText(value);
    const auto first = std::find_if_not(value.begin(), value.end(), IsBlank) - value.begin();
    const auto last =
        std::find_if_not(value.rbegin(), value.rend(), IsBlank).base() - value.begin();
    if (first >= last) {
        return {};
    }
    value.erase(static_cast<std::size_t>(last));
    value.erase(0, static_cast<std::size_t>(first));
    return value;
}

bool IsEmptyFieldMark(const std::string& value) {
    return value == "...";
}

// Keeps the first entry of every key, in order; hashing keeps a record with a huge value section
// linear.
template <class T, class Key, class Drop>
void KeepFirstOccurrences(std::vector<T>& items, Key key, Drop drop) {
    // A document names a handful of each: comparing with the kept ones is cheaper than hashing
    // copies of them, and a set is only worth it for long lists.
    constexpr std::size_t kLinearUpTo = 32;
    std::size_t kept = 0;
    if (items.size() <= kLinearUpTo) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (drop(items[i])) {
                continue;
            }
            bool repeated = false;
            for (std::size_t k = 0; k < kept && !repeated; ++k) {
                repeated = key(items[k]) == key(items[i]);
            }
            if (!repeated) {
                if (kept != i) {
                    items[kept] = std::move(items[i]);
                }
                ++kept;
            }
        }
        items.resize(kept);
        return;
    }
    std::unordered_set<std::decay_t<std::invoke_result_t<Key, const T&>>> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!drop(items[i]) && seen.insert(key(items[i])).second) {
            if (kept != i) {
                items[kept] = std::move(items[i]);
            }
            ++kept;
        }
    }
    items.resize(kept);
}

void RemoveEmptyAndRepeated(std::vector<std::string>& texts) {
    KeepFirstOccurrences(
        texts, [](const std::string& text) -> const std::string& { return text; },
        [](const std::string& text) { return text.empty(); });
}

}  // namespace

void AttributeSet::AddKind(std::string_view text) {
    std::string value = NormalizedValue(text);
    if (!IsEmptyFieldMark(value)) {
        kinds_.push_back(std::move(value));
    }
}

void AttributeSet::AddBody(std::string_view text) {
    std::string value = NormalizedValue(text);
    if (!IsEmptyFieldMark(value)) {
        bodies_.push_back(std::move(value));
    }
}

void AttributeSet::ReplaceBody(std::size_t index, std::string_view text) {
    std::string value = NormalizedValue(text);
    if (value.empty() || IsEmptyFieldMark(value)) {
        bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        bodies_[index] = std::move(value);
    }
}

void AttributeSet::AddNumber(std::string_view text) {
    std::string value = NormalizedValue(text);
    if (IsEmptyFieldMark(value)) {
        return;
    }
    // One pass over the list, each mark looked at once: "12.," loses both marks, "12,." keeps
    // the comma. A closing bracket stays when its opening one is in the number: "(1)", "<5>".
    for (const char mark : {',', '>', ';', '.', ')', ']'}) {
        if (value.empty() || value.back() != mark) {
            continue;
        }
        if ((mark == ')' && value.find('(') != std::string::npos) ||
            (mark == '>' && value.find('<') != std::string::npos)) {
            break;
        }
        value.pop_back();
    }
    numbers_.push_back(NormalizedValue(value));
}

void AttributeSet::AddDate(int day, int month, int year) {
    if (year >= 101 && year <= 1910) {
        return;
    }
    if (year >= 1 && year <= 99) {
        year += 1900;
    }
    dates_.push_back(OleDate::FromDateTime(year, month, day, 10, 3, 2));
}

void AttributeSet::SetCombinationKind(std::string_view kind) {
    if (std::find(kinds_.begin(), kinds_.end(), kind) == kinds_.end()) {
        combination_kind_ = kind;
    }
}

void AttributeSet::RemoveDuplicates() {
    // Exact day numbers: every date made here carries the same time of day.
    KeepFirstOccurrences(
        dates_, [](const OleDate& date) { return date.value; },
        [](const OleDate&) { return false; });
    RemoveEmptyAndRepeated(kinds_);
    RemoveEmptyAndRepeated(numbers_);
    RemoveEmptyAndRepeated(bodies_);
    const auto combination = std::find(kinds_.begin(), kinds_.end(), combination_kind_);
    if (combination != kinds_.end()) {
        kinds_.erase(combination);
    }
}

void AttributeSet::Clear() {
    kinds_.clear();
    bodies_.clear();
    dates_.clear();
    numbers_.clear();
    combination_kind_.clear();
    number_in_base_ = 0;
}

}  // namespace lorvane
