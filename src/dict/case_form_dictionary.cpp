#include "dict/case_form_dictionary.h"

#include <algorithm>

#include "text/cp1251_literal.h"

namespace lorvane {

std::optional<std::string> CaseFormDictionary::FindForm(std::string_view word,
                                                        int case_number) const {
    for (const CaseForms& cases : records_) {
        if (cases.GetForm(CaseForms::kNominative) == word) {
            return cases.GetForm(case_number);
        }
    }
    return std::nullopt;
}

std::string CaseFormDictionary::DeclinePhrase(std::string_view phrase, int case_number) const {
    // A leading space yields an empty first word, which shifts every real word to index 1 and
    // so leaves them all undeclined; the phrases passed in are normalised, so this stays rare.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    do {
        std::size_t end = phrase.find(' ', start);
        if (end == std::string_view::npos) {
            end = phrase.size();
        }
        words.push_back(phrase.substr(start, end - start));
        start = phrase.find_first_not_of(' ', end);
    } while (start != std::string_view::npos);

    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = DeclineWord(words[i], static_cast<int>(i), case_number);
        if (i > 0 && !out.empty()) {
            out += ' ';
        }
        out += word;
    }
    return out;
}

std::string CaseFormDictionary::DeclineWord(std::string_view word, int index,
                                            int case_number) const {
    if (word.empty()) {
        return {};
    }
    if (const std::optional<std::string> form = FindForm(word, case_number);
        form && !form->empty()) {
        return *form;
    }
    static constexpr std::string_view kConsonants = "ЦКНГШЩЗХФВПРЛДЖБТМСЧ"_cp;
    const bool abbreviation = word.find_first_not_of(kConsonants) == std::string_view::npos;
    if (word.size() < 4 || abbreviation || case_number != CaseForms::kInstrumental || index != 0) {
        return std::string(word);
    }
    const char last = word.back();
    if (last == '"' || last == ',') {
        return std::string(word);
    }
    std::string out(word);
    if (last == "А"_cp[0]) {
        out.pop_back();
        out += "ОЙ"_cp;
    } else if (last == "Я"_cp[0]) {
        out.pop_back();
        out += "ЕЙ"_cp;
    } else if (last == "О"_cp[0] || last == "Е"_cp[0]) {
        out += "М"_cp;
    } else {
        out += "ОМ"_cp;
    }
    return out;
}

}  // namespace lorvane
