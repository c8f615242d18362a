/*
 * Tests the case-form dictionary in three ways. FindForm returns the chosen form of the first
 * record whose nominative matches exactly. DeclinePhrase puts a phrase into a case using stored
 * forms first and ending rules after. Save and FromTextRows/ToTextRows keep the records as
 * length-prefixed bytes, and a damaged file still loads the records read before the damage, with a
 * warning.
 */
#include "dict/case_form_dictionary.h"

#include <gtest/gtest.h>

#include "core/case_records.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::Forms;
using testing::FormsBytes;
using testing::Int32Bytes;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;
using testing::WriteBytes;

// Gives an owned std::string, so that a `_cp` literal can be compared with an optional form or a
// prompt head.
std::string S(std::string_view text) {
    return std::string(text);
}

// Both of the first two records have the nominative СУД, and only the first is consulted. It has
// no form 5, so the lookup yields an empty string rather than СУДОМ or nullopt. Matching is exact:
// lower case or a trailing space finds nothing. Case 9 yields the nominative itself.
TEST(CaseFormDictionary, FindFormTakesFirstRecordWithExactNominative) {
    CaseFormDictionary dict;
    dict.Add(Forms({{1, "СУД"_cp}}));
    dict.Add(Forms({{1, "СУД"_cp}, {5, "СУДОМ"_cp}}));
    dict.Add(Forms({{1, "ВЕРХОВНЫЙ"_cp}, {2, "ВЕРХОВНОГО"_cp}}));
    EXPECT_EQ(dict.FindForm("СУД"_cp, 5), std::optional<std::string>(""));
    EXPECT_EQ(dict.FindForm("ВЕРХОВНЫЙ"_cp, 2), S("ВЕРХОВНОГО"_cp));
    EXPECT_EQ(dict.FindForm("ВЕРХОВНЫЙ"_cp, 9), S("ВЕРХОВНЫЙ"_cp));
    EXPECT_EQ(dict.FindForm("суд"_cp, 1), std::nullopt);
    EXPECT_EQ(dict.FindForm("СУД "_cp, 1), std::nullopt);
}

TEST(CaseFormDictionary, DeclinePhrase) {
    CaseFormDictionary dict;
    dict.Add(Forms({{1, "ФЕДЕРАЦИИ"_cp}, {5, "ФЕДЕРАЦИЕЙ"_cp}}));
    dict.Add(Forms({{1, "ПРАВИТЕЛЬСТВО"_cp}, {2, "ПРАВИТЕЛЬСТВА"_cp}}));
    struct Case {
        std::string_view phrase;
        int case_number;
        std::string_view result;
    };
    // By the ending rules read off these cases, a final consonant takes ОМ, О and Е take М, А
    // becomes ОЙ and Я becomes ЕЙ. Words of four or more consonants, words under four bytes and
    // words ending in punctuation or a quote stay unchanged. Runs of spaces collapse to one and
    // trailing spaces are dropped.
    const Case cases[] = {
        {"ПОЛОЖЕНИЕ"_cp, 5, "ПОЛОЖЕНИЕМ"_cp},
        {"МИНИСТЕРСТВО ФИНАНСОВ"_cp, 5, "МИНИСТЕРСТВОМ ФИНАНСОВ"_cp},
        {"ПАЛАТА"_cp, 5, "ПАЛАТОЙ"_cp},
        {"КОМИССИЯ"_cp, 5, "КОМИССИЕЙ"_cp},
        {"СОВЕТ"_cp, 5, "СОВЕТОМ"_cp},
        {"ПИСЬМО"_cp, 5, "ПИСЬМОМ"_cp},
        {"РФ"_cp, 5, "РФ"_cp},
        {"МВД"_cp, 5, "МВД"_cp},
        {"ГКНТ"_cp, 5, "ГКНТ"_cp},      // consonants only, four letters
        {"ГКНТЙ"_cp, 5, "ГКНТЙОМ"_cp},  // Й is not in the consonant set
        {"ЦИК"_cp, 5, "ЦИК"_cp},        // shorter than four bytes
        {"ПРИКАЗ,"_cp, 5, "ПРИКАЗ,"_cp},
        {"\"ГАЗПРОМ\""_cp, 5, "\"ГАЗПРОМ\""_cp},
        {"СОВЕТ   МИНИСТРОВ"_cp, 5, "СОВЕТОМ МИНИСТРОВ"_cp},
        {"СОВЕТ  "_cp, 5, "СОВЕТОМ"_cp},
        // A leading space makes an empty first word: no word is then first, none declined.
        {" СОВЕТ ДУМА"_cp, 5, "СОВЕТ ДУМА"_cp},
        // Dictionary forms apply in any position; the ending rules only to the first word.
        {"СОВЕТ ФЕДЕРАЦИИ"_cp, 5, "СОВЕТОМ ФЕДЕРАЦИЕЙ"_cp},
        {"ПАЛАТА ПАЛАТА"_cp, 5, "ПАЛАТОЙ ПАЛАТА"_cp},
        // A stored but empty form falls through to the rules.
        {"ПРАВИТЕЛЬСТВО"_cp, 5, "ПРАВИТЕЛЬСТВОМ"_cp},
        {"ПРАВИТЕЛЬСТВО ПАЛАТА"_cp, 2, "ПРАВИТЕЛЬСТВА ПАЛАТА"_cp},
        {"ПАЛАТА"_cp, 1, "ПАЛАТА"_cp},
        {""_cp, 5, ""_cp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dict.DeclinePhrase(c.phrase, c.case_number), c.result) << Cp1251ToUtf8(c.phrase);
    }
}

TEST(CaseFormDictionary, FileAndTextRows) {
    TempDir dir;
    CaseFormDictionary dict;
    dict.Add(Forms({{1, "СУД"_cp},
                    {2, "СУДА"_cp},
                    {3, "СУДУ"_cp},
                    {4, "СУД"_cp},
                    {5, "СУДОМ"_cp},
                    {6, "СУДЕ"_cp}}));
    dict.Add(Forms({{1, "ДУМА"_cp}, {5, "ДУМОЙ"_cp}}));
    dict.SetPath(dir.File("u.udc"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));
    const std::string bytes = ReadBytes(dict.GetPath());
    // Two records give a little-endian count of 2, then each record's forms in case order, each as
    // one length byte followed by the text.
    EXPECT_EQ(bytes, Int32Bytes(2) + FormsBytes(dict.GetAt(0)) + FormsBytes(dict.GetAt(1)));

    CaseFormDictionary copy;
    copy.FromTextRows(dict.ToTextRows());
    copy.SetPath(dir.File("copy.udc"));
    ASSERT_TRUE(prompts.WarnOnFailure(copy.Save()));
    EXPECT_EQ(ReadBytes(copy.GetPath()), bytes);

    // Cutting off the last byte breaks only the second record. The load still returns true and
    // records one I/O warning head, and the first record, read in full, is kept.
    WriteBytes(copy.GetPath(), bytes.substr(0, bytes.size() - 1));
    EXPECT_TRUE(LoadOrWarn(copy, prompts));
    EXPECT_EQ(prompts.Heads(), std::vector<std::string>{
                                   S("Ошибка операции ввода/вывода универсального словаря!"_cp)});
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetAt(0), dict.GetAt(0));
}

}  // namespace
}  // namespace lorvane
