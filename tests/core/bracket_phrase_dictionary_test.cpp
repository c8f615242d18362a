/*
 * Tests the bracket phrase and date format dictionaries. It covers the year words chosen by flag
 * bits, the binary layout built from the I32 and Str helpers, loading whole and truncated files,
 * and AddPhrase through an editor callback. It also covers word counting, both sorts, the text
 * report, failed loads and text-row round trips. Messages and file dialogs are answered by
 * RecordingPrompts, which records every request so that tests can check titles, filters and
 * default names.
 */
#include "dict/bracket_phrase_dictionary.h"

#include <gtest/gtest.h>

#include "dict/date_format_dictionary.h"
#include "dict_test_util.h"
#include "frontend/dictionary_files.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

// Copies the literal into a std::string so that it compares with stored phrases.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Takes flags before formats, whereas the BracketPhrase aggregate lists formats before flags.
BracketPhrase Phrase(std::string phrase, std::int32_t flags = 0,
                     std::vector<std::string> formats = {}) {
    return BracketPhrase{std::move(phrase), std::move(formats), flags};
}

// Three records covering two flag bits set (5), no flags and no formats, and a single bit (2).
BracketPhraseDictionary Sample() {
    BracketPhraseDictionary dict;
    dict.Add(Phrase(Cp("ОТ"_cp), 5, {"DD.MM.YY", "DD MMMM YYYY"}));
    dict.Add(Phrase(Cp("В РЕДАКЦИИ"_cp)));
    dict.Add(Phrase("X", 2, {"DD.MM.YYYY"}));
    return dict;
}

std::vector<std::string> Phrases(const BracketPhraseDictionary& dict) {
    std::vector<std::string> phrases;
    for (const BracketPhrase& record : dict.Records()) {
        phrases.push_back(record.phrase);
    }
    return phrases;
}

TEST(YearWords, ByFlags) {
    const std::string g = Cp("Г"_cp), g_dot = Cp("Г."_cp), year = Cp("ГОДА"_cp);
    struct Case {
        std::int32_t flags;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {0, {}}, {1, {g}}, {2, {g_dot}}, {4, {year}}, {5, {g, year}}, {7, {g, g_dot, year}},
        {8, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YearWordsOf(c.flags), c.words) << c.flags;
        // A second call returns the same words, so no state is kept between calls.
        EXPECT_EQ(YearWordsOf(c.flags), c.words) << c.flags;
    }
}

TEST(BracketPhraseDictionary, FileLayouts) {
    // The count comes first. Each record is then its phrase, its flags, its number of formats and
    // the formats.
    const std::string phrases = I32(3) + Str("ОТ"_cp) + I32(5) + I32(2) + Str("DD.MM.YY") +
                                Str("DD MMMM YYYY") + Str("В РЕДАКЦИИ"_cp) + I32(0) + I32(0) +
                                Str("X") + I32(2) + I32(1) + Str("DD.MM.YYYY");
    EXPECT_EQ(testing::Stored(Sample()), phrases);

    DateFormatDictionary formats;
    formats.Add(DateFormatRecord{"DD.MM.YY", 1});
    formats.Add(DateFormatRecord{"DD MMMM YYYY", 0});
    // A count, then each format followed by its int32 value.
    EXPECT_EQ(testing::Stored(formats),
              I32(2) + Str("DD.MM.YY") + I32(1) + Str("DD MMMM YYYY") + I32(0));

    TempDir dir;
    RecordingPrompts prompts;
    BracketPhraseDictionary loaded;
    // The same bytes load back into records equal to Sample(), with no message raised.
    ASSERT_TRUE(testing::LoadFromBytes(loaded, phrases, prompts, dir));
    EXPECT_EQ(loaded.Records(), Sample().Records());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(BracketPhraseDictionary, TruncatedFilesKeepCompleteRecords) {
    // The helper cuts the stored file short and checks that only whole records load and that this
    // I/O error message is shown.
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        Sample(), "Ошибка операции ввода/вывода словаря фраз для проверки в скобках!"_cp);
    DateFormatDictionary formats;
    formats.Add(DateFormatRecord{"A", 1});
    formats.Add(DateFormatRecord{"B", 2});
    formats.Add(DateFormatRecord{"C", 4});
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        formats, "Ошибка операции ввода/вывода словаря форматов дат!"_cp);
}

TEST(BracketPhraseDictionary, AddPhraseAsksTheEditorForNewPhrasesOnly) {
    BracketPhraseDictionary dict;
    std::vector<std::string> refusals;
    std::vector<BracketPhrase> shown;
    // The editor returns a changed copy, so the stored record differs from the one it was shown.
    const auto accept = [&](const BracketPhrase& record) -> std::optional<BracketPhrase> {
        shown.push_back(record);
        BracketPhrase edited = record;
        edited.year_flags = 4;
        AddDateFormat(edited, "DD.MM.YYYY");
        return edited;
    };
    const auto cancel = [&](const BracketPhrase& record) -> std::optional<BracketPhrase> {
        shown.push_back(record);
        return std::nullopt;
    };

    // Refusals are kept; a cancel adds nothing and says nothing.
    const auto add = [&](std::string_view text, const auto& edit) {
        AddOutcome outcome = dict.AddPhrase(text, edit);
        if (!outcome.refusal.empty()) {
            refusals.push_back(outcome.refusal);
        }
        return outcome.added;
    };

    // The editor is shown the phrase after trimming, blank collapsing and upper-casing, with no
    // flags or formats.
    EXPECT_TRUE(add("  в   редакции\t"_cp, accept));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Phrase(Cp("В РЕДАКЦИИ"_cp)));
    ASSERT_EQ(dict.GetCount(), 1);
    EXPECT_EQ(dict.GetAt(0), Phrase(Cp("В РЕДАКЦИИ"_cp), 4, {"DD.MM.YYYY"}));

    // A phrase equal to a stored one after normalising, and a blank one, are refused before the
    // editor is called, so shown stays at 1.
    EXPECT_FALSE(add("В редакции"_cp, accept));
    EXPECT_FALSE(add("   ", accept));
    EXPECT_EQ(shown.size(), 1u);

    // A cancelled edit calls the editor but adds nothing and gives no refusal.
    EXPECT_FALSE(add("от"_cp, cancel));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(dict.GetCount(), 1);

    EXPECT_EQ(refusals, (std::vector<std::string>{
                                   Cp("Слово В РЕДАКЦИИ уже есть в словаре!"_cp),
                                   Cp("Вы должны ввести непустое слово!"_cp),
                               }));
}

TEST(PhraseWordCount, CountsWordStartsButNotOneBytePhrases) {
    struct Case {
        std::string_view phrase;
        int words;
    };
    // A word starts at each non-blank byte following a blank or the start. A phrase of exactly one
    // byte counts 0, while " A" counts 1.
    const Case cases[] = {
        {"", 0},   {"A", 0},   {" ", 0},    {"AB", 1},    {" A", 1},
        {"A ", 1}, {"A B", 2}, {"A  B", 2}, {" A B ", 2}, {"  ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhraseWordCount(c.phrase), c.words) << '"' << c.phrase << '"';
    }
}

TEST(BracketPhraseDictionary, SortByWordCountIsSelectionSort) {
    BracketPhraseDictionary dict;
    for (const char* phrase : {"ONE TWO THREE", "ONE", "ONE TWO"}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByWordCount();
    // Sorting is by word count, ascending.
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"ONE", "ONE TWO", "ONE TWO THREE"}));

    // The one-byte phrase counts 0 and ties with the empty one.
    dict.Clear();
    for (const char* phrase : {"A B", "C D", "Z", ""}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByWordCount();
    // From A B, C D, Z, "": the first pass swaps Z into place 0 (Z, C D, A B, ""), and the second
    // swaps "" with C D (Z, "", A B, C D).
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"Z", "", "A B", "C D"}));

    // The exchange that brings "Z" to the front puts the first two-word phrase behind the
    // second.
    dict.Clear();
    for (const char* phrase : {"A B", "C D", "Z"}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByWordCount();
    // The single swap of places 0 and 2 leaves C D before A B, and the later passes find only ties
    // and move nothing.
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"Z", "C D", "A B"}));
}

TEST(BracketPhraseDictionary, SortByPhrase) {
    BracketPhraseDictionary dict;
    for (const std::string& phrase :
         {Cp("ОТ"_cp), std::string("B"), Cp("В"_cp), std::string("A")}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByPhrase();
    // Ascending byte order, so the two Latin phrases come first.
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"A", "B", Cp("В"_cp), Cp("ОТ"_cp)}));
}

TEST(BracketPhraseDictionary, Report) {
    TempDir dir;
    RecordingPrompts prompts;
    BracketPhraseDictionary dict = Sample();
    dict.SetPath("/d/p.dfr");
    // A heading and the path, then each record numbered in a five-column field, with its formats
    // joined by ", " and the year words of its flags: 5 gives two words and 2 gives one.
    EXPECT_EQ(testing::ExportedReport(dict, prompts, dir),
              Cp("\t\tСловарь фраз для проверки в скобках\r\n\r\n"
                 "\tПуть к словарю: /d/p.dfr\r\n\r\n"
                 "\r\n    1   ОТ\r\n          Форматы дат:  DD.MM.YY, DD MMMM YYYY"
                 "\r\n          Форматы года:  Г, ГОДА"
                 "\r\n    2   В РЕДАКЦИИ\r\n          Форматы дат:  "
                 "\r\n          Форматы года:  "
                 "\r\n    3   X\r\n          Форматы дат:  DD.MM.YYYY"
                 "\r\n          Форматы года:  Г."_cp));
    // The first save dialog offers this default file name.
    EXPECT_EQ(prompts.save_requests[0].default_name, Cp("Словарь"_cp));

    BracketPhraseDictionary empty;
    // An empty dictionary writes only the heading and the path line.
    EXPECT_EQ(testing::ExportedReport(empty, prompts, dir),
              Cp("\t\tСловарь фраз для проверки в скобках\r\n\r\n"
                 "\tПуть к словарю: \r\n\r\n"_cp));
    EXPECT_TRUE(prompts.messages.empty());

    // The date formats have no report.
    DateFormatDictionary formats;
    ExportText(formats, prompts);
    // The two requests are the two reports above; exporting the formats asks for no file.
    EXPECT_EQ(prompts.save_requests.size(), 2u);
}

TEST(BracketPhraseDictionary, FailedLoadFromAnotherFile) {
    TempDir dir;
    RecordingPrompts prompts;
    BracketPhraseDictionary dict = Sample();
    dict.SetPath("mine.dfr");
    // The chosen file does not exist, so the load fails.
    prompts.files = {dir.File("missing.dfr")};
    EXPECT_FALSE(ChooseFileToLoad(dict, prompts));
    // The failed load leaves both the records and the path as they were, and reports a warning
    // followed by an error.
    EXPECT_EQ(dict.Records(), Sample().Records());
    EXPECT_EQ(dict.GetPath(), "mine.dfr");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.Heads()[0], Cp("Ошибка чтения словаря!"_cp));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::kWarning);
    EXPECT_EQ(prompts.messages[1].text, Cp("Ошибка чтения словаря фраз!"_cp));
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::kError);
    EXPECT_EQ(prompts.open_requests[0].title, Cp("Открыть словарь"_cp));
    EXPECT_EQ(prompts.open_requests[0].filter, Cp("Словарь фраз (*.dfr)|*.dfr||"_cp));

    // The date formats say nothing more, and cannot create a file.
    DateFormatDictionary formats;
    prompts.messages.clear();
    prompts.files = {dir.File("missing.ddt"), dir.File("new.ddt")};
    EXPECT_FALSE(ChooseFileToLoad(formats, prompts));
    // The formats report only the warning, and their open dialog has an empty title.
    EXPECT_EQ(prompts.Heads(), (std::vector<std::string>{Cp("Ошибка чтения словаря!"_cp)}));
    EXPECT_EQ(prompts.open_requests[1].title, "");
    // CreateNewFile fails for the date formats without opening a save dialog.
    EXPECT_FALSE(CreateNewFile(formats, prompts));
    EXPECT_TRUE(prompts.save_requests.empty());
}

TEST(BracketPhraseDictionary, TextRowsRoundTrip) {
    const BracketPhraseDictionary dict = Sample();
    // A row holds the phrase, the flags as decimal text, then one cell per format.
    EXPECT_EQ(dict.ToTextRows()[0], (TextRow{Cp("ОТ"_cp), "5", "DD.MM.YY", "DD MMMM YYYY"}));
    EXPECT_EQ(dict.ToTextRows()[1], (TextRow{Cp("В РЕДАКЦИИ"_cp), "0"}));
    testing::ExpectTextRowsRoundTrip(dict);

    DateFormatDictionary formats;
    formats.Add(DateFormatRecord{"DD.MM.YY", 7});
    formats.Add(DateFormatRecord{"", -1});
    testing::ExpectTextRowsRoundTrip(formats);

    BracketPhraseDictionary keep = dict;
    // The row {"B"} has no flags, so this throws. The dictionary keeps its records, as checked
    // below.
    EXPECT_THROW(keep.FromTextRows({{"A", "1"}, {"B"}}), TextFormError);
    // A third cell is too many for a date format row.
    EXPECT_THROW(formats.FromTextRows({{"A", "1", "extra"}}), TextFormError);
    EXPECT_EQ(keep.Records(), dict.Records());
    EXPECT_EQ(formats.GetCount(), 2);
}

TEST(BracketPhrase, DateFormatEditing) {
    BracketPhrase record{"P", {}};
    EXPECT_TRUE(AddDateFormat(record, "DD.MM.YY"));
    EXPECT_FALSE(AddDateFormat(record, "DD.MM.YY"));
    EXPECT_FALSE(AddDateFormat(record, ""));
    EXPECT_TRUE(AddDateFormat(record, "DD.MM.YYYY"));
    // Index 5 is out of range and changes nothing; index 0 removes the first format.
    RemoveDateFormat(record, 5);
    RemoveDateFormat(record, 0);
    EXPECT_EQ(record.date_formats, (std::vector<std::string>{"DD.MM.YYYY"}));

    DateFormatDictionary formats;
    // Like AddDateFormat, AddFormat refuses both a duplicate and the empty text.
    EXPECT_TRUE(formats.AddFormat("DD.MM.YY"));
    EXPECT_FALSE(formats.AddFormat("DD.MM.YY"));
    EXPECT_FALSE(formats.AddFormat(""));
    EXPECT_EQ(formats.GetCount(), 1);
}

}  // namespace
}  // namespace lorvane
