#pragma once

// Builders for the case-form dictionary tests: records from literal forms, and the expected bytes
// of their files.

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dict/inflected_name_dictionary.h"

namespace lorvane {

// Lets failed comparisons show the forms instead of raw object bytes.
inline void PrintTo(const CaseForms& cases, std::ostream* out) {
    *out << "{";
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        *out << (number > 1 ? ", \"" : "\"") << cases.GetForm(number) << "\"";
    }
    *out << "}";
}

}  // namespace lorvane

namespace lorvane::testing {

inline CaseForms Forms(std::initializer_list<std::pair<int, std::string_view>> forms) {
    CaseForms cases;
    for (const auto& [number, text] : forms) {
        cases.SetForm(std::string(text), number);
    }
    return cases;
}

template <class Record>
Record CaseRecord(CaseForms main, std::vector<CaseForms> aliases = {}) {
    Record record;
    record.cases = std::move(main);
    record.aliases = std::move(aliases);
    return record;
}

inline std::string Int32Bytes(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return out;
}

// A string shorter than 255 bytes: one length byte, then the text.
inline std::string StringBytes(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

inline std::string FormsBytes(const CaseForms& cases) {
    std::string out;
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        out += StringBytes(cases.GetForm(number));
    }
    return out;
}

}  // namespace lorvane::testing
