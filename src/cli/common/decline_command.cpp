#include "decline_command.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "dict/case_form_dictionary.h"
#include "dict/name_declension.h"
#include "text/code_page.h"
#include "text/normalize.h"
#include "text_form.h"

namespace lorvane::cli {

namespace {

constexpr std::string_view kColumns =
    "nominative\tgenitive\tdative\taccusative\tinstrumental\tprepositional\tmark";

}  // namespace

int DeclineNames(std::istream& in, std::ostream& out, std::ostream& err,
                 const std::string& input_name, SourceEncoding encoding) {
    std::ostringstream contents;
    contents << in.rdbuf();  // sets failbit on `contents` for empty input, which is no fault
    if (in.bad()) {
        err << "lorvane-dict: cannot read " << input_name << '\n';
        return 2;
    }
    std::string text = contents.str();
    if (encoding == SourceEncoding::kDos) {
        Cp866ToCp1251InPlace(text);
    }
    if (encoding != SourceEncoding::kUtf8) {
        text = Cp1251ToUtf8(text);
    }
    std::vector<TextRow> names;
    try {
        names = ReadTextForm(text);
    } catch (const TextFormError& error) {
        err << "lorvane-dict: " << input_name << ':' << error.Row();
        if (error.Column() > 0) {
            err << ':' << error.Column();
        }
        err << ": " << error.what() << '\n';
        return 2;
    }

    // No universal dictionary: the built-in word table alone, so that the forms do not depend
    // on what an editor has taught the program.
    const CaseFormDictionary no_words;
    const NameDecliner decliner(no_words);
    std::vector<TextRow> rows;
    rows.reserve(names.size());
    for (const TextRow& name : names) {
        std::string nominative = name.empty() ? std::string() : NormalizedCopy(name.front());
        const DeclinedName forms = decliner.Decline(nominative);
        const char* mark = !forms.declined     ? kUndeclinedMark
                           : !forms.head_known ? kGuessedMark
                                               : "";
        rows.push_back({std::move(nominative), forms.genitive, forms.dative, forms.accusative,
                        forms.instrumental, forms.prepositional, mark});
    }
    std::string result = WriteTextForm(rows, kColumns);
    if (encoding != SourceEncoding::kUtf8) {
        result = Utf8ToCp1251(result);
        if (encoding == SourceEncoding::kDos) {
            result = Cp1251ToCp866(result);
        }
    }
    out.write(result.data(), static_cast<std::streamsize>(result.size()));
    out.flush();
    if (!out) {
        err << "lorvane-dict: cannot write the forms to standard output\n";
        return 2;
    }
    return 0;
}

}  // namespace lorvane::cli
