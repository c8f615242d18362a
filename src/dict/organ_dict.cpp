/*
 * Gives the issuing-bodies dictionary its printable report and the texts for its file dialogs,
 * report title and I/O error, all written as `_cp` literals. BuildTextReport is the only member
 * that changes the dictionary: it sorts the records before listing them, so a call leaves them in
 * nominative order.
 */
#include "dict/organ_dict.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {

std::optional<std::string> COrganDict::BuildTextReport() {
    // The sort reorders records_ in place, which is why this member is not const like the others.
    SortByNominative();
    std::string out =
        ReportFrame(std::string(27, ' ') + std::string("Словарь принявших органов\n\n"_cp),
                    "  Путь к словарю: %s \n\n"_cp, GetPath());
    // Incremented before each use, so records are numbered from 1; with "%3i" the first row begins
    // " " then "  1".
    int number = 0;
    for (const COrganRec& record : records_) {
        const CCases& main = record.GetCases();
        out += FormatText(" %3i   Именительный падеж: %s\n       Родительный падеж:  %s\n"
                          "       Творительный падеж: %s\n"_cp,
                          ++number, main.GetForm(CCases::kNominative),
                          main.GetForm(CCases::kGenitive), main.GetForm(CCases::kInstrumental));
        // The aliases heading is written only when there is at least one alias, so a record
        // without aliases is just its three form lines.
        if (record.GetAliasCount() > 0) {
            out += "\n           Псевдонимы"_cp;
            for (const CCases& alias : record.GetAliases()) {
                out += FormatText("\n          Именительный падеж: %s\n"
                                  "          Родительный падеж:  %s\n"
                                  "          Творительный падеж: %s\n"_cp,
                                  alias.GetForm(CCases::kNominative),
                                  alias.GetForm(CCases::kGenitive),
                                  alias.GetForm(CCases::kInstrumental));
            }
        }
        // A blank line closes each record, aliases included, before the next number.
        out += '\n';
    }
    return out;
}

std::optional<TextReportSpec> COrganDict::TextReport() const {
    return TextReportSpec{"Отчёт"_cp, "Ошибка сохранения файла!"_cp};
}

// Differs from LoadDialog only in its title: both use the same filter and the default extension
// "dco".
std::optional<FileDialogRequest> COrganDict::CreateDialog() const {
    return FileDialogRequest{std::string("Создать словарь принявших органов"_cp),
                             std::string("Словарь принявших органов (*.dco)|*.dco||"_cp), "dco",
                             ""};
}

std::optional<FileDialogRequest> COrganDict::LoadDialog() const {
    return FileDialogRequest{std::string("Открыть словарь принявших органов"_cp),
                             std::string("Словарь принявших органов (*.dco)|*.dco||"_cp), "dco",
                             ""};
}

std::string_view COrganDict::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря принявших органов!"_cp;
}

}  // namespace lorvane
