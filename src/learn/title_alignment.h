#pragma once

// Where a title names a kind or a body given in the nominative, and in which form: the words of
// the name are laid over the title's words ("АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА" over
// "... АДМИНИСТРАЦИИ Г. ТОМСКА ОТ ..."), each word of the name meeting one of the title either as
// it is, with another ending, abbreviated, or, when nothing else matches, misspelt.

#include <string>
#include <string_view>
#include <vector>

#include "learn/name_words.h"

namespace lorvane {

enum class FormCase { kGenitive, kInstrumental };

struct TitleForm {
    // The title's words as recognition sees them in the prepared title.
    std::string form;
    FormCase form_case = FormCase::kGenitive;
    // Some word is abbreviated on one side and written out on the other (Г./ГОРОДА, РФ/РОССИИ).
    bool variant = false;
    // The name holds an abbreviation that the title writes out.
    bool name_abbreviated = false;
    // Some word of the name is spelt otherwise in the title.
    bool misspelt = false;
    // The name as the title writes it, in the nominative: the name's words, with the title's
    // word where it abbreviates or spells otherwise.
    std::string nominative;
    // Per word of the name: the title's word when it is a variant or spelt otherwise, else
    // empty. Lets the other case forms of the name be written as the title writes them.
    std::vector<std::string> replaced;
};

// Every place in `title` (the words of a prepared title) that names `name`, in title order.
// Misspellings are looked for only when `misspelt` is set and no place matches without them.
std::vector<TitleForm> AlignNameWithTitle(const std::vector<NameWord>& name,
                                          const std::vector<NameWord>& title, bool misspelt);

// `form` (a case form of the name, word for word) with the words that `replaced` names put in;
// empty when the form's words do not stand one for one with the name's.
std::string ReplaceWords(std::string_view form, const std::vector<std::string>& replaced);

// A title joined from its lines and prepared as recognition prepares it, split into words.
std::vector<NameWord> TitleWords(const std::vector<std::string>& title_lines);

}  // namespace lorvane
