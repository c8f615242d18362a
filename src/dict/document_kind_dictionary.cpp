/*
 * Adds aliases to a document-kind record and builds the document-kinds dictionary's text report.
 * AddAlias works on a single record and takes the universal dictionary and the instrumental editor
 * from the caller, so nothing changes until the editor returns a form. BuildTextReport sorts by
 * nominative and then prints each record, numbered from 1, with its nominative and instrumental,
 * followed by its aliases.
 */
#include "dict/document_kind_dictionary.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

AddAliasResult AddAlias(DocumentKindRecord& record, std::string_view text,
                        const CaseFormDictionary& universal, const InstrumentalEditor& edit) {
    // The alias is stored normalised like every form the user enters, so that recognition
    // compares it byte for byte.
    const std::string nominative = NormalizedCopy(std::string(text));
    if (nominative.empty()) {
        return AddAliasResult::kEmpty;
    }
    // A duplicate is looked for only among the aliases, so text equal to the main nominative still
    // becomes an alias.
    for (const CaseForms& alias : record.aliases) {
        if (alias.GetForm(CaseForms::kNominative) == nominative) {
            return AddAliasResult::kAlreadyAlias;
        }
    }
    const std::string suggestion = universal.DeclinePhrase(nominative, CaseForms::kInstrumental);
    std::optional<std::string> instrumental = edit(nominative, suggestion);
    // Returning here leaves the record untouched, because nothing has been appended yet.
    if (!instrumental) {
        return AddAliasResult::kCancelled;
    }
    CaseForms alias;
    alias.SetForm(nominative, CaseForms::kNominative);
    alias.SetForm(NormalizedCopy(std::move(*instrumental)), CaseForms::kInstrumental);
    record.aliases.push_back(std::move(alias));
    return AddAliasResult::kAdded;
}

std::optional<std::string> DocumentKindDictionary::BuildTextReport() {
    SortByNominative();
    std::string out =
        ReportFrame(std::string(27, ' ') + std::string("Словарь видов документов\n\n"_cp),
                    "  Путь к словарю: %s \n\n"_cp, GetPath());
    int number = 0;
    for (const DocumentKindRecord& record : records_) {
        // Only the nominative and instrumental are printed; any genitive the record holds does not
        // appear in this report.
        const CaseForms& main = record.cases;
        out += FormatText(" %3i   Именительный падеж: %s\n       Творительный падеж: %s\n"_cp,
                          ++number, main.GetForm(CaseForms::kNominative),
                          main.GetForm(CaseForms::kInstrumental));
        // Records without aliases get no aliases heading.
        if (!record.aliases.empty()) {
            out += "\n           Псевдонимы"_cp;
            for (const CaseForms& alias : record.aliases) {
                out += FormatText(
                    "\n          Именительный падеж: %s\n          Творительный падеж: %s\n"_cp,
                    alias.GetForm(CaseForms::kNominative), alias.GetForm(CaseForms::kInstrumental));
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace lorvane
