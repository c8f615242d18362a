#pragma once

// Which known or more frequent name another name is probably a misspelling of: the names that
// differ from it only in ё/е, quotes, dashes, spaces, Г./ГОРОДА or РФ/РОССИИ, or, besides those,
// in one or two letters (a transposition counting as one).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lorvane {

class SpellingIndex {
public:
    // A name that counts `weight` (known names count more than any learned one); a match
    // reports `original`, the name `name` belongs to (an alias reports its record).
    void Add(std::string_view name, std::int64_t weight, std::string original);

    // The original of the heaviest name heavier than `weight` that `name` probably misspells:
    // first one written alike, then, with `letters`, one a letter or two apart. Empty when none.
    std::string ProbableOriginal(std::string_view name, std::int64_t weight, bool letters) const;

private:
    struct Entry {
        std::string key;
        std::int64_t weight = 0;
        std::string original;
        std::vector<unsigned char> letters;  // counts of each letter, for a quick first test
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> by_key_;
    std::unordered_map<std::size_t, std::vector<std::size_t>> by_length_;
};

// How many letters a name's key may differ by and still be a misspelling: long names two,
// short ones one, very short ones none.
int LetterSlips(std::size_t key_length);

}  // namespace lorvane
