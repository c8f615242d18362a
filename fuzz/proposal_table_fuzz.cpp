// Any bytes as the table of proposals that lorvane-dict add reads. A table that is accepted must
// write back to a table that reads the same, and its rows must add to empty dictionaries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "learn/dictionary_proposals.h"
#include "proposal_table.h"

using namespace lorvane;

namespace {

bool Same(const DictionaryProposal& a, const DictionaryProposal& b) {
    return a.What == b.What && a.Name == b.Name && a.Target == b.Target &&
           a.Documents == b.Documents && a.NumbersInBase == b.NumbersInBase &&
           a.Genitive == b.Genitive && a.Instrumental == b.Instrumental &&
           a.Probably == b.Probably && a.ExampleTitle == b.ExampleTitle && a.Ticked == b.Ticked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<DictionaryProposal> proposals;
    try {
        proposals = cli::ReadProposalTable(text, true);
    } catch (const cli::ProposalTableError&) {
        return 0;
    }
    const std::vector<DictionaryProposal> again =
        cli::ReadProposalTable(cli::WriteProposalTable(proposals), true);
    if (again.size() != proposals.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < again.size(); ++i) {
        if (!Same(again[i], proposals[i])) {
            std::abort();
        }
    }
    DocumentKindDictionary kinds;
    IssuingBodyDictionary bodies;
    AddProposals(proposals, kinds, bodies);
    return 0;
}
