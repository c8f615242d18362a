/*
 * Lays the words of a name over each run of as many consecutive title words, and where every word
 * matches records a TitleForm. It holds the title's text at that place, the name in the nominative
 * with the title's variant or corrected words put in, and the case the title uses there. AlignAt
 * checks one start word by word through CompareWords and counts the endings that vote genitive or
 * instrumental. AlignNameWithTitle slides it along the title, first without misspellings and, only
 * if that finds nothing, with them. TitleWords prepares the title's words, and ReplaceWords later
 * puts a form's replaced words back into another case form.
 */
#include "learn/title_alignment.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "text/cp1251_literal.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

enum class Vote { kNone, kGenitive, kInstrumental };

bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
    for (const std::string_view ending : endings) {
        if (word.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

// The case a title's word shows against the name's word, by its ending; none when the ending
// fits both cases (ГОРОДСКОЙ of ГОРОДСКАЯ) or neither.
Vote VoteOfEnding(std::string_view name, std::string_view title) {
    // Only an ending the title word has and the name word lacks can vote, so an ending both share
    // casts none.
    const auto changed = [&](std::string_view ending) {
        return title.ends_with(ending) && !name.ends_with(ending);
    };
    // Instrumental endings are tried first, so -ИМИ or -ЯМИ is not read as the genitive -И or -Я.
    for (const std::string_view ending :
         {"ЫМИ"_cp, "ИМИ"_cp, "АМИ"_cp, "ЯМИ"_cp, "ОМ"_cp, "ЕМ"_cp, "ЬЮ"_cp, "ЫМ"_cp, "ИМ"_cp}) {
        if (changed(ending)) {
            return Vote::kInstrumental;
        }
    }
    if (changed("ОЙ"_cp) || changed("ЕЙ"_cp)) {
        // A noun in -А/-Я takes -ОЙ/-ЕЙ in the instrumental only; an adjective in -АЯ/-ЯЯ takes
        // it in both cases.
        if (EndsWithAny(name, {"АЯ"_cp, "ЯЯ"_cp})) {
            return Vote::kNone;
        }
        return EndsWithAny(name, {"А"_cp, "Я"_cp}) ? Vote::kInstrumental : Vote::kNone;
    }
    for (const std::string_view ending :
         {"ОГО"_cp, "ЕГО"_cp, "ИХ"_cp, "ЫХ"_cp, "ОВ"_cp, "ЕВ"_cp, "А"_cp, "Я"_cp, "Ы"_cp, "И"_cp}) {
        if (changed(ending)) {
            return Vote::kGenitive;
        }
    }
    return Vote::kNone;
}

// A word after which a body stands in the instrumental (УТВ. МЭРОМ ГОРОДА).
bool IsAcceptingWord(std::string_view key) {
    return key.starts_with("УТВ"_cp) || key.starts_with("ПРИНЯТ"_cp) ||
           key.starts_with("ОДОБРЕН"_cp) || key.starts_with("СОГЛАСОВАН"_cp) ||
           key.starts_with("ВВЕДЕН"_cp) || key.starts_with("ИЗДАН"_cp) ||
           key.starts_with("ПОДПИСАН"_cp) || key.starts_with("УСТАНОВЛЕН"_cp);
}

bool HasLetter(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) {
        // Cyrillic letters lie from 0xC0 up in cp1251; digits and punctuation do not end the head.
        return static_cast<unsigned char>(c) >= 0xC0 || (c >= 'A' && c <= 'Z');
    });
}

// Requires start + name.size() ≤ title.size(), which AlignNameWithTitle keeps; title[start + i] is
// read unchecked.
std::optional<TitleForm> AlignAt(const std::vector<NameWord>& name,
                                 const std::vector<NameWord>& title, std::size_t start,
                                 bool misspelt) {
    TitleForm found;
    found.replaced.resize(name.size());
    int genitive = 0;
    int instrumental = 0;
    int anchors = 0;
    int misspelt_words = 0;
    std::string nominative;
    // Only the head of a name (its first noun and the words that agree with it) takes the
    // case; the words after it (ГОРОДА ТОМСКА, ДЕПУТАТОВ) stand as they are in every case, so a
    // changed ending there is a slip.
    bool in_head = true;
    // A case-form or fuzzy word leaves in_head set, so several agreeing head words may all change
    // ending. Example: after ГОРОДА matches as it is, ТОМСКОМ against ТОМСКА no longer counts as a
    // case form.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const NameWord& word = title[start + i];
        WordMatch match = CompareWords(name[i], word, misspelt);
        if (match == WordMatch::kCaseForm && !in_head) {
            match = misspelt ? WordMatch::kFuzzy : WordMatch::kNone;
        }
        if ((match == WordMatch::kSame || match == WordMatch::kVariant) && HasLetter(word.key)) {
            in_head = false;
        }
        // The name's own text unless the title abbreviates or misspells the word.
        std::string nominative_word = name[i].text;
        switch (match) {
            case WordMatch::kNone:
                return std::nullopt;
            case WordMatch::kSame:
                ++anchors;
                break;
            case WordMatch::kCaseForm:
                ++anchors;
                // Only case-form words vote; same words just count as anchors.
                switch (VoteOfEnding(name[i].key, word.key)) {
                    case Vote::kGenitive:
                        ++genitive;
                        break;
                    case Vote::kInstrumental:
                        ++instrumental;
                        break;
                    case Vote::kNone:
                        break;
                }
                break;
            case WordMatch::kVariant:
                found.variant = true;
                found.name_abbreviated = found.name_abbreviated || name[i].city_abbreviation ||
                                         name[i].russia_abbreviation;
                found.replaced[i] = word.text;
                nominative_word = word.text;
                break;
            case WordMatch::kFuzzy:
                ++misspelt_words;
                found.misspelt = true;
                // A misspelt city word is written ГОРОДА; any other takes the title's stem with
                // the name's ending.
                nominative_word = word.city_abbreviation ? std::string("ГОРОДА"_cp)
                                                         : CorrectedWord(name[i].key, word.key);
                found.replaced[i] = nominative_word;
                break;
        }
        if (!nominative.empty()) {
            nominative += ' ';
        }
        nominative += nominative_word;
    }
    // A misspelling is read only beside words that match, and never more than two of them.
    if (found.misspelt && (anchors == 0 || misspelt_words > 2)) {
        return std::nullopt;
    }
    found.form = JoinNameWords(title, start, name.size());
    found.nominative = std::move(nominative);
    // The majority of votes picks the case. On a tie, including no votes, the place is
    // instrumental only when the title word just before it starts like an accepting word (УТВ.
    // before МЭРОМ), else genitive.
    if (instrumental != genitive) {
        found.form_case = instrumental > genitive ? FormCase::kInstrumental : FormCase::kGenitive;
    } else {
        found.form_case = start > 0 && IsAcceptingWord(title[start - 1].key)
                              ? FormCase::kInstrumental
                              : FormCase::kGenitive;
    }
    return found;
}

}  // namespace

std::vector<TitleForm> AlignNameWithTitle(const std::vector<NameWord>& name,
                                          const std::vector<NameWord>& title, bool misspelt) {
    std::vector<TitleForm> places;
    if (name.empty() || title.size() < name.size()) {
        return places;
    }
    for (const bool with_misspellings : {false, true}) {
        // The second pass runs only when misspellings are allowed, the name has at least two words
        // and the first pass found nothing.
        if (with_misspellings && (!misspelt || name.size() < 2 || !places.empty())) {
            break;
        }
        for (std::size_t start = 0; start + name.size() <= title.size();) {
            if (auto found = AlignAt(name, title, start, with_misspellings)) {
                places.push_back(std::move(*found));
                // A match skips past its words, so places never overlap; otherwise the scan moves
                // one word on.
                start += name.size();
            } else {
                ++start;
            }
        }
    }
    return places;
}

// The form is split like a name, so quote-only words drop out, and is rebuilt with single spaces
// between words.
std::string ReplaceWords(std::string_view form, const std::vector<std::string>& replaced) {
    std::vector<NameWord> words = SplitNameWords(form);
    if (words.size() != replaced.size()) {
        return {};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!replaced[i].empty()) {
            words[i].text = replaced[i];
        }
    }
    return JoinNameWords(words, 0, words.size());
}

std::vector<NameWord> TitleWords(const std::vector<std::string>& title_lines) {
    std::string text;
    for (const std::string& line : title_lines) {
        // Each line gets a leading space; the empty run this leaves at the start yields no word.
        text += ' ';
        text += line;
    }
    PrepareForMatching(text);
    return SplitNameWords(text);
}

}  // namespace lorvane
