#pragma once

// Phrases checked in brackets (.dfr): each phrase with the date formats and year words that may
// follow it inside brackets.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/add_outcome.h"
#include "dict/record_dictionary.h"

namespace lorvane {
// Words of a phrase as the phrase sort counts them: like CountWords, except that a phrase of one
// byte has none.
int PhraseWordCount(std::string_view phrase);

class BracketPhraseDictionary : public RecordDictionary<BracketPhrase> {
public:
    BracketPhraseDictionary() : RecordDictionary<BracketPhrase>(kPhrasesSlot) {}

    // The phrase window: gets the new record, gives back the record as the user left it, or
    // nothing when the user cancelled.
    using PhraseEditor = std::function<std::optional<BracketPhrase>(const BracketPhrase&)>;

    // What "Внести" of the phrases window does. Refuses an empty or known phrase, saying why,
    // before the editor is asked; when the editor cancels, nothing is added and nothing said.
    AddOutcome AddPhrase(std::string_view text, const PhraseEditor& edit);
    void SortByPhrase();
    // Ascending by PhraseWordCount; equal counts keep the order the exchanges leave them in.
    void SortByWordCount();

    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
