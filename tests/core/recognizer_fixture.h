/*
 * Builds small dictionaries from UTF-8 literals converted to code page 1251 and hands them, with
 * the options and a fixed current date, to a TitleRecognizer. It then renders the resulting
 * attribute set back as UTF-8 text. A test first calls the Add methods and then Recognize. Each
 * Recognize builds a new recognizer from the dictionaries as they stand at that moment, so
 * expectations can be written as short readable strings.
 */
#pragma once

// The eight dictionaries a title recogniser reads, filled from UTF-8 literals, and a readable
// summary of a recognised set, so that tables of titles and expected sets stay legible.

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dict/bracket_phrase_dictionary.h"
#include "dict/date_format_dictionary.h"
#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/word_lists.h"
#include "document/attribute_set.h"
#include "recognize/title_recognizer.h"
#include "settings/check_options.h"
#include "text/code_page.h"

namespace lorvane::testing {

// Code page 1251 from UTF-8.
inline std::string W(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

// Converts each 1251 text back to UTF-8 and puts ", " only between entries, so {"A", "B"} becomes
// "A, B" and an empty list becomes "".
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
    // Dates go through Format, so an invalid date shows up as "Invalid DateTime" rather than being
    // dropped.
    std::vector<std::string> dates;
    for (const OleDate& date : set.GetDates()) {
        dates.push_back(date.Format());
    }
    std::string out;
    // The "; " separator is added only once out already holds a group, so the first group present
    // starts the string without one.
    const auto group = [&](std::string_view name, const std::vector<std::string>& texts) {
        if (!texts.empty()) {
            out += (out.empty() ? "" : "; ") + std::string(name) + ": " + Joined(texts);
        }
    };
    group("kinds", set.GetKinds());
    group("bodies", set.GetBodies());
    group("dates", dates);
    group("numbers", set.GetNumbers());
    // The combination is a single string, so it is wrapped as a one-element group and left out
    // when it is empty.
    if (!set.GetCombinationKind().empty()) {
        group("combination", {set.GetCombinationKind()});
    }
    return out;
}

// Only the nominative form needs to be given. The other two forms default to empty views, which
// still become empty forms.
struct Forms {
    std::string_view nominative;
    std::string_view genitive = {};
    std::string_view instrumental = {};
};

class RecognizerFixture : public ::testing::Test {
protected:
    // All three case slots are set on every call, including the empty ones, so a record never
    // depends on what CaseForms holds by default.
    static CaseForms CasesOf(const Forms& forms) {
        CaseForms cases;
        cases.SetForm(W(forms.nominative), CaseForms::kNominative);
        cases.SetForm(W(forms.genitive), CaseForms::kGenitive);
        cases.SetForm(W(forms.instrumental), CaseForms::kInstrumental);
        return cases;
    }

    // The main forms fill cases, and the aliases are converted in the order listed.
    void AddKind(const Forms& main, std::initializer_list<Forms> aliases = {}) {
        DocumentKindRecord record;
        record.cases = CasesOf(main);
        std::vector<CaseForms> alias_cases;
        for (const Forms& alias : aliases) {
            alias_cases.push_back(CasesOf(alias));
        }
        record.aliases = std::move(alias_cases);
        kinds_.Add(std::move(record));
    }
    void AddBody(const Forms& main, std::initializer_list<Forms> aliases = {}) {
        IssuingBodyRecord record;
        record.cases = CasesOf(main);
        std::vector<CaseForms> alias_cases;
        for (const Forms& alias : aliases) {
            alias_cases.push_back(CasesOf(alias));
        }
        record.aliases = std::move(alias_cases);
        bodies_.Add(std::move(record));
    }
    // Unlike the other Add methods, the format text is stored as given and is not passed through
    // W.
    void AddDateFormat(std::string_view format, std::int32_t year_flags = 0) {
        date_formats_.Add(DateFormatRecord{std::string(format), year_flags});
    }
    // The phrase is converted to 1251, but the listed date formats are stored unconverted.
    void AddPhrase(std::string_view phrase, std::vector<std::string> formats = {},
                   std::int32_t year_flags = 0) {
        BracketPhrase record{W(phrase), {}};
        record.date_formats = std::move(formats);
        record.year_flags = year_flags;
        phrases_.Add(std::move(record));
    }
    // Each combination added here carries exactly one pair of kind as written and kind to extract.
    void AddCombination(std::string_view phrase, std::string_view kind_in_text,
                        std::string_view extracted_kind) {
        KindCombination record{W(phrase), {}};
        record.pairs = {{W(kind_in_text), W(extracted_kind)}};
        combinations_.Add(std::move(record));
    }
    void AddDefaultBody(std::string_view replaced, std::string_view replacing,
                        std::string_view kind, OleDate after) {
        DefaultBodyRule rule;
        rule.replaced_body = W(replaced);
        rule.replacing_body = W(replacing);
        rule.doc_kind = W(kind);
        rule.after_date = after;
        // check_after is always set to 1 here, so each rule added through this helper carries its
        // after_date.
        rule.check_after = 1;
        default_bodies_.Add(std::move(rule));
    }

    // The dictionaries are passed in the order the recognizer's constructor expects. The clock
    // reads today_ through this each time it is called, so a test can change today_ before calling
    // Recognize.
    TitleRecognizer MakeRecognizer() {
        return TitleRecognizer({kinds_, bodies_, phrases_, default_bodies_, combinations_,
                                accepting_words_, date_formats_, ignored_brackets_},
                               options_, [this] { return today_; });
    }

    // A fresh recogniser per title, as a fresh file would have.
    std::string Recognize(std::string_view title, std::vector<std::string> numbers = {}) {
        // The numbers are taken by value, so they can be converted to 1251 in place before they
        // reach the recognizer.
        for (std::string& number : numbers) {
            number = W(number);
        }
        TitleRecognizer recognizer = MakeRecognizer();
        return Describe(recognizer.Recognize(W(title), numbers));
    }

    DocumentKindDictionary kinds_;
    IssuingBodyDictionary bodies_;
    BracketPhraseDictionary phrases_;
    DefaultBodyDictionary default_bodies_;
    KindCombinationDictionary combinations_;
    AcceptingWordList accepting_words_;
    DateFormatDictionary date_formats_;
    IgnoredBracketList ignored_brackets_;
    RecognitionOptions options_;
    // A fixed current time keeps any rule that compares against today independent of the real
    // clock.
    OleDate today_ = OleDate::FromDateTime(2020, 6, 15, 12);
};

}  // namespace lorvane::testing
