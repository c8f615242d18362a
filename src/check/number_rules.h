#pragma once

#include <string>
#include <vector>

namespace lorvane {

// A number longer than three bytes that ends in "-3" or "-0"; fills the message then.
bool IsSuspiciousNumber(const std::string& number, std::string& message);

// True when the number is made of title numbers and "/" only (123/45 with 123 and 45).
bool NumberCoveredByTitle(std::string number, const std::vector<std::string>& title_numbers);

}  // namespace lorvane
