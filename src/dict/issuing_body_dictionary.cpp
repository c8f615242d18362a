/*
 * Builds the issuing-bodies dictionary's text report. It first sorts the records by main
 * nominative. Each record is then numbered from 1 and printed with its nominative, genitive and
 * instrumental, followed by its aliases in the same three forms.
 */
#include "dict/issuing_body_dictionary.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

std::optional<std::string> IssuingBodyDictionary::BuildTextReport() {
    SortByNominative();
    std::string out =
        ReportFrame(std::string(27, ' ') + std::string("Словарь принявших органов\n\n"_cp),
                    "  Путь к словарю: %s \n\n"_cp, GetPath());
    int number = 0;
    for (const IssuingBodyRecord& record : records_) {
        // The genitive is printed here, for the main forms and for every alias, which the
        // document-kinds report does not do.
        const CaseForms& main = record.cases;
        out += FormatText(
            " %3i   Именительный падеж: %s\n       Родительный падеж:  %s\n"
            "       Творительный падеж: %s\n"_cp,
            ++number, main.GetForm(CaseForms::kNominative), main.GetForm(CaseForms::kGenitive),
            main.GetForm(CaseForms::kInstrumental));
        // The heading is written only when aliases exist, so a record without them ends right
        // after its instrumental line.
        if (!record.aliases.empty()) {
            out += "\n           Псевдонимы"_cp;
            for (const CaseForms& alias : record.aliases) {
                out += FormatText(
                    "\n          Именительный падеж: %s\n"
                    "          Родительный падеж:  %s\n"
                    "          Творительный падеж: %s\n"_cp,
                    alias.GetForm(CaseForms::kNominative), alias.GetForm(CaseForms::kGenitive),
                    alias.GetForm(CaseForms::kInstrumental));
            }
        }
        // Adds a blank line after each record's block.
        out += '\n';
    }
    return out;
}

}  // namespace lorvane
