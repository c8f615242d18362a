#pragma once

// The declension of dictionary names: the genitive and instrumental (and the other cases) of a
// kind's or a body's name given in the nominative ("АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА" ->
// "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМСКА"). One set of rules serves the
// record windows, the learning of dictionaries from an export and the generator of the default
// dictionaries (through `lorvane-dict decline`).
//
// A name is a noun group (adjectives and the noun they belong to: "ГОРОДСКАЯ ДУМА") followed by
// words that keep their case ("ГОРОДА ТОМСКА"); adjectives right after the noun agree with it
// ("ЗАКОН ТЕСТОВЫЙ" -> "ЗАКОНОМ ТЕСТОВЫМ"). Groups in apposition after " - ", "(" or ", "
// decline as well ("ГЛАВА ГОРОДА - ПРЕДСЕДАТЕЛЬ ГОРОДСКОЙ ДУМЫ", "ХУРАЛ (ПАРЛАМЕНТ)"), but
// only when they end in a head noun of the word table, so that the genitive parts of a name
// ("ОБЛАСТИ - КУЗБАССА", "САХА (ЯКУТИЯ)") stay. A first word without vowels is an
// abbreviation and keeps its form (ФНС РОССИИ).
//
// The word table (src/dict/name_declension_words.tsv, built into the program) holds the head
// nouns with their five oblique forms, the adjectives that the ending rules would get wrong and
// the words that do not decline; tools/make_dictionaries.py reads the same table.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lorvane {

class CaseFormDictionary;

struct DeclinedName {
    std::string genitive;
    std::string dative;
    std::string accusative;
    std::string instrumental;
    std::string prepositional;
    // False when the name's head word is neither in the word table nor declinable by its
    // ending: the forms are then the nominative's words left as they are.
    bool declined = false;
    // False when the head word was declined by its ending alone (it is in neither the word
    // table nor `words`): a likely form rather than a known one. True for a name that starts
    // with an abbreviation, which keeps its form.
    bool head_known = false;
};

// The case forms of `nominative` (code page 1251, upper case). `words` holds the case forms of
// single words (the universal dictionary), read before the ending rules.
DeclinedName DeclineName(const CaseFormDictionary& words, std::string_view nominative);

// DeclineName for many names: the forms of `words` are indexed once (a universal dictionary is
// searched record by record, too slow for the thousands of names a learning pass declines).
class NameDecliner {
public:
    explicit NameDecliner(const CaseFormDictionary& words);

    DeclinedName Decline(std::string_view nominative) const;

    // Genitive, dative, accusative, instrumental, prepositional; an empty form is not known.
    using Forms = std::array<std::string, 5>;

private:
    std::unordered_map<std::string, Forms> words_;
};

}  // namespace lorvane
