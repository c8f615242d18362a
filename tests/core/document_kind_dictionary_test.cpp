/*
 * Tests the case-form dictionaries of document kinds and issuing bodies: adding an alias to a kind
 * record, the sorted text report each writes, their failure messages, their create and load
 * dialogs, and loading from a chosen file. The instrumental editor is a recording lambda whose
 * fixed answer stands for what the user typed, with nullopt for cancelling. RecordingPrompts hands
 * out the queued file names in order and records the messages and save requests. ReportSample
 * builds the same two records for either dictionary type, so the two report layouts can be
 * compared.
 */
#include "dict/document_kind_dictionary.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "core/case_records.h"
#include "dict/issuing_body_dictionary.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::CaseRecord;
using testing::Forms;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;

// Copies a view, such as a _cp literal, into a std::string for fields and comparisons.
std::string S(std::string_view text) {
    return std::string(text);
}

struct EditorCall {
    std::string nominative;
    std::string suggestion;
};

// Records what window 107 was shown and answers with `answer`.
InstrumentalEditor Editor(std::vector<EditorCall>& calls, std::optional<std::string> answer) {
    // calls is captured by reference, so the vector must outlive the editor. answer is captured by
    // value and returned on every call.
    return [&calls, answer](const std::string& nominative, const std::string& suggestion) {
        calls.push_back({nominative, suggestion});
        return answer;
    };
}

class AddAliasTest : public ::testing::Test {
protected:
    // Form 1 is the nominative ПОЛОЖЕНИЕ and form 5 the instrumental ПОЛОЖЕНИЕМ; the record holds
    // one alias, ПРИКАЗ. The reports below print form 1 as the nominative and form 5 as the
    // instrumental.
    AddAliasTest()
        : record_(CaseRecord<DocumentKindRecord>(Forms({{1, "ПОЛОЖЕНИЕ"_cp}, {5, "ПОЛОЖЕНИЕМ"_cp}}),
                                                 {Forms({{1, "ПРИКАЗ"_cp}, {5, "ПРИКАЗОМ"_cp}})})) {
    }

    DocumentKindRecord record_;
    // Empty except in the suggestion test, so the other suggestions are made without it.
    CaseFormDictionary universal_;
    std::vector<EditorCall> calls_;
};

TEST_F(AddAliasTest, RefusesEmptyAndExistingAliasesWithoutAsking) {
    struct Case {
        std::string text;
        AddAliasResult result;
    };
    // An empty text and one of spaces only are both empty. "  приказ " is trimmed and upper-cased
    // to the existing alias ПРИКАЗ. None of the three reaches the editor.
    const Case cases[] = {
        {"", AddAliasResult::kEmpty},
        {"   ", AddAliasResult::kEmpty},
        {S("  приказ "_cp), AddAliasResult::kAlreadyAlias},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddAlias(record_, c.text, universal_, Editor(calls_, "X")), c.result) << c.text;
    }
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(record_.aliases.size(), 1u);
}

TEST_F(AddAliasTest, CancelAddsNothing) {
    // The editor is shown the upper-cased name and, with an empty universal dictionary, the
    // suggestion РАСПОРЯЖЕНИЕМ.
    EXPECT_EQ(AddAlias(record_, "распоряжение"_cp, universal_, Editor(calls_, std::nullopt)),
              AddAliasResult::kCancelled);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].nominative, S("РАСПОРЯЖЕНИЕ"_cp));
    EXPECT_EQ(calls_[0].suggestion, S("РАСПОРЯЖЕНИЕМ"_cp));
    EXPECT_EQ(record_.aliases.size(), 1u);
}

TEST_F(AddAliasTest, AppendsNormalisedAliasWithEditedInstrumental) {
    // The main name is no alias, so it may be added as one.
    EXPECT_EQ(AddAlias(record_, " положение  о "_cp, universal_,
                       Editor(calls_, S("  положением   о "_cp))),
              AddAliasResult::kAdded);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].nominative, S("ПОЛОЖЕНИЕ О"_cp));
    EXPECT_EQ(calls_[0].suggestion, S("ПОЛОЖЕНИЕМ О"_cp));
    ASSERT_EQ(record_.aliases.size(), 2u);
    // The new alias goes after ПРИКАЗ, at index 1.
    EXPECT_EQ(record_.aliases[1], Forms({{1, "ПОЛОЖЕНИЕ О"_cp}, {5, "ПОЛОЖЕНИЕМ О"_cp}}));
}

TEST_F(AddAliasTest, SuggestionComesFromUniversalDictionary) {
    // The universal entry's instrumental is offered whole, extra word included.
    universal_.Add(Forms({{1, "УКАЗ"_cp}, {5, "УКАЗОМ ПРЕЗИДЕНТА"_cp}}));
    AddAlias(record_, "указ"_cp, universal_, Editor(calls_, std::nullopt));
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].suggestion, S("УКАЗОМ ПРЕЗИДЕНТА"_cp));
}

// In memory ПРИКАЗ comes before ЗАКОН; the report sorts them.
template <class Dict>
Dict ReportSample(bool with_genitive) {
    Dict dict;
    using Record = typename Dict::RecordType;
    // Without genitives the lambda returns an empty view, so form 2 is stored empty.
    auto form = [&](std::string_view text) { return with_genitive ? text : std::string_view(); };
    // ПРИКАЗ gets two aliases; the second has only a nominative, to show how empty forms print.
    dict.Add(CaseRecord<Record>(
        Forms({{1, "ПРИКАЗ"_cp}, {2, form("ПРИКАЗА"_cp)}, {5, "ПРИКАЗОМ"_cp}}),
        {Forms({{1, "ПРИК."_cp}, {2, form("ПРИК."_cp)}, {5, "ПРИК."_cp}}), Forms({{1, "ПР"_cp}})}));
    dict.Add(
        CaseRecord<Record>(Forms({{1, "ЗАКОН"_cp}, {2, form("ЗАКОНА"_cp)}, {5, "ЗАКОНОМ"_cp}})));
    return dict;
}

TEST(DocumentKindDictionaryReport, WritesSortedReportWithCrLf) {
    TempDir dir;
    DocumentKindDictionary dict = ReportSample<DocumentKindDictionary>(false);
    dict.SetPath(dir.File("виды.dcd"));
    RecordingPrompts prompts;
    prompts.files.push_back(dir.File("report.txt"));
    // The report goes to the next queued file name.
    ExportText(dict, prompts);

    // Expected layout: the heading is indented by 27 spaces and the path line ends with a space.
    // Records are numbered after sorting, so ЗАКОН is 1. Aliases follow under their own heading,
    // and the nominative-only alias still prints an empty instrumental line. The path holds
    // Cyrillic, so it is converted to CP1251 first.
    const std::string expected = std::string(27, ' ') + S("Словарь видов документов\r\n\r\n"_cp) +
                                 S("  Путь к словарю: "_cp) + Utf8ToCp1251(dict.GetPath()) +
                                 " \r\n\r\n" +
                                 S("   1   Именительный падеж: ЗАКОН\r\n"
                                   "       Творительный падеж: ЗАКОНОМ\r\n"
                                   "\r\n"
                                   "   2   Именительный падеж: ПРИКАЗ\r\n"
                                   "       Творительный падеж: ПРИКАЗОМ\r\n"
                                   "\r\n           Псевдонимы"
                                   "\r\n          Именительный падеж: ПРИК.\r\n"
                                   "          Творительный падеж: ПРИК.\r\n"
                                   "\r\n          Именительный падеж: ПР\r\n"
                                   "          Творительный падеж: \r\n"
                                   "\r\n"_cp);
    EXPECT_EQ(ReadBytes(dir.File("report.txt")), expected);
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(prompts.save_requests.size(), 1u);
    EXPECT_EQ(prompts.save_requests[0].default_name, S("Отчёт"_cp));
    // The export leaves the dictionary sorted.
    EXPECT_EQ(dict.GetAt(0).cases.GetForm(1), S("ЗАКОН"_cp));
}

TEST(IssuingBodyDictionaryReport, WritesGenitiveLabelWithTwoSpaces) {
    TempDir dir;
    IssuingBodyDictionary dict = ReportSample<IssuingBodyDictionary>(true);
    dict.SetPath(dir.File("o.dco"));
    RecordingPrompts prompts;
    prompts.files.push_back(dir.File("report.txt"));
    ExportText(dict, prompts);

    // The genitive label is followed by two spaces. The ASCII path needs no conversion. The alias
    // ПР prints empty genitive and instrumental lines.
    const std::string expected = std::string(27, ' ') + S("Словарь принявших органов\r\n\r\n"_cp) +
                                 S("  Путь к словарю: "_cp) + dict.GetPath() + " \r\n\r\n" +
                                 S("   1   Именительный падеж: ЗАКОН\r\n"
                                   "       Родительный падеж:  ЗАКОНА\r\n"
                                   "       Творительный падеж: ЗАКОНОМ\r\n"
                                   "\r\n"
                                   "   2   Именительный падеж: ПРИКАЗ\r\n"
                                   "       Родительный падеж:  ПРИКАЗА\r\n"
                                   "       Творительный падеж: ПРИКАЗОМ\r\n"
                                   "\r\n           Псевдонимы"
                                   "\r\n          Именительный падеж: ПРИК.\r\n"
                                   "          Родительный падеж:  ПРИК.\r\n"
                                   "          Творительный падеж: ПРИК.\r\n"
                                   "\r\n          Именительный падеж: ПР\r\n"
                                   "          Родительный падеж:  \r\n"
                                   "          Творительный падеж: \r\n"
                                   "\r\n"_cp);
    EXPECT_EQ(ReadBytes(dir.File("report.txt")), expected);
}

TEST(CaseDictReport, FailuresShowEachDictionarysMessage) {
    TempDir dir;
    // A folder where the report should go: the file is written beside it but cannot replace it.
    std::filesystem::create_directories(dir.File("taken") + "/inside");
    struct Case {
        std::string target;
        std::string doc_message;
        std::string body_message;
    };
    // A missing folder gives both dictionaries the same opening message. The save failures differ
    // by the final exclamation mark, and each dictionary is held to its own.
    const Case cases[] = {
        {dir.File("no-such-folder/r.txt"), S("Ошибка открытия файла!"_cp),
         S("Ошибка открытия файла!"_cp)},
        {dir.File("taken"), S("Ошибка сохранения файла"_cp), S("Ошибка сохранения файла!"_cp)},
    };
    for (const auto& c : cases) {
        DocumentKindDictionary kinds = ReportSample<DocumentKindDictionary>(false);
        RecordingPrompts doc_prompts;
        doc_prompts.files.push_back(c.target);
        ExportText(kinds, doc_prompts);
        // Exactly one message is shown.
        EXPECT_EQ(doc_prompts.Heads(), std::vector<std::string>{c.doc_message}) << c.target;

        IssuingBodyDictionary bodies = ReportSample<IssuingBodyDictionary>(true);
        RecordingPrompts body_prompts;
        body_prompts.files.push_back(c.target);
        ExportText(bodies, body_prompts);
        EXPECT_EQ(body_prompts.Heads(), std::vector<std::string>{c.body_message}) << c.target;
    }
}

TEST(CaseDictFiles, CreateAndLoadDialogs) {
    struct Case {
        std::unique_ptr<Dictionary> dict;
        FileDialogRequest create;
        FileDialogRequest load;
    };
    // Each dictionary's create dialog proposes "untitled"; its load dialog uses the same filter
    // with no default name.
    Case cases[2];
    cases[0].dict = std::make_unique<DocumentKindDictionary>();
    cases[0].create = {S("Создать словарь видов документов"_cp),
                       S("Словарь видов документов (*.dcd)|*.dcd||"_cp), "dcd", "untitled"};
    cases[0].load = {S("Открыть словарь видов документов"_cp), cases[0].create.filter, "dcd", ""};
    cases[1].dict = std::make_unique<IssuingBodyDictionary>();
    cases[1].create = {S("Создать словарь принявших органов"_cp),
                       S("Словарь принявших органов (*.dco)|*.dco||"_cp), "dco", "untitled"};
    cases[1].load = {S("Открыть словарь принявших органов"_cp), cases[1].create.filter, "dco", ""};

    // Compares the four fields of a request one by one.
    auto same = [](const FileDialogRequest& a, const FileDialogRequest& b) {
        return a.title == b.title && a.filter == b.filter &&
               a.default_extension == b.default_extension && a.default_name == b.default_name;
    };
    for (auto& c : cases) {
        RecordingPrompts prompts;
        prompts.files.push_back("/tmp/new-dictionary");
        // CreateNewFile must take the queued path as the dictionary's path.
        ASSERT_TRUE(CreateNewFile(*c.dict, prompts));
        ASSERT_EQ(prompts.save_requests.size(), 1u);
        EXPECT_TRUE(same(prompts.save_requests[0], c.create)) << c.create.title;
        EXPECT_EQ(c.dict->GetPath(), "/tmp/new-dictionary");
        ASSERT_TRUE(c.dict->LoadDialog());
        EXPECT_TRUE(same(*c.dict->LoadDialog(), c.load)) << c.load.title;
    }
}

TEST(IssuingBodyDictionaryFiles, ChooseFileToLoadReplacesRecordsAndPathOnlyOnSuccess) {
    TempDir dir;
    IssuingBodyDictionary other = ReportSample<IssuingBodyDictionary>(true);
    other.SetPath(dir.File("other.dco"));
    RecordingPrompts prompts;
    // Saved to disk so the last of the queued answers has a file to load.
    ASSERT_TRUE(prompts.WarnOnFailure(other.Save()));

    IssuingBodyDictionary dict;
    dict.Add(CaseRecord<IssuingBodyRecord>(Forms({{1, "OLD"}})));
    dict.SetPath(dir.File("mine.dco"));
    // A copy kept to show that the failed loads change nothing.
    const IssuingBodyDictionary before = dict;

    // Answered in order: a missing file fails with the read error, then nullopt cancels with no
    // further message, then the saved file loads.
    prompts.files = {dir.File("absent.dco"), std::nullopt, other.GetPath()};
    EXPECT_FALSE(ChooseFileToLoad(dict, prompts));
    EXPECT_EQ(prompts.Heads(), std::vector<std::string>{S("Ошибка чтения словаря!"_cp)});
    EXPECT_FALSE(ChooseFileToLoad(dict, prompts));
    // Neither failure touched the records or the path.
    EXPECT_EQ(dict.Records(), before.Records());
    EXPECT_EQ(dict.GetPath(), before.GetPath());

    // A successful load replaces both the records and the path with the loaded file's.
    EXPECT_TRUE(ChooseFileToLoad(dict, prompts));
    EXPECT_EQ(dict.Records(), other.Records());
    EXPECT_EQ(dict.GetPath(), other.GetPath());
}

}  // namespace
}  // namespace lorvane
