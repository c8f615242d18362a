#include "check/number_rules.h"

#include <list>

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

bool IsSuspiciousNumber(const std::string& number, std::string& message) {
    const std::size_t n = number.size();
    if (n <= 3 || number[n - 2] != '-') {
        return false;
    }
    const char last = number[n - 1];
    if (last != '3' && last != '0') {
        return false;
    }
    message = FormatText("Подозрительный номер: %s - цифра %c в конце номера"_cp, number, last);
    return true;
}

bool NumberCoveredByTitle(std::string number, const std::vector<std::string>& title_numbers) {
    // Ordered by ascending length; among equal lengths a later title number comes first.
    std::list<const std::string*> by_length;
    for (const std::string& title_number : title_numbers) {
        const std::size_t length = title_number.size();
        if (by_length.empty() || length <= by_length.front()->size()) {
            by_length.push_front(&title_number);
        } else if (length > by_length.back()->size()) {
            by_length.push_back(&title_number);
        } else {
            auto it = by_length.begin();
            for (auto next = std::next(it); next != by_length.end(); ++it, ++next) {
                if ((*it)->size() < length && (*next)->size() >= length) {
                    break;
                }
            }
            by_length.insert(std::next(it), &title_number);
        }
    }
    for (auto it = by_length.rbegin(); it != by_length.rend(); ++it) {
        const std::size_t at = number.find(**it);
        if (at != std::string::npos) {
            number.erase(at, (*it)->size());
        }
    }
    return number.find_first_not_of('/') == std::string::npos;
}

}  // namespace lorvane
