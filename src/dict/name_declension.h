#pragma once

// The declension of dictionary names: the genitive and instrumental (and the other cases) of a
// kind's or a body's name given in the nominative ("АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА" ->
// "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМСКА"). One set of rules serves the
// record windows, the learning of dictionaries from an export and the generator of the default
// dictionaries (through `lorvane-dict decline`).

#include <string>
#include <string_view>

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
};

// The case forms of `nominative` (code page 1251, upper case). `words` holds the case forms of
// single words (the universal dictionary), read before the ending rules.
DeclinedName DeclineName(const CaseFormDictionary& words, std::string_view nominative);

}  // namespace lorvane
