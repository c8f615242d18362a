/*
 * Handles the document-kinds dictionary's alias adding and text report, and gives the fixed code
 * page 1251 texts of its dialogs and error messages. AddAlias normalises the nominative and
 * refuses an empty one or one already among the aliases. It asks the universal dictionary for an
 * instrumental and appends the alias only after the caller's editor confirms a form.
 * BuildTextReport sorts by nominative, then writes each record's main forms followed by its
 * aliases.
 */
#include "dict/doc_dict.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

AddAliasResult CDocRec::AddAlias(std::string_view text, const CUniDict& universal,
                                 const InstrumentalEditor& edit) {
    // The alias is stored normalised like every form the user enters, so that recognition
    // compares it byte for byte.
    const std::string nominative = NormalizedCopy(std::string(text));
    if (nominative.empty()) {
        return AddAliasResult::kEmpty;
    }
    // Only the aliases are compared, so an alias equal to the record's own main nominative is
    // still accepted.
    for (const CCases& alias : aliases_) {
        if (alias.GetForm(CCases::kNominative) == nominative) {
            return AddAliasResult::kAlreadyAlias;
        }
    }
    const std::string suggestion = universal.DeclinePhrase(nominative, CCases::kInstrumental);
    // The editor sees the dictionary's suggestion; a cancel returns before anything is pushed, so
    // the record stays as it was.
    std::optional<std::string> instrumental = edit(nominative, suggestion);
    if (!instrumental) {
        return AddAliasResult::kCancelled;
    }
    CCases alias;
    alias.SetForm(nominative, CCases::kNominative);
    // The confirmed instrumental is normalised the same way as the nominative, whatever the user
    // typed.
    alias.SetForm(NormalizedCopy(std::move(*instrumental)), CCases::kInstrumental);
    aliases_.push_back(std::move(alias));
    return AddAliasResult::kAdded;
}

std::optional<std::string> CDocDict::BuildTextReport() {
    // The sort runs before numbering, so the report's numbers follow nominative order rather than
    // the order of the file.
    SortByNominative();
    std::string out =
        ReportFrame(std::string(27, ' ') + std::string("Словарь видов документов\n\n"_cp),
                    "  Путь к словарю: %s \n\n"_cp, GetPath());
    // The pre-increment numbers records from 1, and %3i pads them to three columns: 7 prints as "
    // 7".
    int number = 0;
    for (const CDocRec& record : records_) {
        const CCases& main = record.GetCases();
        out += FormatText(" %3i   Именительный падеж: %s\n       Творительный падеж: %s\n"_cp,
                          ++number, main.GetForm(CCases::kNominative),
                          main.GetForm(CCases::kInstrumental));
        // The aliases heading is written only when the record has at least one alias.
        if (record.GetAliasCount() > 0) {
            out += "\n           Псевдонимы"_cp;
            for (const CCases& alias : record.GetAliases()) {
                out += FormatText(
                    "\n          Именительный падеж: %s\n          Творительный падеж: %s\n"_cp,
                    alias.GetForm(CCases::kNominative), alias.GetForm(CCases::kInstrumental));
            }
        }
        // Each record's block already ends in a newline, so this adds a blank line between
        // records.
        out += '\n';
    }
    return out;
}

std::optional<TextReportSpec> CDocDict::TextReport() const {
    return TextReportSpec{"Отчёт"_cp, "Ошибка сохранения файла"_cp};
}

// Create and load share the .dcd filter and the "dcd" extension; only their titles differ.
std::optional<FileDialogRequest> CDocDict::CreateDialog() const {
    return FileDialogRequest{std::string("Создать словарь видов документов"_cp),
                             std::string("Словарь видов документов (*.dcd)|*.dcd||"_cp), "dcd",
                             ""};
}

std::optional<FileDialogRequest> CDocDict::LoadDialog() const {
    return FileDialogRequest{std::string("Открыть словарь видов документов"_cp),
                             std::string("Словарь видов документов (*.dcd)|*.dcd||"_cp), "dcd",
                             ""};
}

std::string_view CDocDict::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря видов документов!"_cp;
}

std::string_view CDocDict::SaveErrorMessage() const {
    return "Ошибка сохранения словаря видов документов!"_cp;
}

}  // namespace lorvane
