#pragma once

// The universal dictionary (.udc): case forms of single words, from which the instrumental form
// of a new document-kind alias is proposed (DeclinePhrase) and whose forms the declension of a
// new kind's or body's name takes first (dict/name_declension.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/inflected_name_dictionary.h"

namespace lorvane {
class CaseFormDictionary : public RecordDictionary<CaseForms> {
public:
    CaseFormDictionary() : RecordDictionary<CaseForms>(kCaseFormsSlot) {}

    // The form for `case_number` of the first record whose nominative is exactly `word`
    // (possibly empty); nothing when no record has that nominative.
    std::optional<std::string> FindForm(std::string_view word, int case_number) const;

    // The phrase in the given case, word by word. Only the instrumental (5) of the first word is
    // derived by ending rules; other words come from the dictionary or stay as they are.
    std::string DeclinePhrase(std::string_view phrase, int case_number) const;
    // One word of a phrase at its 0-based position.
    std::string DeclineWord(std::string_view word, int index, int case_number) const;
};

}  // namespace lorvane
