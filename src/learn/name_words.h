#pragma once

// The words of a body's or a kind's name as the learning of dictionaries compares them: with
// the differences that do not make another name (ё and е, quotes, the abbreviations Г. and РФ)
// set apart from case endings and from misspellings.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// One word of a name or a title (code page 1251, upper case), or the two words of
// "РОССИЙСКОЙ ФЕДЕРАЦИИ" taken as one, so that РФ can stand for them.
struct NameWord {
    std::string text;                // as written
    std::string key;                 // ё as е, quotes dropped
    bool city_abbreviation = false;  // Г. or Г
    bool russia = false;  // РФ, РОССИИ, РОССИЙСКОЙ ФЕДЕРАЦИИ in any case
    bool russia_abbreviation = false;  // РФ
};

// The words of a normalised text, split at spaces.
std::vector<NameWord> SplitNameWords(std::string_view text);
std::string JoinNameWords(const std::vector<NameWord>& words, std::size_t first, std::size_t count);

enum class WordMatch {
    kNone,
    kSame,      // equal but for ё/е and quotes
    kCaseForm,  // the same word with another ending
    kVariant,   // Г. for ГОРОДА, РФ for РОССИИ and the like
    kFuzzy,     // one or two letters apart, besides the ending
};

// How a word of a name (`name`) compares with a word of a title (`title`). kFuzzy only when
// `fuzzy` is set: it costs much more than the others.
WordMatch CompareWords(const NameWord& name, const NameWord& title, bool fuzzy);

// The nominative word a misspelt `name` word was meant to be, read from the title's `title`
// word (which may carry another case ending).
std::string CorrectedWord(std::string_view name, std::string_view title);

// Damerau-Levenshtein distance (adjacent transpositions counting one) of two byte strings, or
// `limit` + 1 when it is larger than `limit`.
int EditDistance(std::string_view a, std::string_view b, int limit);

// A name with every difference that never makes another name taken out: ё as е, no quotes,
// dashes and spaces, Г. and ГОРОД as ГОРОДА, РФ and РОССИЙСКОЙ ФЕДЕРАЦИИ as РОССИИ. Two names with
// the same key are one name written twice.
std::string SpellingKey(std::string_view name);

}  // namespace lorvane
