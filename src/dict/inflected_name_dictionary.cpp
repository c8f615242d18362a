/*
 * Writes the record edit window's result into a name record: the main instrumental, the genitive
 * when one is given, and a new alias list built from the window's rows.
 */
#include "dict/inflected_name_dictionary.h"

namespace lorvane {

void ApplyRecordEdit(InflectedNameRecord& record, std::string instrumental,
                     std::optional<std::string> genitive, const std::vector<AliasRow>& aliases) {
    record.cases.SetForm(NormalizedCopy(std::move(instrumental)), CaseForms::kInstrumental);
    if (genitive) {
        record.cases.SetForm(NormalizedCopy(std::move(*genitive)), CaseForms::kGenitive);
    }
    // The alias list is rebuilt and then replaces the old one, so rows removed in the window
    // disappear and the list order is kept.
    std::vector<CaseForms> edited;
    edited.reserve(aliases.size());
    for (const AliasRow& row : aliases) {
        CaseForms alias;
        alias.SetForm(NormalizedCopy(row.nominative), CaseForms::kNominative);
        // A row's genitive is read only when a main genitive is passed.
        if (genitive) {
            alias.SetForm(NormalizedCopy(row.genitive), CaseForms::kGenitive);
        }
        alias.SetForm(NormalizedCopy(row.instrumental), CaseForms::kInstrumental);
        edited.push_back(std::move(alias));
    }
    record.aliases = std::move(edited);
}

}  // namespace lorvane
