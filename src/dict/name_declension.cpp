#include "dict/name_declension.h"

#include <optional>
#include <vector>

#include "dict/case_form_dictionary.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using Forms = NameDecliner::Forms;
using WordIndex = std::unordered_map<std::string, Forms>;

// name_declension_words.tsv as the build embeds it (UTF-8).
constexpr std::string_view kWordTableText =
#include "dict/name_declension_words.inc"
    ;

struct TableWord {
    Forms forms;
    // A territory (ГОРОД, ОКРУГ): it heads a name's first group, but a group in apposition that
    // ends in it is in apposition to the genitive before it ("... ОБРАЗОВАНИЯ (СЕЛЬСКОЕ
    // ПОСЕЛЕНИЕ)" in a title keeps that) and stays.
    bool place = false;
};

using WordTable = std::unordered_map<std::string, TableWord>;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Rows that are not six or seven columns are skipped here: tools/make_dictionaries.py reads the
// same table and refuses them, and its check runs with the tests.
const WordTable& BuiltInWords() {
    static const WordTable table = [] {
        WordTable words;
        for (std::string_view line : Split(kWordTableText, '\n')) {
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (line.empty() || line.front() == '#') {
                continue;
            }
            const std::vector<std::string_view> fields = Split(line, '\t');
            if (fields.size() != 6 && fields.size() != 7) {
                continue;
            }
            TableWord word;
            for (std::size_t k = 0; k < word.forms.size(); ++k) {
                word.forms[k] = Utf8ToCp1251(fields[k + 1]);
            }
            word.place = fields.size() == 7 && fields[6] == "place";
            words.emplace(Utf8ToCp1251(fields[0]), std::move(word));
        }
        return words;
    }();
    return table;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

bool IsOneOf(char letter, std::string_view letters) {
    return letter != '\0' && letters.find(letter) != std::string_view::npos;
}

// The letter `from_end` letters before the end (1: the last), or 0.
char LetterFromEnd(std::string_view word, std::size_t from_end) {
    return word.size() >= from_end ? word[word.size() - from_end] : '\0';
}

constexpr std::string_view kVowels = "АЕЁИОУЫЭЮЯ"_cp;
constexpr std::string_view kBack = "ГКХ"_cp;
constexpr std::string_view kHushing = "ЖШЧЩ"_cp;
constexpr std::string_view kConsonants = "БВГДЖЗКЛМНПРСТФХЦЧШЩ"_cp;
constexpr std::string_view kLetters = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ-"_cp;

bool HasVowel(std::string_view word) {
    return word.find_first_of(kVowels) != std::string_view::npos;
}

bool IsAdjective(std::string_view word) {
    if (word.size() <= 3) {
        return false;
    }
    for (std::string_view ending :
         {"ЫЙ"_cp, "ИЙ"_cp, "ОЙ"_cp, "АЯ"_cp, "ЯЯ"_cp, "ОЕ"_cp, "ЕЕ"_cp}) {
        if (EndsWith(word, ending)) {
            return true;
        }
    }
    return false;
}

// An adjective after its noun agrees with it ("ЗАКОН ТЕСТОВЫЙ", "КОДЕКС ГРАЖДАНСКИЙ"). After
// the noun, -ОЙ is a feminine genitive (РОССИЙСКОЙ) and -ИЙ mostly a genitive plural
// (ОТНОШЕНИЙ, ТЕХНОЛОГИЙ, ИНВЕСТИЦИЙ): -ИЙ counts only after К, Ж, Ш, Ч or Щ, which no such
// plural has. A word in quotes starts a proper name, which keeps its case (ГЛАВНОЕ УПРАВЛЕНИЕ
// "РЕГИОНАЛЬНАЯ ЭНЕРГЕТИЧЕСКАЯ КОМИССИЯ").
bool IsTrailingAdjective(std::string_view word) {
    if (!IsAdjective(word) || EndsWith(word, "ОЙ"_cp) ||
        word.find_first_not_of(kLetters) != std::string_view::npos) {
        return false;
    }
    return !EndsWith(word, "ИЙ"_cp) || IsOneOf(LetterFromEnd(word, 3), "КЖШЧЩ"_cp);
}

std::string Join(std::string_view stem, std::string_view ending) {
    std::string out(stem);
    out += ending;
    return out;
}

// An adjective by its ending; `animate`: it belongs to a noun that names a person, whose
// masculine accusative is the genitive.
Forms DeclineAdjective(std::string_view word, bool animate) {
    const std::string_view stem = word.substr(0, word.size() - 2);
    const std::string_view ending = word.substr(word.size() - 2);
    const char last = stem.empty() ? '\0' : stem.back();
    const bool back = IsOneOf(last, kBack);
    const bool hushing = IsOneOf(last, kHushing);
    if (ending == "АЯ"_cp || ending == "ЯЯ"_cp) {
        // ОБЩАЯ, ВЫСШАЯ: an unstressed ending after a hushing consonant is spelt Е
        const std::string oblique = Join(stem, ending == "АЯ"_cp && !hushing ? "ОЙ"_cp : "ЕЙ"_cp);
        return {oblique, oblique, Join(stem, ending == "АЯ"_cp ? "УЮ"_cp : "ЮЮ"_cp), oblique,
                oblique};
    }
    const bool soft_ending = ending == "ИЙ"_cp || ending == "ЕЕ"_cp;
    const bool soft = soft_ending && !back;
    Forms forms;
    forms[0] = Join(stem, soft ? "ЕГО"_cp : "ОГО"_cp);
    forms[1] = Join(stem, soft ? "ЕМУ"_cp : "ОМУ"_cp);
    forms[3] = Join(stem, soft_ending || back || hushing ? "ИМ"_cp : "ЫМ"_cp);
    forms[4] = Join(stem, soft ? "ЕМ"_cp : "ОМ"_cp);
    const bool masculine = ending == "ЫЙ"_cp || ending == "ИЙ"_cp || ending == "ОЙ"_cp;
    forms[2] = animate && masculine ? forms[0] : std::string(word);
    return forms;
}

// A noun that is in no table, by its ending, taken as inanimate; nothing when the ending does
// not tell how it declines (a soft sign: СЛОВАРЬ and ТЕТРАДЬ go different ways).
std::optional<Forms> DeclineNounByEnding(std::string_view word) {
    if (word.size() < 2) {
        return std::nullopt;
    }
    const char last = word.back();
    const char before = LetterFromEnd(word, 2);
    const std::string_view stem = word.substr(0, word.size() - 1);
    const std::string whole(word);
    const bool after_i = before == "И"_cp[0];
    const bool hushing = IsOneOf(before, "ЖШЧЩЦ"_cp);
    if (last == "А"_cp[0]) {
        const std::string dative = Join(stem, "Е"_cp);
        return Forms{Join(stem, IsOneOf(before, "ГКХЖШЧЩ"_cp) ? "И"_cp : "Ы"_cp), dative,
                     Join(stem, "У"_cp), Join(stem, hushing ? "ЕЙ"_cp : "ОЙ"_cp), dative};
    }
    if (last == "Я"_cp[0]) {
        const std::string dative = Join(stem, after_i ? "И"_cp : "Е"_cp);
        return Forms{Join(stem, "И"_cp), dative, Join(stem, "Ю"_cp), Join(stem, "ЕЙ"_cp), dative};
    }
    if (last == "О"_cp[0]) {
        return Forms{Join(stem, "А"_cp), Join(stem, "У"_cp), whole, Join(word, "М"_cp),
                     Join(stem, "Е"_cp)};
    }
    if (last == "Е"_cp[0]) {
        return Forms{Join(stem, hushing ? "А"_cp : "Я"_cp), Join(stem, hushing ? "У"_cp : "Ю"_cp),
                     whole, Join(word, "М"_cp), Join(stem, after_i ? "И"_cp : "Е"_cp)};
    }
    if (last == "Й"_cp[0]) {
        return Forms{Join(stem, "Я"_cp), Join(stem, "Ю"_cp), whole, Join(stem, "ЕМ"_cp),
                     Join(stem, after_i ? "И"_cp : "Е"_cp)};
    }
    if (IsOneOf(last, kConsonants)) {
        return Forms{Join(word, "А"_cp), Join(word, "У"_cp), whole,
                     Join(word, IsOneOf(last, "ЖШЧЩЦ"_cp) ? "ЕМ"_cp : "ОМ"_cp), Join(word, "Е"_cp)};
    }
    return std::nullopt;
}

Forms Same(std::string_view word) {
    const std::string same(word);
    return {same, same, same, same, same};
}

// A token split into an opening bracket, the word and closing brackets or a comma.
struct Token {
    std::string_view prefix;
    std::string_view core;
    std::string_view suffix;
};

Token SplitToken(std::string_view token) {
    const std::size_t start = !token.empty() && token.front() == '(' ? 1 : 0;
    std::size_t end = token.size();
    while (end > start && (token[end - 1] == ')' || token[end - 1] == ',')) {
        --end;
    }
    return {token.substr(0, start), token.substr(start, end - start), token.substr(end)};
}

class Rules {
public:
    explicit Rules(const WordIndex& universal) : table_(BuiltInWords()), universal_(universal) {}

    DeclinedName Decline(std::string_view name) const;

private:
    const TableWord* InTable(std::string_view word) const {
        const auto found = table_.find(std::string(word));
        return found == table_.end() ? nullptr : &found->second;
    }
    const Forms* InUniversal(std::string_view word) const {
        const auto found = universal_.find(std::string(word));
        return found == universal_.end() ? nullptr : &found->second;
    }

    // A table word joined by a hyphen to a name that stays (СОВЕТ-ХАСЭ): the table word's part.
    const TableWord* HyphenHead(std::string_view word) const {
        const std::size_t dash = word.find('-');
        return dash == std::string_view::npos ? nullptr : InTable(word.substr(0, dash));
    }

    // A head noun: of the table, alone or before a hyphen, or, in a name's first group, of the
    // universal dictionary. A territory heads the first group only.
    bool IsNoun(std::string_view word, bool first_group) const {
        if (const TableWord* known = InTable(word)) {
            return first_group || !known->place;
        }
        if (HyphenHead(word) != nullptr && !IsAdjective(word)) {
            return true;
        }
        return first_group && InUniversal(word) != nullptr && !IsAdjective(word);
    }

    // A word that the table gives in the same form in every case, before an adjective at the
    // start of a group (ВРЕМЕННО ИСПОЛНЯЮЩИЙ ОБЯЗАННОСТИ): it stays outside the group.
    bool StaysBeforeGroup(std::string_view token) const {
        const TableWord* known = InTable(token);
        if (known == nullptr) {
            return false;
        }
        for (const std::string& form : known->forms) {
            if (form != token) {
                return false;
            }
        }
        return true;
    }

    // The forms of one word of a group: the table's, then the ending rules; in the first group
    // the universal dictionary's forms win where it has them.
    Forms WordForms(std::string_view word, bool animate, bool first_group) const {
        Forms forms;
        if (const TableWord* known = InTable(word)) {
            forms = known->forms;
        } else if (const TableWord* head = HyphenHead(word)) {
            const std::string_view rest = word.substr(word.find('-'));
            for (std::size_t k = 0; k < forms.size(); ++k) {
                forms[k] = Join(head->forms[k], rest);
            }
        } else if (IsAdjective(word)) {
            forms = DeclineAdjective(word, animate);
        } else {
            forms = DeclineNounByEnding(word).value_or(Same(word));
        }
        if (const Forms* taught = first_group ? InUniversal(word) : nullptr) {
            for (std::size_t k = 0; k < forms.size(); ++k) {
                // the accusative of a person's adjective is its genitive, whatever was taught
                if (!(*taught)[k].empty() && !(animate && k == 2 && IsAdjective(word))) {
                    forms[k] = (*taught)[k];
                }
            }
        }
        return forms;
    }

    const WordTable& table_;
    const WordIndex& universal_;
};

DeclinedName Rules::Decline(std::string_view name) const {
    const std::vector<std::string_view> tokens = Split(name, ' ');
    const std::size_t count = tokens.size();
    std::vector<Token> cores;
    cores.reserve(count);
    for (std::string_view token : tokens) {
        cores.push_back(SplitToken(token));
    }
    std::array<std::vector<std::string>, 5> forms;
    for (std::vector<std::string>& words : forms) {
        words.assign(tokens.begin(), tokens.end());
    }
    // token j belongs to the group of token j - 1
    const auto continues = [&](std::size_t j) {
        return cores[j - 1].suffix.empty() && cores[j].prefix.empty() && tokens[j] != "-";
    };
    std::vector<std::size_t> starts{0};
    for (std::size_t j = 1; j < count; ++j) {
        if (tokens[j - 1] == "-" || cores[j].prefix == "(" || EndsWith(cores[j - 1].suffix, ",")) {
            starts.push_back(j);
        }
    }

    DeclinedName result;
    result.declined = !name.empty();
    result.head_known = result.declined;
    for (std::size_t s : starts) {
        if (tokens[s] == "-") {
            continue;
        }
        const bool first = s == 0;
        if (s + 1 < count && StaysBeforeGroup(tokens[s]) && IsAdjective(cores[s + 1].core)) {
            ++s;
        }
        std::size_t j = s;
        while (j + 1 < count && continues(j + 1) && IsAdjective(cores[j].core) &&
               (IsAdjective(cores[j + 1].core) || IsNoun(cores[j + 1].core, first))) {
            ++j;
        }
        Forms head_forms;
        if (IsNoun(cores[j].core, first)) {
            head_forms = WordForms(cores[j].core, false, first);
        } else {
            if (!first || !HasVowel(cores[j].core) || cores[j].core.size() < 2) {
                continue;  // a genitive part of the name, an abbreviation such as ФНС, a letter
            }
            // A head that no table knows: its ending tells, the adjectives before it agree.
            j = s;
            while (j + 1 < count && continues(j + 1) && IsAdjective(cores[j].core)) {
                ++j;
            }
            const std::string_view head = cores[j].core;
            std::optional<Forms> guessed =
                IsAdjective(head) ? DeclineAdjective(head, false) : DeclineNounByEnding(head);
            if (!guessed) {
                DeclinedName same;
                const std::string nominative(name);
                same.genitive = same.dative = same.accusative = same.instrumental =
                    same.prepositional = nominative;
                return same;
            }
            head_forms = *guessed;
            result.head_known = false;
        }
        const std::string_view head = cores[j].core;
        const bool animate = head_forms[2] == head_forms[0] && head_forms[0] != head;
        std::size_t end = j + 1;
        if (first) {
            while (end < count && continues(end) && IsTrailingAdjective(cores[end].core)) {
                ++end;
            }
        }
        for (std::size_t k = s; k < end; ++k) {
            const Forms word = k == j ? head_forms : WordForms(cores[k].core, animate, first);
            for (std::size_t c = 0; c < forms.size(); ++c) {
                forms[c][k] = Join(cores[k].prefix, word[c]);
                forms[c][k] += cores[k].suffix;
            }
        }
    }

    const auto join = [](const std::vector<std::string>& words) {
        std::string out;
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (k > 0) {
                out += ' ';
            }
            out += words[k];
        }
        return out;
    };
    result.genitive = join(forms[0]);
    result.dative = join(forms[1]);
    result.accusative = join(forms[2]);
    result.instrumental = join(forms[3]);
    result.prepositional = join(forms[4]);
    return result;
}

}  // namespace

NameDecliner::NameDecliner(const CaseFormDictionary& words) {
    for (const CaseForms& cases : words.Records()) {
        Forms forms;
        for (std::size_t k = 0; k < forms.size(); ++k) {
            forms[k] = cases.GetForm(CaseForms::kGenitive + static_cast<int>(k));
        }
        // the first record of a nominative is the one FindForm answers with
        words_.emplace(cases.GetForm(CaseForms::kNominative), std::move(forms));
    }
}

DeclinedName NameDecliner::Decline(std::string_view nominative) const {
    return Rules(words_).Decline(nominative);
}

DeclinedName DeclineName(const CaseFormDictionary& words, std::string_view nominative) {
    return NameDecliner(words).Decline(nominative);
}

}  // namespace lorvane
