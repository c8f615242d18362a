/*
 * Rules about document numbers, each a free function with no shared state: a check for a
 * suspicious ending, a test that a number is built only from title numbers, and a backtracking
 * split of a joint title number into distinct record numbers that stops after a fixed count of
 * tries.
 */
#include "check/number_rules.h"

#include <algorithm>
#include <list>

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

bool IsSuspiciousNumber(const std::string& number, std::string& message) {
    const std::size_t n = number.size();
    // Numbers of three bytes or fewer never qualify, so "12-3" is flagged and "1-3" is not;
    // `message` is written only when the result is true.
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
    // Longest first, so a short title number such as 12 cannot take bytes out of a longer 123
    // before that one is removed. Each title number erases only its first occurrence, and an empty
    // number counts as covered.
    for (auto it = by_length.rbegin(); it != by_length.rend(); ++it) {
        const std::size_t at = number.find(**it);
        if (at != std::string::npos) {
            number.erase(at, (*it)->size());
        }
    }
    return number.find_first_not_of('/') == std::string::npos;
}

namespace {

// Covers `number` from `at` on with unused record numbers, each followed by "/" or the end;
// `budget` bounds the tries, as numbers that are prefixes of one another branch.
bool CoverJointNumber(std::string_view number, std::size_t at,
                      const std::vector<std::string>& record_numbers, std::vector<bool>& used,
                      std::vector<std::size_t>& positions, int& budget) {
    if (at == number.size()) {
        return positions.size() >= 2;
    }
    for (std::size_t r = 0; r < record_numbers.size(); ++r) {
        const std::string& part = record_numbers[r];
        if (used[r] || part.empty() || number.substr(at, part.size()) != part) {
            continue;
        }
        const std::size_t end = at + part.size();
        if (end != number.size() && number[end] != '/') {
            continue;
        }
        // Once the budget runs out, every open call returns false, so the whole search fails
        // instead of giving a partial split.
        if (--budget < 0) {
            return false;
        }
        used[r] = true;
        positions.push_back(r);
        // The "/" after a part is stepped over, so "24-р/398-р" tries "24-р" at 0 and then "398-р"
        // from the byte after the slash.
        if (CoverJointNumber(number, end == number.size() ? end : end + 1, record_numbers, used,
                             positions, budget)) {
            return true;
        }
        used[r] = false;
        positions.pop_back();
    }
    return false;
}

}  // namespace

std::vector<std::size_t> JointNumberParts(std::string_view number,
                                          const std::vector<std::string>& record_numbers) {
    // A number with no "/", or one that ends in "/", cannot have two parts; this test also keeps
    // back() away from an empty number.
    if (number.find('/') == std::string_view::npos || number.back() == '/') {
        return {};
    }
    std::vector<bool> used(record_numbers.size(), false);
    std::vector<std::size_t> positions;
    int budget = 1000;
    if (!CoverJointNumber(number, 0, record_numbers, used, positions, budget)) {
        return {};
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace lorvane
