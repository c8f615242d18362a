#pragma once

// Learning the dictionaries from a check: every kind and body that the attribute fields name
// and the dictionaries do not know, with the case forms the export's own titles use, and the
// aliases that titles keep writing for a known body. The editor ticks what to add and adds it
// in one step.

#include <cstdint>
#include <string>
#include <vector>

namespace lorvane {

class CaseFormDictionary;
class DocumentKindDictionary;
class ErrorList;
class IssuingBodyDictionary;

enum class ProposalKind { kKind, kBody, kKindAlias, kBodyAlias };

struct DictionaryProposal {
    ProposalKind What = ProposalKind::kBody;
    // A new kind or body: its nominative as the attribute fields hold it. An alias: its
    // nominative as the titles write it.
    std::string Name;
    // An alias: the nominative of the record it joins.
    std::string Target;
    // How many documents name it, and a few of their numbers in base.
    std::int32_t Documents = 0;
    std::vector<std::int32_t> NumbersInBase;
    std::string Genitive;
    std::string Instrumental;
    // Whether the form was read from a title (else the declension rules proposed it).
    bool GenitiveFromTitles = false;
    bool InstrumentalFromTitles = false;
    std::string ExampleTitle;
    // Set when the name is probably a misspelling of this one (a known name, a more frequent
    // learned name, or the form its own titles show); such a proposal starts unticked.
    std::string Probably;
    bool Ticked = false;
};

struct LearningDictionaries {
    const DocumentKindDictionary& kinds;
    const IssuingBodyDictionary& bodies;
    const CaseFormDictionary& universal;
};

// The proposals of the check whose errors are `errors`, most documents first (a record before
// the aliases that join it). Reads the errors and the dictionaries only, so it may run on
// another thread while nothing changes them.
std::vector<DictionaryProposal> LearnProposals(const ErrorList& errors,
                                               const LearningDictionaries& dictionaries);

struct AddedProposals {
    std::int32_t kinds = 0;
    std::int32_t bodies = 0;
    std::int32_t aliases = 0;
    // Ticked proposals left out because the dictionary already holds the name.
    std::int32_t skipped = 0;
};

// Adds the ticked proposals to the dictionaries in memory; saving is the caller's.
AddedProposals AddProposals(const std::vector<DictionaryProposal>& proposals,
                            DocumentKindDictionary& kinds, IssuingBodyDictionary& bodies);

}  // namespace lorvane
