/*
 * Splits a normalised, upper-case cp1251 text into NameWord records and grades how a word of a
 * name meets a word of a title. Keys fold Ё into Е and drop quotes, and flags mark the city
 * abbreviation and the Russia words. CompareWords tries its tests in a fixed order: equal keys,
 * the Russia words, the city word against its abbreviation, a misspelt city word, then dash-split
 * parts, each tested for equality, a case ending (IsCaseForm) or, only when fuzzy is asked, a slip
 * (FuzzyWords). EditDistance is the bounded distance that FuzzyWords, CorrectedWord and the
 * spelling index rest on. SpellingKey folds a whole name into one string with its variants written
 * out.
 */
#include "learn/name_words.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "text/cp1251_literal.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

// Single cp1251 bytes for capital Ё and Е; KeyOf writes the first as the second.
constexpr char kCapitalYo = '\xA8';
constexpr char kCapitalYe = '\xC5';

// ASCII and typographic quotes; KeyOf drops them wherever they stand in a word, not only at its
// ends.
bool IsQuote(char c) {
    switch (c) {
        case '"':
        case '\'':
        case '\xAB':  // «
        case '\xBB':  // »
        case '\x84':  // „
        case '\x93':  // “
        case '\x94':  // ”
            return true;
        default:
            return false;
    }
}

// Dashes split a key into parts in CompareWords and become spaces in SpellingKey.
bool IsDash(char c) {
    return c == '-' || c == '\x96' || c == '\x97';
}

// Every other byte is kept as it is, so «ЁЛКА» and ЕЛКА get the same key.
std::string KeyOf(std::string_view word) {
    std::string key;
    key.reserve(word.size());
    for (const char c : word) {
        if (!IsQuote(c)) {
            key += c == kCapitalYo ? kCapitalYe : c;
        }
    }
    return key;
}

// The length cap keeps the adjective out: ГОРОД, ГОРОДА and ГОРОДОМ (7 bytes) pass, ГОРОДСКОЙ (9)
// does not.
bool IsCityWord(std::string_view key) {
    return key.starts_with("ГОРОД"_cp) && key.size() <= 7;
}

// The dot stays in the key, since KeyOf drops only quotes, so both spellings are listed.
bool IsCityAbbreviation(std::string_view key) {
    return key == "Г."_cp || key == "Г"_cp;
}

// Exact keys only; РОССИЙСКОЙ ФЕДЕРАЦИИ is marked as a Russia word by the merge in SplitNameWords
// instead.
bool IsRussiaWord(std::string_view key) {
    return key == "РФ"_cp || key == "РОССИЯ"_cp || key == "РОССИИ"_cp || key == "РОССИЕЙ"_cp;
}

// Length of the longest shared byte prefix, never more than the shorter length.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    return n;
}

// Whether every letter of a word's end can belong to a case ending (-ОГО, -АМИ, -ИЕЙ, ...).
bool IsEnding(std::string_view tail) {
    // An empty tail passes, since find_first_not_of finds nothing in it.
    constexpr std::string_view kEndingLetters = "АЕЁИЙОУЫЬЭЮЯМХВГ"_cp;
    return tail.find_first_not_of(kEndingLetters) == std::string_view::npos;
}

// A case ending starts with a vowel, Ь or Й: М, Х, В and Г only follow one (-ОМ, -ЫХ, -ОВ,
// -ОГО). Without this, a slip in a short head word (ДУА against the title's ДУМЫ) passed for
// another case of it.
bool StartsAsEnding(std::string_view tail) {
    // An empty tail counts as a start, so a word that is wholly the shared stem is not rejected
    // here.
    constexpr std::string_view kFirstLetters = "АЕЁИЙОУЫЬЭЮЯ"_cp;
    return tail.empty() || kFirstLetters.find(tail.front()) != std::string_view::npos;
}

// Endings of one word in another case: both words keep a stem of which little is cut off, and
// what differs is made of the letters of endings.
bool IsCaseForm(std::string_view a, std::string_view b) {
    // Example: ГОРОДСКОЙ against ГОРОДСКОГО share 8 bytes, leaving Й and ГО; ГО cannot start an
    // ending and the stem ends in the vowel О, so the prefix drops to 7, leaving ОЙ and ОГО. Both
    // then start as endings, 2·7+1 = 15 ≥ 9, and both tails are made of ending letters, so the two
    // are case forms.
    std::size_t prefix = CommonPrefix(a, b);
    // Endings may share their first vowel (ГОРОДСКОЙ, ГОРОДСКОГО): the stem ends before it.
    constexpr std::string_view kVowels = "АЕЁИОУЫЭЮЯ"_cp;
    // Stops once both tails start as endings, or when the byte before the cut is a consonant,
    // which always stays in the stem.
    while (prefix > 0 &&
           !(StartsAsEnding(a.substr(prefix)) && StartsAsEnding(b.substr(prefix))) &&
           kVowels.find(a[prefix - 1]) != std::string_view::npos) {
        --prefix;
    }
    if (prefix < 2) {
        return false;
    }
    const std::size_t a_rest = a.size() - prefix;
    const std::size_t b_rest = b.size() - prefix;
    // Each tail is at most three bytes, and the stem keeps about half of `a` (2·prefix+1 ≥ its
    // length); only `a`'s length is checked against the stem.
    return a_rest <= 3 && b_rest <= 3 && 2 * prefix + 1 >= a.size() && IsEnding(a.substr(prefix)) &&
           IsEnding(b.substr(prefix)) && StartsAsEnding(a.substr(prefix)) &&
           StartsAsEnding(b.substr(prefix));
}

// Gives one part more than there are dashes; a leading, trailing or doubled dash yields an empty
// part, and an empty word yields one empty part. The loop runs to i == size so that the last part
// is pushed.
std::vector<std::string_view> SplitAtDashes(std::string_view word) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i == word.size() || IsDash(word[i])) {
            parts.push_back(word.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Example: ДУУМА against ДУМЫ is two edits apart, so the first test fails. The shorter word has
// fewer than 5 letters, so stems keep at least 2. Cutting one letter from each gives ДУУМ and ДУМ,
// one edit apart within the limit of 1, so the words count as fuzzy.
bool FuzzyWords(std::string_view a, std::string_view b) {
    // A short word: one slip in the word as it is.
    if (a.size() >= 3 && b.size() >= 3 && EditDistance(a, b, 1) <= 1) {
        return true;
    }
    // Endings may differ besides the slip: compare the stems with up to two letters cut off.
    // Short head words count too (ДУА, ДУУМА for ДУМЫ), but their stems keep two letters.
    for (std::size_t cut_a = 0; cut_a <= 2; ++cut_a) {
        for (std::size_t cut_b = 0; cut_b <= 2; ++cut_b) {
            // Computed from the whole words, so it is the same on every pass.
            const std::size_t least = std::min(a.size(), b.size()) >= 5 ? 4 : 2;
            if (a.size() < 3 || b.size() < 3 || a.size() < cut_a + least ||
                b.size() < cut_b + least) {
                continue;
            }
            const std::string_view stem_a = a.substr(0, a.size() - cut_a);
            const std::string_view stem_b = b.substr(0, b.size() - cut_b);
            // Only stems of 7 or more letters on both sides may differ by two edits.
            const int limit = std::min(stem_a.size(), stem_b.size()) >= 7 ? 2 : 1;
            if (EditDistance(stem_a, stem_b, limit) <= limit) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Splits only at ASCII spaces; runs of spaces give no empty words because of the end > start test.
std::vector<NameWord> SplitNameWords(std::string_view text) {
    std::vector<NameWord> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > start) {
            NameWord word;
            word.text = std::string(text.substr(start, end - start));
            word.key = KeyOf(word.text);
            word.city_abbreviation = IsCityAbbreviation(word.key);
            word.russia_abbreviation = word.key == "РФ"_cp;
            word.russia = IsRussiaWord(word.key);
            // The merged word keeps the first word's other flags, so russia_abbreviation stays
            // false and РФ against it is a variant.
            if (!words.empty() && word.key.starts_with("ФЕДЕРАЦИ"_cp) &&
                words.back().key.starts_with("РОССИЙСК"_cp)) {
                NameWord& pair = words.back();
                pair.text += ' ';
                pair.text += word.text;
                pair.key += ' ';
                pair.key += word.key;
                pair.russia = true;
            } else if (!word.key.empty()) {
                words.push_back(std::move(word));
            }
        }
        // Past the last word this goes beyond the text's size, which ends the loop.
        start = end + 1;
    }
    return words;
}

// Joins the written texts, not the keys, of words [first, first + count), clipped at the vector's
// end; empty when first lies past it.
std::string JoinNameWords(const std::vector<NameWord>& words, std::size_t first,
                          std::size_t count) {
    std::string text;
    for (std::size_t i = first; i < first + count && i < words.size(); ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[i].text;
    }
    return text;
}

WordMatch CompareWords(const NameWord& name, const NameWord& title, bool fuzzy) {
    if (name.key == title.key) {
        return WordMatch::kSame;
    }
    // Both sides are Russia words with different keys here. РФ against a written-out form is a
    // variant; two written-out forms (РОССИИ, РОССИЕЙ, РОССИЙСКОЙ ФЕДЕРАЦИИ) count as case forms
    // of each other.
    if (name.russia && title.russia) {
        return name.russia_abbreviation != title.russia_abbreviation ? WordMatch::kVariant
                                                                     : WordMatch::kCaseForm;
    }
    if ((IsCityWord(name.key) && title.city_abbreviation) ||
        (name.city_abbreviation && IsCityWord(title.key))) {
        return WordMatch::kVariant;
    }
    // ГОРОДА misspelt where the title abbreviates it.
    if (fuzzy && title.city_abbreviation && name.key.size() >= 5 &&
        EditDistance(name.key, "ГОРОДА"_cp, 2) <= 2) {
        return WordMatch::kFuzzy;
    }
    // Past the tests above, a Russia or city-abbreviation word on either side meets nothing, so Г.
    // is never taken as a case form or a slip of another word.
    if (name.russia || title.russia || name.city_abbreviation || title.city_abbreviation) {
        return WordMatch::kNone;
    }
    const std::vector<std::string_view> name_parts = SplitAtDashes(name.key);
    const std::vector<std::string_view> title_parts = SplitAtDashes(title.key);
    // Different part counts match only when fuzzy is set and the letters agree once every dash is
    // removed.
    if (name_parts.size() != title_parts.size()) {
        // A dash more or less: the same word written otherwise.
        const auto without_dashes = [](std::string_view word) {
            std::string letters;
            for (const char c : word) {
                if (!IsDash(c)) {
                    letters += c;
                }
            }
            return letters;
        };
        return fuzzy && without_dashes(name.key) == without_dashes(title.key) ? WordMatch::kFuzzy
                                                                              : WordMatch::kNone;
    }
    // The enum's order ranks the weakest match last, so std::max keeps the weakest part; any part
    // with no match makes the whole word unmatched.
    WordMatch worst = WordMatch::kSame;
    for (std::size_t i = 0; i < name_parts.size(); ++i) {
        WordMatch part = WordMatch::kNone;
        if (name_parts[i] == title_parts[i]) {
            part = WordMatch::kSame;
        } else if (IsCaseForm(name_parts[i], title_parts[i])) {
            part = WordMatch::kCaseForm;
        } else if (fuzzy && FuzzyWords(name_parts[i], title_parts[i])) {
            part = WordMatch::kFuzzy;
        }
        if (part == WordMatch::kNone) {
            return part;
        }
        worst = std::max(worst, part);
    }
    return worst;
}

// Example: name ДУУМА, title ДУМЫ: the title itself is 2 edits away; cutting Ы and adding the
// name's last letter А gives ДУМА, 1 edit away, which wins. cut_title < title.size() keeps at
// least one title byte, distance > 0 never returns the name itself, and on ties the smallest cuts,
// tried first, win.
std::string CorrectedWord(std::string_view name, std::string_view title) {
    // The title's stem with the name's ending, the candidate closest to the name.
    std::string best(title);
    int best_distance = EditDistance(name, title, 8);
    for (std::size_t cut_title = 0; cut_title <= 3 && cut_title < title.size(); ++cut_title) {
        for (std::size_t cut_name = 0; cut_name <= 3 && cut_name <= name.size(); ++cut_name) {
            std::string candidate(title.substr(0, title.size() - cut_title));
            candidate += name.substr(name.size() - cut_name);
            const int distance = EditDistance(name, candidate, 8);
            if (distance > 0 && distance < best_distance) {
                best = std::move(candidate);
                best_distance = distance;
            }
        }
    }
    return best;
}

// Compares bytes, so each cp1251 letter counts as one. A length difference above `limit` returns
// at once, as does any row whose smallest cell exceeds `limit`.
int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) {
        return limit + 1;
    }
    // Three rows of the optimal string alignment table.
    std::vector<int> before(static_cast<std::size_t>(m + 1));
    std::vector<int> previous(static_cast<std::size_t>(m + 1));
    std::vector<int> current(static_cast<std::size_t>(m + 1));
    for (int j = 0; j <= m; ++j) {
        previous[static_cast<std::size_t>(j)] = j;
    }
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int row_best = i;
        for (int j = 1; j <= m; ++j) {
            const auto J = static_cast<std::size_t>(j);
            const int cost = a[static_cast<std::size_t>(i - 1)] == b[J - 1] ? 0 : 1;
            int value = std::min({previous[J] + 1, current[J - 1] + 1, previous[J - 1] + cost});
            if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[J - 2] &&
                a[static_cast<std::size_t>(i - 2)] == b[J - 1]) {
                value = std::min(value, before[J - 2] + 1);
            }
            current[J] = value;
            row_best = std::min(row_best, value);
        }
        if (row_best > limit) {
            return limit + 1;
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    // The last row ends up in `previous` after the final swap; the result is capped at limit + 1.
    return std::min(previous[static_cast<std::size_t>(m)], limit + 1);
}

// Example: "г. Томск" upper-cases to Г. ТОМСК, whose words become ГОРОДА and ТОМСК, giving
// ГОРОДАТОМСК. Words are joined with no separator, so spaces and dashes leave no trace in the key.
std::string SpellingKey(std::string_view name) {
    std::string upper(name);
    UpperCase1251(upper);
    for (char& c : upper) {
        if (IsDash(c)) {
            c = ' ';
        }
    }
    std::string key;
    for (const NameWord& word : SplitNameWords(upper)) {
        // Written out, so that a slip in the word itself stays a letter or two away.
        if (word.russia) {
            key += "РОССИИ"_cp;
        } else if (word.city_abbreviation || IsCityWord(word.key)) {
            key += "ГОРОДА"_cp;
        } else {
            key += word.key;
        }
    }
    return key;
}

}  // namespace lorvane
