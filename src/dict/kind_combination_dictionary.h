#pragma once

// Combinations of document kinds (.dcc): a phrase joined with pairs of a document kind as a text
// writes it and the kind to extract for it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_prompts.h"
#include "dict/record_dictionary.h"

namespace lorvane {
struct CombPair {
    std::string kind_in_text;
    std::string extracted_kind;

    void Serialize(DictionaryArchive& archive) {
        archive.Serialize(kind_in_text);
        archive.Serialize(extracted_kind);
    }
    friend bool operator==(const CombPair&, const CombPair&) = default;
};

class KindCombination {
public:
    KindCombination() = default;
    explicit KindCombination(std::string phrase) : phrase_(std::move(phrase)) {}

    const std::string& GetPhrase() const { return phrase_; }
    void SetPhrase(std::string phrase) { phrase_ = std::move(phrase); }

    // Normalises the kind in text; refuses, with a message, an empty one and one the record
    // already has. The extracted kind is stored as given.
    bool AddPair(std::string_view kind_in_text, std::string_view extracted_kind,
                 UserPrompts& prompts);
    // An index outside the list changes nothing.
    void RemovePair(int index);

    int GetPairCount() const { return static_cast<int>(pairs_.size()); }
    const std::string& GetKindInText(int index) const { return Pair(index).kind_in_text; }
    const std::string& GetExtractedKind(int index) const { return Pair(index).extracted_kind; }
    std::vector<std::string> GetKindsInText() const;
    std::vector<std::string> GetExtractedKinds() const;
    const std::vector<CombPair>& Pairs() const { return pairs_; }
    // Replaces the pairs as they stand, without the checks of AddPair.
    void SetPairs(std::vector<CombPair> pairs) { pairs_ = std::move(pairs); }

    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const KindCombination&, const KindCombination&) = default;

private:
    const CombPair& Pair(int index) const { return pairs_.at(static_cast<std::size_t>(index)); }

    std::string phrase_;
    std::vector<CombPair> pairs_;
};

class KindCombinationDictionary : public RecordDictionary<KindCombination> {
public:
    KindCombinationDictionary() : RecordDictionary<KindCombination>(kCombinationsSlot) {}

    // Index of the first record whose phrase equals the normalised text, or -1.
    int FindPhrase(std::string_view text) const;
    // What "Внести" of the combinations window does: a new record for an unknown phrase, else a
    // new pair of the phrase's record. Refusals show a message and change nothing.
    bool AddCombination(std::string_view phrase, std::string_view kind_in_text,
                        std::string_view extracted_kind, UserPrompts& prompts);
    void SortByPhrase();

    std::optional<std::string> BuildTextReport() override;

    // One row per record: phrase, then kind in text and extracted kind for every pair.
    std::vector<TextRow> ToTextRows() const override;
    void FromTextRows(const std::vector<TextRow>& rows) override;
};

}  // namespace lorvane
