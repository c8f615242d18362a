/*
 * Tests the list dictionaries (unchecked kinds and bodies, accepting words, ignored brackets,
 * hidden errors) through shared helpers: loading from a binary layout of a 32-bit count followed
 * by strings, saving back, adding entries with normalisation, sorting, text reports, load and
 * create dialogs, and conversion to and from text rows. Prompt messages are compared as exact
 * texts, so each list's own wording is part of what is checked.
 */
#include <gtest/gtest.h>

#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"
#include "dict_test_util.h"
#include "frontend/dictionary_files.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

// Copies a view into a std::string so _cp literals can sit in vectors and comparisons with
// std::string.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Fills a dictionary with Add in the given order; Add takes entries as they are, so an empty entry
// is kept, unlike with AddEntry.
template <class Dict>
Dict WithEntries(std::initializer_list<std::string> entries) {
    Dict dict;
    for (const std::string& entry : entries) {
        dict.Add(entry);
    }
    return dict;
}

TEST(UncheckedNameList, LoadsEntriesAndMatchesExactly) {
    const std::string letter = Cp("ПИСЬМО"_cp);
    // The file is a count and then one string record per entry; Save must later write back exactly
    // these bytes.
    const std::string bytes = I32(2) + Str(letter) + Str("ТЕЛЕГРАММА"_cp);
    TempDir dir;
    RecordingPrompts prompts;
    UncheckedKindList dict;
    ASSERT_TRUE(testing::LoadFromBytes(dict, bytes, prompts, dir));
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(dict.GetCount(), 2);
    EXPECT_EQ(dict.GetAt(0), letter);
    // Contains matches whole entries only: no prefix or word match, and case matters.
    EXPECT_TRUE(dict.Contains(letter));
    EXPECT_TRUE(dict.Contains("ТЕЛЕГРАММА"_cp));
    EXPECT_FALSE(dict.Contains("ПИСЬМО ЦБ РФ"_cp));
    EXPECT_FALSE(dict.Contains("письмо"_cp));
    EXPECT_FALSE(UncheckedBodyList().Contains(""));

    EXPECT_TRUE(prompts.WarnOnFailure(dict.Save()));
    EXPECT_EQ(testing::ReadBytes(dict.GetPath()), bytes);
}

TEST(TextListDictionary, NonPositiveCountsReadNothing) {
    // With a count of zero or below this list reads nothing and warns of nothing, and the entry it
    // held before is gone; the ignored brackets handle a negative count differently below.
    for (const std::int32_t count : {0, -1, -7}) {
        TempDir dir;
        RecordingPrompts prompts;
        AcceptingWordList dict = WithEntries<AcceptingWordList>({"OLD"});
        ASSERT_TRUE(testing::LoadFromBytes(dict, I32(count) + Str("A"), prompts, dir));
        EXPECT_EQ(dict.GetCount(), 0) << count;
        EXPECT_TRUE(prompts.messages.empty()) << count;
    }
}

// Each list type reports a truncated file with its own message while keeping the records read
// completely.
TEST(TextListDictionary, TruncatedFilesKeepCompleteEntries) {
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        WithEntries<UncheckedKindList>({"A", "B", "C"}),
        "Ошибка операции ввода/вывода словаря исключений!"_cp);
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        WithEntries<UncheckedBodyList>({"A", "B", "C"}),
        "Ошибка операции ввода/вывода словаря исключений!"_cp);
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        WithEntries<AcceptingWordList>({"A", "B", "C"}),
        "Ошибка операции ввода/вывода словаря \"принимающих\" слов!"_cp);
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        WithEntries<IgnoredBracketList>({"A", "B", "C"}),
        "Ошибка операции ввода/вывода словаря игнорируемых скобок!"_cp);
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        WithEntries<HiddenErrorList>({"A", "B", "C"}),
        "Ошибка операции ввода/вывода словаря неотображаемых ошибок!"_cp);
}

TEST(IgnoredBracketList, CountNotMatchingTheStringsReadsToTheEnd) {
    struct Case {
        std::int32_t count;
        int strings;
    };
    // A negative count reads every string there is and then fails at the end of the file.
    for (const Case c : {Case{-1, 2}, Case{-1, 0}, Case{5, 3}, Case{-2147483647 - 1, 1}}) {
        std::string bytes = I32(c.count);
        for (int i = 0; i < c.strings; ++i) {
            bytes += Str(std::string(1, static_cast<char>('A' + i)));
        }
        TempDir dir;
        RecordingPrompts prompts;
        IgnoredBracketList dict;
        EXPECT_TRUE(testing::LoadFromBytes(dict, bytes, prompts, dir));
        EXPECT_EQ(dict.GetCount(), c.strings) << c.count;
        EXPECT_EQ(prompts.Heads(),
                  (std::vector<std::string>{
                      Cp("Ошибка операции ввода/вывода словаря игнорируемых скобок!"_cp)}))
            << c.count;
    }

    // A matching count stops there, whatever follows.
    TempDir dir;
    RecordingPrompts prompts;
    IgnoredBracketList dict;
    // One string is read for a count of 1; the second string is ignored without a message.
    EXPECT_TRUE(testing::LoadFromBytes(dict, I32(1) + Str("A") + Str("B"), prompts, dir));
    EXPECT_EQ(dict.GetCount(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(TextListDictionary, AddEntryNormalisesAndRefuses) {
    HiddenErrorList dict;
    std::vector<std::string> refusals;
    // Records each refusal text so the order and wording of refusals can be checked at the end.
    const auto add = [&](std::string_view text) {
        AddOutcome outcome = dict.AddEntry(text);
        // Added or refused with a reason: a list has no dialog to cancel.
        EXPECT_NE(outcome.added, !outcome.refusal.empty()) << text;
        if (!outcome.added) {
            refusals.push_back(outcome.refusal);
        }
        return outcome.added;
    };
    // AddEntry trims the ends, collapses runs of spaces and raises the case, giving "ПРИКАЗ ФСБ";
    // the same text in capitals is then a duplicate and refused, and blank or empty input is
    // refused with one message.
    EXPECT_TRUE(add("  приказ   фсб "_cp));
    EXPECT_FALSE(add("ПРИКАЗ ФСБ"_cp));
    EXPECT_FALSE(add(" \t "));
    EXPECT_FALSE(add(""));
    // Accepted because it differs from the stored two-word entry as a whole.
    EXPECT_TRUE(add("приказ"_cp));

    EXPECT_EQ(dict.Records(), (std::vector<std::string>{Cp("ПРИКАЗ ФСБ"_cp), Cp("ПРИКАЗ"_cp)}));
    EXPECT_EQ(refusals, (std::vector<std::string>{
                                   Cp("Слово ПРИКАЗ ФСБ уже есть в словаре!"_cp),
                                   Cp("Вы должны ввести непустое слово!"_cp),
                                   Cp("Вы должны ввести непустое слово!"_cp),
                               }));
    // IsNonDisplayed needs an exact entry: a shorter text does not match, and an empty list
    // matches nothing.
    EXPECT_TRUE(dict.IsNonDisplayed("ПРИКАЗ"_cp));
    EXPECT_FALSE(dict.IsNonDisplayed("ПРИКАЗ ФС"_cp));
    EXPECT_FALSE(HiddenErrorList().IsNonDisplayed("ПРИКАЗ"_cp));
}

TEST(TextListDictionary, SortEntriesByUnsignedBytes) {
    // Sorting compares bytes as unsigned, so the empty string comes first, Latin letters precede
    // the Cyrillic ones whose bytes lie above 0x7F, and a prefix precedes its longer entry.
    AcceptingWordList dict =
        WithEntries<AcceptingWordList>({Cp("Я"_cp), "B", Cp("АБ"_cp), Cp("А"_cp), "", "A"});
    dict.SortEntries();
    EXPECT_EQ(dict.Records(),
              (std::vector<std::string>{"", "A", "B", Cp("А"_cp), Cp("АБ"_cp), Cp("Я"_cp)}));
}

TEST(TextListDictionary, Reports) {
    TempDir dir;
    RecordingPrompts prompts;

    AcceptingWordList empty;
    empty.SetPath("/d/a.daw");
    // A report is a title line, a path line and one line per entry, each ended by CRLF; an empty
    // list gives only the header, and the save dialog offers the dictionary's name without quotes.
    EXPECT_EQ(testing::ExportedReport(empty, prompts, dir),
              Cp("\t\tСловарь \"принимающих\" слов\r\n\r\n\tПуть к словарю: /d/a.daw\r\n\r\n"_cp));
    EXPECT_EQ(prompts.save_requests.back().default_name, Cp("Словарь принимающих слов"_cp));

    HiddenErrorList hidden;
    for (int i = 1; i <= 10; ++i) {
        hidden.Add("E" + std::to_string(i));
    }
    const std::string report = testing::ExportedReport(hidden, prompts, dir);
    // Entry numbers are right-aligned to four places and followed by two spaces, as "  10  E10"
    // shows for the tenth.
    EXPECT_EQ(report.substr(0, report.find("   3")),
              Cp("\t\tСловарь неотображаемых ошибок\r\n\r\n\tПуть к словарю: \r\n\r\n"
                 "   1  E1\r\n   2  E2\r\n"_cp));
    EXPECT_NE(report.find("\r\n  10  E10\r\n"), std::string::npos);
    EXPECT_EQ(prompts.save_requests.back().default_name, Cp("Словарь неотображаемых ошибок"_cp));
    EXPECT_TRUE(prompts.messages.empty());

    // The unchecked lists and the ignored brackets have no report: no dialog, no file.
    UncheckedKindList unchecked = WithEntries<UncheckedKindList>({"A"});
    IgnoredBracketList brackets = WithEntries<IgnoredBracketList>({"A"});
    // The two earlier reports made the only save requests, so the count stays at 2.
    ExportText(unchecked, prompts);
    ExportText(brackets, prompts);
    EXPECT_EQ(prompts.save_requests.size(), 2u);
}

TEST(UncheckedNameList, LoadAndCreateUseTheDictionarysFiles) {
    TempDir dir;
    RecordingPrompts prompts;
    const std::string other = dir.File("other.deo");
    testing::WriteBytes(other, I32(1) + Str("X"));

    UncheckedBodyList dict = WithEntries<UncheckedBodyList>({"OLD"});
    dict.SetPath("old.deo");
    // The dialog answers with the files listed here, so loading replaces both the path and the
    // entries with those of other.deo.
    prompts.files = {other};
    ASSERT_TRUE(ChooseFileToLoad(dict, prompts));
    EXPECT_EQ(dict.GetPath(), other);
    EXPECT_EQ(dict.Records(), (std::vector<std::string>{"X"}));
    EXPECT_EQ(prompts.open_requests[0].title,
              Cp("Открыть словарь непроверяемых принявших органов"_cp));
    EXPECT_EQ(prompts.open_requests[0].default_extension, "deo");

    prompts.files = {dir.File("new.deo")};
    // Creating a file empties the list and takes the chosen path; the filter names the dictionary
    // and its extension, ending with a double bar.
    ASSERT_TRUE(CreateNewFile(dict, prompts));
    EXPECT_EQ(dict.GetCount(), 0);
    EXPECT_EQ(dict.GetPath(), dir.File("new.deo"));
    EXPECT_EQ(prompts.save_requests[0].filter,
              Cp("Словарь непроверяемых принявших органов (*.deo)|*.deo||"_cp));
    EXPECT_EQ(prompts.save_requests[0].default_name, "untitled");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(TextListDictionary, TextRowsRoundTrip) {
    const IgnoredBracketList dict = WithEntries<IgnoredBracketList>({"(A)", "", Cp("Ж Б"_cp)});
    // Each entry becomes a row of one cell, the empty entry included.
    EXPECT_EQ(dict.ToTextRows(), (std::vector<TextRow>{{"(A)"}, {""}, {Cp("Ж Б"_cp)}}));
    testing::ExpectTextRowsRoundTrip(dict);
    testing::ExpectTextRowsRoundTrip(AcceptingWordList());

    AcceptingWordList words = WithEntries<AcceptingWordList>({"KEEP"});
    // A row with two cells is refused with TextFormError, and the entries held before stay
    // unchanged.
    EXPECT_THROW(words.FromTextRows({{"A"}, {"B", "C"}}), TextFormError);
    EXPECT_EQ(words.Records(), (std::vector<std::string>{"KEEP"}));
}

}  // namespace
}  // namespace lorvane
