#pragma once

// Combinations of document kinds (.dcc): a phrase joined with pairs of a document kind as a text
// writes it and the kind to extract for it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/add_outcome.h"
#include "dict/record_dictionary.h"

namespace lorvane {
class KindCombinationDictionary : public RecordDictionary<KindCombination> {
public:
    KindCombinationDictionary() : RecordDictionary<KindCombination>(kCombinationsSlot) {}

    // Index of the first record whose phrase equals the normalised text, or -1.
    int FindPhrase(std::string_view text) const;
    // What "Внести" of the combinations window does: a new record for an unknown phrase, else a
    // new pair of the phrase's record. A refusal says why and changes nothing.
    AddOutcome AddCombination(std::string_view phrase, std::string_view kind_in_text,
                              std::string_view extracted_kind);
    void SortByPhrase();

    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
