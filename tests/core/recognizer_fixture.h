#pragma once

// The eight dictionaries a title recogniser reads, filled from UTF-8 literals, and a readable
// summary of a recognised set, so that tables of titles and expected sets stay legible.

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "check/attribute_set.h"
#include "dict/comb_doc_dict.h"
#include "dict/date_formats_dict.h"
#include "dict/default_organ_dict.h"
#include "dict/dict_frase.h"
#include "dict/doc_dict.h"
#include "dict/organ_dict.h"
#include "dict/word_list_dict.h"
#include "recognize/title_recognizer.h"
#include "settings/check_options.h"
#include "text/code_page.h"

namespace lorvane::testing {

// Code page 1251 from UTF-8.
inline std::string W(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

inline std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) {
        out += (out.empty() ? "" : ", ") + Cp1251ToUtf8(text);
    }
    return out;
}

// "kinds: ...; bodies: ...; dates: ...; numbers: ...; combination: ..." in UTF-8, empty groups
// left out, entries in the order they were added (repeats included).
inline std::string Describe(const AttributeSet& set) {
    std::vector<std::string> dates;
    for (const OleDate& date : set.GetDates()) {
        dates.push_back(date.Format());
    }
    std::string out;
    const auto group = [&](std::string_view name, const std::vector<std::string>& texts) {
        if (!texts.empty()) {
            out += (out.empty() ? "" : "; ") + std::string(name) + ": " + Joined(texts);
        }
    };
    group("kinds", set.GetKinds());
    group("bodies", set.GetBodies());
    group("dates", dates);
    group("numbers", set.GetNumbers());
    if (!set.GetCombinationKind().empty()) {
        group("combination", {set.GetCombinationKind()});
    }
    return out;
}

struct Forms {
    std::string_view nominative;
    std::string_view genitive = {};
    std::string_view instrumental = {};
};

class RecognizerFixture : public ::testing::Test {
protected:
    static CCases CasesOf(const Forms& forms) {
        CCases cases;
        cases.SetForm(W(forms.nominative), CCases::kNominative);
        cases.SetForm(W(forms.genitive), CCases::kGenitive);
        cases.SetForm(W(forms.instrumental), CCases::kInstrumental);
        return cases;
    }

    void AddKind(const Forms& main, std::initializer_list<Forms> aliases = {}) {
        CDocRec record;
        record.SetCases(CasesOf(main));
        std::vector<CCases> alias_cases;
        for (const Forms& alias : aliases) {
            alias_cases.push_back(CasesOf(alias));
        }
        record.SetAliases(std::move(alias_cases));
        kinds_.Add(std::move(record));
    }
    void AddBody(const Forms& main, std::initializer_list<Forms> aliases = {}) {
        COrganRec record;
        record.SetCases(CasesOf(main));
        std::vector<CCases> alias_cases;
        for (const Forms& alias : aliases) {
            alias_cases.push_back(CasesOf(alias));
        }
        record.SetAliases(std::move(alias_cases));
        bodies_.Add(std::move(record));
    }
    void AddDateFormat(std::string_view format, std::int32_t year_flags = 0) {
        date_formats_.Add(CDateFormatRec(std::string(format), year_flags));
    }
    void AddPhrase(std::string_view phrase, std::vector<std::string> formats = {},
                   std::int32_t year_flags = 0) {
        CFraseRec record(W(phrase));
        record.SetDateFormats(std::move(formats));
        record.SetYearFlags(year_flags);
        phrases_.Add(std::move(record));
    }
    void AddCombination(std::string_view phrase, std::string_view kind_in_text,
                        std::string_view extracted_kind) {
        CCombDocRec record(W(phrase));
        record.SetPairs({{W(kind_in_text), W(extracted_kind)}});
        combinations_.Add(std::move(record));
    }
    void AddDefaultBody(std::string_view replaced, std::string_view replacing,
                        std::string_view kind, OleDate after) {
        CDefaultOrganRec rule;
        rule.replaced_organ = W(replaced);
        rule.replacing_organ = W(replacing);
        rule.doc_kind = W(kind);
        rule.after_date = after;
        rule.check_after = 1;
        default_bodies_.Add(std::move(rule));
    }

    TitleRecognizer MakeRecognizer() {
        return TitleRecognizer({kinds_, bodies_, phrases_, default_bodies_, combinations_,
                                accepting_words_, date_formats_, ignored_brackets_},
                               options_, [this] { return today_; });
    }

    // A fresh recogniser per title, as a fresh file would have.
    std::string Recognize(std::string_view title, std::vector<std::string> numbers = {}) {
        for (std::string& number : numbers) {
            number = W(number);
        }
        TitleRecognizer recognizer = MakeRecognizer();
        return Describe(recognizer.Recognize(W(title), numbers));
    }

    CDocDict kinds_;
    COrganDict bodies_;
    CDictFrase phrases_;
    CDefaultOrganDict default_bodies_;
    CCombDocDict combinations_;
    CAcceptWordDict accepting_words_;
    CDateFormatsDict date_formats_;
    CIgnoreBracketDict ignored_brackets_;
    RecognitionOptions options_;
    OleDate today_ = OleDate::FromDateTime(2020, 6, 15, 12);
};

}  // namespace lorvane::testing
