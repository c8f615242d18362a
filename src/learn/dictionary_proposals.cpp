#include "learn/dictionary_proposals.h"

#include "check/error_list.h"
#include "dict/case_form_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"

namespace lorvane {

// Placeholder until the learning pass lands.
std::vector<DictionaryProposal> LearnProposals(const ErrorList& /*errors*/,
                                               const LearningDictionaries& /*dictionaries*/) {
    return {};
}

AddedProposals AddProposals(const std::vector<DictionaryProposal>& /*proposals*/,
                            DocumentKindDictionary& /*kinds*/, IssuingBodyDictionary& /*bodies*/) {
    return {};
}

}  // namespace lorvane
