/*
 * Tests the dictionary that maps a phrase to pairs of a kind as it appears in text and the kind to
 * extract. The tests cover its binary layout, how it loads malformed or truncated files, how it
 * normalises and refuses input, lookup, sorting, the text report and the conversion to and from
 * text rows. Sample() supplies one fixed three-record dictionary for most of the tests: one record
 * with two pairs, one of which has an empty extracted kind, one with no pairs and one with a
 * single pair. The normalisation rules are pinned through AddCombination, AddPair and FindPhrase.
 */
#include "dict/kind_combination_dictionary.h"

#include <gtest/gtest.h>

#include "dict_test_util.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

// Copies a _cp literal into a std::string so it compares directly against the dictionary's string
// fields.
std::string Cp(std::string_view text) {
    return std::string(text);
}

KindCombination Record(std::string phrase, std::vector<CombPair> pairs) {
    return KindCombination{std::move(phrase), std::move(pairs)};
}

KindCombinationDictionary Sample() {
    KindCombinationDictionary dict;
    dict.Add(Record("AB", {{"K1", "E1"}, {"K2", ""}}));
    dict.Add(Record("C", {}));
    dict.Add(Record("D", {{"K3", "E3"}}));
    return dict;
}

// The layout is a 32-bit record count, then for each record its phrase, a 32-bit pair count and
// both strings of each pair. Bytes after the last record are ignored without any prompt.
TEST(KindCombinationDictionary, FileLayoutWritesZeroForNoPairs) {
    const std::string expected = I32(3) + Str("AB") + I32(2) + Str("K1") + Str("E1") + Str("K2") +
                                 Str("") + Str("C") + I32(0) + Str("D") + I32(1) + Str("K3") +
                                 Str("E3");
    EXPECT_EQ(testing::Stored(Sample()), expected);

    TempDir dir;
    RecordingPrompts prompts;
    KindCombinationDictionary loaded;
    ASSERT_TRUE(testing::LoadFromBytes(loaded, expected + "trailing", prompts, dir));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(loaded.Records(), Sample().Records());
}

TEST(KindCombinationDictionary, NegativePairCountReadsAsNoPairs) {
    TempDir dir;
    RecordingPrompts prompts;
    KindCombinationDictionary loaded;
    // A pair count of -1 loads as an empty pair list and raises no message, so the load still
    // succeeds.
    ASSERT_TRUE(testing::LoadFromBytes(loaded, I32(1) + Str("P") + I32(-1), prompts, dir));
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetAt(0).pairs.size(), 0u);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(KindCombinationDictionary, TruncatedFileKeepsCompleteRecords) {
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        Sample(), "Ошибка операции ввода/вывода словаря комбинаций видов документов!"_cp);
}

TEST(KindCombinationDictionary, AddCombinationNormalisesAndRefuses) {
    const std::string empty_message = Cp("Вы должны ввести непустую фразу!"_cp);
    KindCombinationDictionary dict;
    std::vector<std::string> refusals;
    const auto add = [&](std::string_view phrase, std::string_view kind_in_text,
                         std::string_view extracted_kind) {
        AddOutcome outcome = dict.AddCombination(phrase, kind_in_text, extracted_kind);
        // The outcome is added exactly when its refusal text is empty, and this checks that on
        // every call.
        EXPECT_NE(outcome.added, !outcome.refusal.empty()) << phrase;
        if (!outcome.added) {
            refusals.push_back(outcome.refusal);
        }
        return outcome.added;
    };

    // The phrase is trimmed, runs of spaces are collapsed and the text is upper-cased. The kind is
    // trimmed and upper-cased. An empty extracted kind takes the normalised kind, which gives the
    // pair ПОСТАНОВЛЕНИЕ → ПОСТАНОВЛЕНИЕ.
    EXPECT_TRUE(add("  о   порядке "_cp, " постановление "_cp, "ПОСТАНОВЛЕНИЕ"_cp));
    ASSERT_EQ(dict.GetCount(), 1);
    EXPECT_EQ(dict.GetAt(0).phrase, Cp("О ПОРЯДКЕ"_cp));
    EXPECT_EQ(dict.GetAt(0).pairs.at(0).kind_in_text, Cp("ПОСТАНОВЛЕНИЕ"_cp));

    // The same phrase in lower case finds the record; the extracted kind is kept as given.
    EXPECT_TRUE(add("о порядке"_cp, "приказ"_cp, "Приказ"_cp));
    ASSERT_EQ(dict.GetCount(), 1);
    EXPECT_EQ(dict.GetAt(0).pairs,
              (std::vector<CombPair>{{Cp("ПОСТАНОВЛЕНИЕ"_cp), Cp("ПОСТАНОВЛЕНИЕ"_cp)},
                                     {Cp("ПРИКАЗ"_cp), Cp("Приказ"_cp)}}));
    EXPECT_TRUE(refusals.empty());

    // "Приказ" upper-cases to ПРИКАЗ, which this phrase already holds, so the call is refused and
    // nothing is added.
    EXPECT_FALSE(add("О ПОРЯДКЕ"_cp, "Приказ"_cp, ""));
    // The same kind under another phrase is a new combination.
    EXPECT_TRUE(add("об утверждении"_cp, "приказ"_cp, ""));
    EXPECT_FALSE(add("   ", "приказ"_cp, ""));
    // A blank kind is refused with the same message as a blank phrase, so both blank refusals
    // below are equal.
    EXPECT_FALSE(add("о порядке"_cp, "   ", "X"));
    EXPECT_EQ(dict.GetAt(0).pairs.size(), 2u);

    EXPECT_EQ(dict.GetCount(), 2);
    EXPECT_EQ(dict.GetAt(1).pairs.size(), 1u);
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            Cp("Вид документа ПРИКАЗ уже введён!"_cp),
                            empty_message,
                            empty_message,
                        }));
}

TEST(KindCombination, AddPairAndRemovePair) {
    KindCombination record{"P", {}};
    // AddOutcome converts to bool. Here "b" is stored upper-cased as "B", as checked further down.
    EXPECT_TRUE(AddPair(record, "a", "X"));
    EXPECT_TRUE(AddPair(record, "b", "Y"));
    const AddOutcome empty = AddPair(record, "   ", "Z");
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.refusal, Cp("Вы должны ввести непустую фразу!"_cp));

    // Index 2 is past the end of two pairs, and -1 is below zero. Both calls leave the pairs
    // unchanged.
    RemovePair(record, 2);
    RemovePair(record, -1);
    EXPECT_EQ(record.pairs.size(), 2u);
    RemovePair(record, 0);
    ASSERT_EQ(record.pairs.size(), 1u);
    EXPECT_EQ(record.pairs.at(0).kind_in_text, "B");
    EXPECT_EQ(record.pairs.at(0).extracted_kind, "Y");
}

TEST(KindCombinationDictionary, FindPhraseNormalisesTheQuery) {
    const KindCombinationDictionary dict = Sample();
    EXPECT_EQ(dict.FindPhrase("  ab  "), 0);
    EXPECT_EQ(dict.FindPhrase("d"), 2);
    // The query is only trimmed and upper-cased. Inner spaces stay, so "A B" does not match "AB".
    EXPECT_EQ(dict.FindPhrase("A B"), -1);
    EXPECT_EQ(KindCombinationDictionary().FindPhrase("AB"), -1);
}

TEST(KindCombinationDictionary, SortByPhraseIsUnsignedSelectionSort) {
    KindCombinationDictionary dict;
    dict.Add(Record(Cp("Б"_cp), {{"first", ""}}));
    dict.Add(Record(Cp("Б"_cp), {{"second", ""}}));
    dict.Add(Record(Cp("А"_cp), {}));
    dict.Add(Record("Z", {}));
    // A trace of the selection sort. The first pass swaps Z at index 3 with the first Б at index
    // 0, giving Z, Б(second), А, Б(first). The second pass swaps А into index 1, giving Z, А,
    // Б(second), Б(first). The equal last two are not exchanged, which leaves the two Б records in
    // reverse order of insertion.
    dict.SortByPhrase();
    // Latin before Cyrillic (bytes compared unsigned); the exchange with the smallest record
    // moves the first Б behind the second.
    ASSERT_EQ(dict.GetCount(), 4);
    EXPECT_EQ(dict.GetAt(0).phrase, "Z");
    EXPECT_EQ(dict.GetAt(1).phrase, Cp("А"_cp));
    EXPECT_EQ(dict.GetAt(2).pairs.at(0).kind_in_text, "second");
    EXPECT_EQ(dict.GetAt(3).pairs.at(0).kind_in_text, "first");
}

TEST(KindCombinationDictionary, ReportNumbersPairsPerRecord) {
    TempDir dir;
    RecordingPrompts prompts;
    KindCombinationDictionary dict = Sample();
    dict.SetPath("/d/x.dcc");
    const std::string report = testing::ExportedReport(dict, prompts, dir);
    // Records are numbered right-aligned in four columns and pairs in nine. Each pair is followed
    // by its "заменяем на" line, even when the extracted kind is empty.
    EXPECT_EQ(report, Cp("\t\tСловарь комбинаций видов документов\r\n\r\n"
                         "\tПуть к словарю: /d/x.dcc\r\n\r\n"
                         "\r\n   1  AB\r\n"
                         "        1  K1\r\n           заменяем на E1\r\n"
                         "        2  K2\r\n           заменяем на \r\n"
                         "\r\n   2  C\r\n"
                         "\r\n   3  D\r\n"
                         "        1  K3\r\n           заменяем на E3\r\n"_cp));
    ASSERT_EQ(prompts.save_requests.size(), 1u);
    EXPECT_EQ(prompts.save_requests[0].default_name, Cp("Комбинации видов документов"_cp));
    EXPECT_TRUE(prompts.messages.empty());

    KindCombinationDictionary empty;
    // An empty dictionary gives only the title and the path line, with an empty path.
    EXPECT_EQ(testing::ExportedReport(empty, prompts, dir),
              Cp("\t\tСловарь комбинаций видов документов\r\n\r\n"
                 "\tПуть к словарю: \r\n\r\n"_cp));
}

TEST(KindCombinationDictionary, TextRowsRoundTrip) {
    KindCombinationDictionary dict = Sample();
    const std::vector<TextRow> rows = dict.ToTextRows();
    // A row holds the phrase followed by kind and extracted kind alternately. A record without
    // pairs gives a one-cell row.
    EXPECT_EQ(rows[0], (TextRow{"AB", "K1", "E1", "K2", ""}));
    EXPECT_EQ(rows[1], (TextRow{"C"}));
    testing::ExpectTextRowsRoundTrip(dict);

    // A spreadsheet drops the empty last cell; the pair still reads back.
    KindCombinationDictionary read;
    // The row for AB has an odd number of cells. Its last kind, K2, still reads back with an empty
    // extracted kind, so the stored bytes equal the sample's.
    read.FromTextRows({{"AB", "K1", "E1", "K2"}, {"C"}, {"D", "K3", "E3"}});
    EXPECT_EQ(testing::Stored(read), testing::Stored(dict));
}

}  // namespace
}  // namespace lorvane
