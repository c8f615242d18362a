/*
 * Checks the document-kind and issuing-body dictionaries built on inflected name records: reading
 * and writing case forms by case number 1 to 6, removing aliases, the binary file layout, and
 * loading with missing, truncated or padded files. It also covers failed saves and their messages,
 * the sort by nominative and the sort by word count, applying an edit, and conversion to and from
 * text rows. The expected files are assembled with Int32Bytes and FormsBytes: an int32 record
 * count, then for each record its main forms, an int32 alias count written as -1 when there are
 * none, and the alias forms. Messages are checked through RecordingPrompts against CP1251
 * literals.
 */
#include "dict/inflected_name_dictionary.h"

#include <gtest/gtest.h>
#include <memory>

#include "core/case_records.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::CaseRecord;
using testing::Forms;
using testing::FormsBytes;
using testing::Int32Bytes;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;
using testing::WriteBytes;

// Turns views and _cp literals into std::string values for comparisons and for ApplyRecordEdit's
// arguments.
std::string S(std::string_view text) {
    return std::string(text);
}

// The records' main nominatives, in dictionary order.
std::vector<std::string> Nominatives(const DocumentKindDictionary& dict) {
    std::vector<std::string> out;
    for (const DocumentKindRecord& record : dict.Records()) {
        out.push_back(record.cases.GetForm(CaseForms::kNominative));
    }
    return out;
}

TEST(CaseForms, CaseNumbersOutsideOneToSixMeanNominativeOrNothing) {
    CaseForms cases = Forms({{1, "NOM"}, {2, "GEN"}, {6, "PREP"}});
    for (int outside : {0, 7, -1, 100}) {
        // Any number outside 1 to 6 reads as the nominative.
        EXPECT_EQ(cases.GetForm(outside), "NOM") << outside;
        cases.SetForm("CHANGED", outside);
    }
    // A SetForm with such a number changes no slot, not even the nominative.
    EXPECT_EQ(cases, Forms({{1, "NOM"}, {2, "GEN"}, {6, "PREP"}}));
    EXPECT_EQ(cases.GetForm(6), "PREP");
    // A slot in range that was never set reads as empty.
    EXPECT_EQ(cases.GetForm(3), "");
}

TEST(InflectedNameRecord, RemoveAliasOutOfRangeChangesNothing) {
    auto record =
        CaseRecord<DocumentKindRecord>(Forms({{1, "A"}}), {Forms({{1, "X"}}), Forms({{1, "Y"}})});
    // Index 2 is one past the last of two aliases, and -1 is below the first; neither removes
    // anything.
    RemoveAlias(record, 2);
    RemoveAlias(record, -1);
    EXPECT_EQ(record.aliases.size(), 2u);
    RemoveAlias(record, 0);
    ASSERT_EQ(record.aliases.size(), 1u);
    EXPECT_EQ(record.aliases[0].GetForm(1), "Y");
}

// Two records, the first without aliases, the second with two; every form slot filled somewhere.
DocumentKindDictionary SampleDict() {
    DocumentKindDictionary dict;
    dict.Add(CaseRecord<DocumentKindRecord>(Forms({{1, "ORDER"}, {5, "ORDERED"}})));
    dict.Add(CaseRecord<DocumentKindRecord>(
        Forms(
            {{1, "LAW"}, {2, "OF LAW"}, {3, "TO LAW"}, {4, "LAW4"}, {5, "BY LAW"}, {6, "IN LAW"}}),
        {Forms({{1, "ACT"}, {5, "BY ACT"}}), Forms({{1, "CODE"}, {6, "IN CODE"}})}));
    return dict;
}

std::string SampleBytes() {
    const DocumentKindDictionary dict = SampleDict();
    const DocumentKindRecord& first = dict.GetAt(0);
    const DocumentKindRecord& second = dict.GetAt(1);
    // The first record has no aliases, so its forms are followed by -1; the second is followed by
    // the count 2 and its two alias form sets.
    return Int32Bytes(2) + FormsBytes(first.cases) + Int32Bytes(-1) + FormsBytes(second.cases) +
           Int32Bytes(2) + FormsBytes(second.aliases[0]) + FormsBytes(second.aliases[1]);
}

TEST(InflectedNameDictionaryFile, WritesRecordLayoutWithEmptyAliasListAsMinusOne) {
    TempDir dir;
    DocumentKindDictionary dict = SampleDict();
    dict.SetPath(dir.File("kinds.dcd"));
    RecordingPrompts prompts;
    // WarnOnFailure passes the save result through and, on success, records no message.
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ReadBytes(dict.GetPath()), SampleBytes());
    // The record without aliases ends in FF FF FF FF.
    const std::size_t first_forms = FormsBytes(dict.GetAt(0).cases).size();
    // The 4 skipped bytes are the record count; the next 4 are the first record's alias count.
    EXPECT_EQ(ReadBytes(dict.GetPath()).substr(4 + first_forms, 4), "\xFF\xFF\xFF\xFF");
}

TEST(InflectedNameDictionaryFile, AnyAliasCountUpToZeroReadsAsNoAliases) {
    TempDir dir;
    const CaseForms main = Forms({{1, "ORDER"}});
    for (std::int32_t count : {0, -1, -7}) {
        // Trailing bytes after the last record are never read.
        WriteBytes(dir.File("k.dcd"),
                   Int32Bytes(1) + FormsBytes(main) + Int32Bytes(count) + "junk");
        DocumentKindDictionary dict;
        dict.SetPath(dir.File("k.dcd"));
        RecordingPrompts prompts;
        ASSERT_TRUE(LoadOrWarn(dict, prompts));
        EXPECT_TRUE(prompts.messages.empty()) << count;
        ASSERT_EQ(dict.GetCount(), 1) << count;
        // The record reads back with its main forms and an empty alias list.
        EXPECT_EQ(dict.GetAt(0), CaseRecord<DocumentKindRecord>(main)) << count;
    }
}

TEST(InflectedNameDictionaryFile, LoadReadsWhatSaveWrote) {
    TempDir dir;
    // A file laid out exactly as for document kinds.
    WriteBytes(dir.File("k.dcd"), SampleBytes());
    IssuingBodyDictionary dict;
    dict.SetPath(dir.File("k.dcd"));
    RecordingPrompts prompts;
    ASSERT_TRUE(LoadOrWarn(dict, prompts));
    ASSERT_EQ(dict.GetCount(), 2);
    // The two dictionaries hold different record types, so the records are compared as the shared
    // InflectedNameRecord.
    EXPECT_EQ(static_cast<const InflectedNameRecord&>(dict.GetAt(1)),
              static_cast<const InflectedNameRecord&>(SampleDict().GetAt(1)));
}

TEST(InflectedNameDictionaryFile, TruncatedFileKeepsCompleteRecordsAndShowsItsMessage) {
    TempDir dir;
    DocumentKindDictionary three = SampleDict();
    three.Add(CaseRecord<DocumentKindRecord>(Forms({{1, "RULE"}}), {Forms({{1, "NORM"}})}));
    three.SetPath(dir.File("full.dcd"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(three.Save()));
    const std::string full = ReadBytes(three.GetPath());
    // The first two records' bytes without the leading count; 4 + head.size() is where the third
    // record begins.
    const std::string head = SampleBytes().substr(4);

    struct Case {
        std::string name;
        std::size_t cut;
        int records;
    };
    const Case cases[] = {
        {"inside the third main name", 4 + head.size() + 3, 2},
        {"inside the third record's alias", full.size() - 2, 2},
        {"inside the second record's aliases", 4 + head.size() - 5, 1},
        {"inside the count", 2, 0},
    };
    for (const auto& c : cases) {
        WriteBytes(dir.File("cut.dcd"), full.substr(0, c.cut));
        struct Named {
            std::unique_ptr<Dictionary> dict;
            std::string message;
        };
        // Both dictionary types read the same cut file, each showing its own message.
        Named dicts[] = {
            {std::make_unique<DocumentKindDictionary>(),
             S("Ошибка операции ввода/вывода словаря видов документов!"_cp)},
            {std::make_unique<IssuingBodyDictionary>(),
             S("Ошибка операции ввода/вывода словаря принявших органов!"_cp)},
        };
        for (auto& [dict, message] : dicts) {
            dict->SetPath(dir.File("cut.dcd"));
            RecordingPrompts loading;
            // The load still reports success after the message, keeping the complete records.
            EXPECT_TRUE(LoadOrWarn(*dict, loading)) << c.name;
            EXPECT_EQ(dict->GetCount(), c.records) << c.name;
            EXPECT_EQ(loading.Heads(), std::vector<std::string>{message}) << c.name;
        }
    }
}

TEST(InflectedNameDictionaryFile, MissingFileLeavesDictionaryUntouched) {
    TempDir dir;
    DocumentKindDictionary dict = SampleDict();
    dict.SetPath(dir.File("absent.dcd"));
    // A copy taken before loading, to show that the failed load changed neither the records nor
    // the path.
    const DocumentKindDictionary before = dict;
    RecordingPrompts prompts;
    // A missing file fails with the generic read message rather than a dictionary-specific one.
    EXPECT_FALSE(LoadOrWarn(dict, prompts));
    EXPECT_EQ(prompts.Heads(), std::vector<std::string>{S("Ошибка чтения словаря!"_cp)});
    EXPECT_EQ(dict.Records(), before.Records());
    EXPECT_EQ(dict.GetPath(), before.GetPath());
}

TEST(InflectedNameDictionaryFile, FailedSaveKeepsOldFileAndShowsDictionaryMessage) {
    TempDir dir;
    // The name fits, the temporary file beside it does not: writing fails after the old file is
    // there, whoever runs the test.
    const std::string path = dir.File(std::string(250, 'k'));
    WriteBytes(path, "old");

    DocumentKindDictionary kinds = SampleDict();
    kinds.SetPath(path);
    RecordingPrompts prompts;
    // The save fails with the message of the document-kind dictionary, and the old file keeps its
    // content.
    EXPECT_FALSE(prompts.WarnOnFailure(kinds.Save()));
    EXPECT_EQ(prompts.Heads(),
              std::vector<std::string>{S("Ошибка сохранения словаря видов документов!"_cp)});
    EXPECT_EQ(ReadBytes(path), "old");
    // The records in memory survive the failed save.
    EXPECT_EQ(kinds.GetCount(), 2);

    IssuingBodyDictionary bodies;
    bodies.SetPath(path);
    RecordingPrompts body_prompts;
    // The issuing-body dictionary fails on the same path with the generic save message.
    EXPECT_FALSE(body_prompts.WarnOnFailure(bodies.Save()));
    EXPECT_EQ(body_prompts.Heads(), std::vector<std::string>{S("Ошибка сохранения словаря!"_cp)});
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(InflectedNameDictionaryFile, EmptyDictionaryIsFourZeroBytes) {
    TempDir dir;
    DocumentKindDictionary dict;
    dict.SetPath(dir.File("e.dcd"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));
    // Only the int32 record count 0.
    EXPECT_EQ(ReadBytes(dict.GetPath()), std::string(4, '\0'));
}

// Each record gets a nominative (case 1) and an instrumental (case 5); the tests use the
// instrumental as a tag to follow records through a sort.
DocumentKindDictionary DictOf(
    std::initializer_list<std::pair<std::string_view, std::string_view>> records) {
    DocumentKindDictionary dict;
    for (const auto& [nominative, instrumental] : records) {
        dict.Add(CaseRecord<DocumentKindRecord>(Forms({{1, nominative}, {5, instrumental}})));
    }
    return dict;
}

std::vector<std::string> Instrumentals(const DocumentKindDictionary& dict) {
    std::vector<std::string> out;
    for (const DocumentKindRecord& record : dict.Records()) {
        out.push_back(record.cases.GetForm(CaseForms::kInstrumental));
    }
    return out;
}

TEST(InflectedNameDictionarySort, ByNominativeInUnsignedByteOrderPrefixFirst) {
    DocumentKindDictionary dict =
        DictOf({{"\xC1", ""}, {"AB", ""}, {"\xA8", ""}, {"A", ""}, {"a", ""}});
    dict.SortByNominative();
    // Bytes compare as unsigned: 0x41 "A" < "AB" < 0x61 "a" < 0xA8 < 0xC1. Compared as signed
    // chars, the two high bytes would come first; "A" precedes "AB" as its prefix.
    EXPECT_EQ(Nominatives(dict), (std::vector<std::string>{"A", "AB", "a", "\xA8", "\xC1"}));
}

TEST(InflectedNameDictionarySort, ByNominativeSwapsSoEqualNamesMayChangeOrder) {
    // Position 0 swaps with the A at the end, which carries the first B behind the second.
    DocumentKindDictionary dict = DictOf({{"B", "1"}, {"B", "2"}, {"A", "3"}});
    dict.SortByNominative();
    // B1, B2, A3 becomes A3, B2, B1 after the first exchange; the tied B's are then left where
    // they are.
    EXPECT_EQ(Instrumentals(dict), (std::vector<std::string>{"3", "2", "1"}));

    DocumentKindDictionary single = DictOf({{"B", "1"}});
    single.SortByNominative();
    // A single record stays as it is.
    EXPECT_EQ(Instrumentals(single), std::vector<std::string>{"1"});
}

TEST(InflectedNameDictionarySort, ByWordCountFewestFirstWithSelectionSortOrder) {
    struct Case {
        std::vector<std::pair<std::string_view, std::string_view>> records;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Exchanging position 0 with the one-word entry moves the first two-word entry last.
        {{{"A B", "1"}, {"C D", "2"}, {"E", "3"}}, {"3", "2", "1"}},
        // Of two equal counts the first is taken; a later equal one never replaces it.
        {{{"X Y", "1"}, {"Z", "2"}, {"W", "3"}}, {"2", "3", "1"}},
        // The count is that of CountWords: leading, trailing and doubled spaces do not count.
        {{{" P  Q ", "1"}, {"R", "2"}, {"", "3"}}, {"3", "2", "1"}},
    };
    for (const auto& c : cases) {
        DocumentKindDictionary dict;
        for (const auto& [nominative, tag] : c.records) {
            dict.Add(CaseRecord<DocumentKindRecord>(Forms({{1, nominative}, {5, tag}})));
        }
        dict.SortByNominativeWordCount();
        EXPECT_EQ(Instrumentals(dict), c.expected);
    }
}

TEST(ApplyRecordEdit, DocumentKindNormalisesAndReplacesAliases) {
    auto record = CaseRecord<DocumentKindRecord>(Forms({{1, "ORDER"}, {2, "KEPT"}, {5, "OLD"}}),
                                                 {Forms({{1, "GONE"}})});
    // Arguments: the new instrumental, the genitive (none here), and per alias a triple of
    // nominative, instrumental and a third field.
    ApplyRecordEdit(record, S("  приказом   министра "_cp), std::nullopt,
                    {{S(" act  one "), S("by\tact"), S("ignored")}, {S("x"), S(""), S("y")}});
    // The instrumental is trimmed, its runs of spaces collapsed and uppercased; the nominative and
    // the untouched genitive are kept.
    EXPECT_EQ(record.cases, Forms({{1, "ORDER"}, {2, "KEPT"}, {5, S("ПРИКАЗОМ МИНИСТРА"_cp)}}));
    EXPECT_EQ(record.aliases,
              (std::vector<CaseForms>{Forms({{1, "ACT ONE"}, {5, "BY\tACT"}}), Forms({{1, "X"}})}));
}

TEST(ApplyRecordEdit, IssuingBodyTakesGenitivesEvenWhenEmpty) {
    auto record = CaseRecord<IssuingBodyRecord>(Forms({{1, "BODY"}, {2, "OLD"}, {5, "OLD"}}));
    ApplyRecordEdit(record, S("by body"), S(""), {{S("alias"), S("by alias"), S("of alias")}});
    // For an issuing body, the empty genitive clears the old one instead of keeping it.
    EXPECT_EQ(record.cases, Forms({{1, "BODY"}, {5, "BY BODY"}}));
    EXPECT_EQ(record.aliases,
              std::vector<CaseForms>{Forms({{1, "ALIAS"}, {2, "OF ALIAS"}, {5, "BY ALIAS"}})});
}

TEST(ApplyRecordEdit, RemovingEveryAliasIsWrittenAsMinusOne) {
    TempDir dir;
    DocumentKindDictionary dict;
    dict.Add(CaseRecord<DocumentKindRecord>(Forms({{1, "A"}}), {Forms({{1, "B"}})}));
    // An empty instrumental and an empty alias list leave only the nominative.
    ApplyRecordEdit(dict.GetAt(0), "", std::nullopt, {});
    dict.SetPath(dir.File("k.dcd"));
    RecordingPrompts prompts;
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));
    EXPECT_EQ(ReadBytes(dict.GetPath()),
              Int32Bytes(1) + FormsBytes(Forms({{1, "A"}})) + Int32Bytes(-1));
}

// Saves the dictionary under name in dir and returns the file's bytes. It uses EXPECT, because
// gtest's ASSERT cannot be used in a function that returns a value.
template <class Dict>
std::string SavedBytes(Dict& dict, const TempDir& dir, const std::string& name) {
    dict.SetPath(dir.File(name));
    RecordingPrompts prompts;
    EXPECT_TRUE(prompts.WarnOnFailure(dict.Save()));
    return ReadBytes(dict.GetPath());
}

TEST(InflectedNameDictionaryTextRows, RoundTripGivesIdenticalFile) {
    TempDir dir;
    DocumentKindDictionary original = SampleDict();
    // An alias whose forms are all empty still counts as one.
    original.Add(
        CaseRecord<DocumentKindRecord>(Forms({{1, "X"}}), {CaseForms{}, Forms({{4, "\t"}})}));
    const std::vector<TextRow> rows = original.ToTextRows();
    ASSERT_EQ(rows.size(), 3u);
    // Six fields per form set, for cases 1 to 6; a record without aliases has exactly one group.
    EXPECT_EQ(rows[0], (TextRow{"ORDER", "", "", "", "ORDERED", ""}));
    // Three groups: the main forms and the two aliases, so index 6 is the first alias's nominative
    // and 17 is the second alias's case 6.
    EXPECT_EQ(rows[1].size(), 18u);
    EXPECT_EQ(rows[1][6], "ACT");
    EXPECT_EQ(rows[1][17], "IN CODE");

    DocumentKindDictionary doc_copy;
    doc_copy.Add(CaseRecord<DocumentKindRecord>(Forms({{1, "REPLACED"}})));
    // The record already present is replaced, since the saved bytes must equal the original's.
    doc_copy.FromTextRows(rows);
    IssuingBodyDictionary body_copy;
    body_copy.FromTextRows(rows);
    const std::string expected = SavedBytes(original, dir, "a.dcd");
    EXPECT_EQ(SavedBytes(doc_copy, dir, "b.dcd"), expected);
    // An issuing-body dictionary built from the same rows writes identical bytes; the file
    // extension plays no part.
    EXPECT_EQ(SavedBytes(body_copy, dir, "c.dco"), expected);
}

TEST(InflectedNameDictionaryTextRows, MissingTrailingFieldsReadAsEmpty) {
    DocumentKindDictionary dict;
    // The second row has 11 fields: a full main group and an alias group short of its last field.
    dict.FromTextRows({{"A"}, {"B", "", "", "", "BY B", "", "ALIAS", "", "", "", "BY ALIAS"}});
    ASSERT_EQ(dict.GetCount(), 2);
    // A one-field row gives only a nominative and no alias.
    EXPECT_EQ(dict.GetAt(0), CaseRecord<DocumentKindRecord>(Forms({{1, "A"}})));
    EXPECT_EQ(dict.GetAt(1),
              CaseRecord<DocumentKindRecord>(Forms({{1, "B"}, {5, "BY B"}}),
                                             {Forms({{1, "ALIAS"}, {5, "BY ALIAS"}})}));
}

}  // namespace
}  // namespace lorvane
