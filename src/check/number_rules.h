#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// A number longer than three bytes that ends in "-3" or "-0"; fills the message then.
bool IsSuspiciousNumber(const std::string& number, std::string& message);

// True when the number is made of title numbers and "/" only (123/45 with 123 and 45).
bool NumberCoveredByTitle(std::string number, const std::vector<std::string>& title_numbers);

// A title number of a joint act ("24-р/398-р") split at "/" into two or more parts that are
// each one of `record_numbers`: the positions of those record numbers, ascending, each used
// once. Empty when the number is not such a joint number.
std::vector<std::size_t> JointNumberParts(std::string_view number,
                                          const std::vector<std::string>& record_numbers);

}  // namespace lorvane
