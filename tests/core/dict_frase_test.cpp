/*
 * Tests the phrase dictionary CDictFrase together with the date-format dictionary
 * CDateFormatsDict: the year-flag words, the stored byte layouts, recovery from a truncated file,
 * adding a phrase through an editor callback, both sorts, the text report, a failed load from
 * another file and the text-row round trip. Sample() builds three phrases that cover empty and
 * non-empty flags and format lists. Tests compare against a fresh Sample() instead of keeping a
 * copy. Expected bytes are built from the I32 and Str helpers, record by record.
 */
#include "dict/dict_frase.h"

#include <gtest/gtest.h>

#include "dict/date_formats_dict.h"
#include "dict_test_util.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

// Makes an owned std::string from a cp1251 literal so that it can go into records and vectors.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Without the optional arguments, the record has no year flags and no date formats.
CFraseRec Phrase(std::string phrase, std::int32_t flags = 0,
                 std::vector<std::string> formats = {}) {
    CFraseRec record(std::move(phrase));
    record.SetYearFlags(flags);
    record.SetDateFormats(std::move(formats));
    return record;
}

CDictFrase Sample() {
    CDictFrase dict;
    dict.Add(Phrase(Cp("ОТ"_cp), 5, {"DD.MM.YY", "DD MMMM YYYY"}));
    dict.Add(Phrase(Cp("В РЕДАКЦИИ"_cp)));
    dict.Add(Phrase("X", 2, {"DD.MM.YYYY"}));
    return dict;
}

std::vector<std::string> Phrases(const CDictFrase& dict) {
    std::vector<std::string> phrases;
    for (const CFraseRec& record : dict.Records()) {
        phrases.push_back(record.GetPhrase());
    }
    return phrases;
}

// The flags are bits: 1 adds Г, 2 adds Г. and 4 adds ГОДА, always in that order. 8 adds nothing.
// The free function and CDateFormatRec must give the same words.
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
        EXPECT_EQ(CDateFormatRec("F", c.flags).GetYearWords(), c.words) << c.flags;
    }
}

// A phrase record is stored as its phrase, its year flags, the number of formats and then each
// format. A date-format record is stored as its format followed by its flags. Both files start
// with the record count.
TEST(CDictFrase, FileLayouts) {
    const std::string phrases = I32(3) + Str("ОТ"_cp) + I32(5) + I32(2) + Str("DD.MM.YY") +
                                Str("DD MMMM YYYY") + Str("В РЕДАКЦИИ"_cp) + I32(0) + I32(0) +
                                Str("X") + I32(2) + I32(1) + Str("DD.MM.YYYY");
    EXPECT_EQ(testing::Stored(Sample()), phrases);

    CDateFormatsDict formats;
    formats.Add(CDateFormatRec("DD.MM.YY", 1));
    formats.Add(CDateFormatRec("DD MMMM YYYY", 0));
    EXPECT_EQ(testing::Stored(formats),
              I32(2) + Str("DD.MM.YY") + I32(1) + Str("DD MMMM YYYY") + I32(0));

    TempDir dir;
    RecordingPrompts prompts;
    CDictFrase loaded;
    ASSERT_TRUE(testing::LoadFromBytes(loaded, phrases, prompts, dir));
    EXPECT_EQ(loaded.Records(), Sample().Records());
    EXPECT_TRUE(prompts.messages.empty());
}

// A file cut by one byte loses only its third record, and each dictionary warns with its own I/O
// message.
TEST(CDictFrase, TruncatedFilesKeepCompleteRecords) {
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        Sample(), "Ошибка операции ввода/вывода словаря фраз для проверки в скобках!"_cp);
    CDateFormatsDict formats;
    formats.Add(CDateFormatRec("A", 1));
    formats.Add(CDateFormatRec("B", 2));
    formats.Add(CDateFormatRec("C", 4));
    testing::ExpectTruncatedFileKeepsCompleteRecords(
        formats, "Ошибка операции ввода/вывода словаря форматов дат!"_cp);
}

// The input is trimmed, runs of spaces and tabs are collapsed and the letters are upper-cased
// before the editor sees it, and the editor's result is what gets stored. A phrase already
// present, in any case, or a blank one is refused with a message and never reaches the editor. A
// cancelled edit adds nothing and shows no message.
TEST(CDictFrase, AddPhraseAsksTheEditorForNewPhrasesOnly) {
    CDictFrase dict;
    RecordingPrompts prompts;
    std::vector<CFraseRec> shown;
    const auto accept = [&](const CFraseRec& record) -> std::optional<CFraseRec> {
        shown.push_back(record);
        CFraseRec edited = record;
        edited.SetYearFlags(4);
        edited.AddDateFormat("DD.MM.YYYY");
        return edited;
    };
    const auto cancel = [&](const CFraseRec& record) -> std::optional<CFraseRec> {
        shown.push_back(record);
        return std::nullopt;
    };

    EXPECT_TRUE(dict.AddPhrase("  в   редакции\t"_cp, prompts, accept));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Phrase(Cp("В РЕДАКЦИИ"_cp)));
    ASSERT_EQ(dict.GetCount(), 1);
    EXPECT_EQ(dict.GetAt(0), Phrase(Cp("В РЕДАКЦИИ"_cp), 4, {"DD.MM.YYYY"}));

    EXPECT_FALSE(dict.AddPhrase("В редакции"_cp, prompts, accept));
    EXPECT_FALSE(dict.AddPhrase("   ", prompts, accept));
    EXPECT_EQ(shown.size(), 1u);

    EXPECT_FALSE(dict.AddPhrase("от"_cp, prompts, cancel));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(dict.GetCount(), 1);

    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{
                                   Cp("Слово В РЕДАКЦИИ уже есть в словаре!"_cp),
                                   Cp("Вы должны ввести непустое слово!"_cp),
                               }));
}

// Counts bytes that start a word, meaning a non-space byte at the start or after a space. A phrase
// of a single byte counts 0 even when that byte is a letter.
TEST(PhraseWordCount, CountsWordStartsButNotOneBytePhrases) {
    struct Case {
        std::string_view phrase;
        int words;
    };
    const Case cases[] = {
        {"", 0},   {"A", 0},   {" ", 0},    {"AB", 1},    {" A", 1},
        {"A ", 1}, {"A B", 2}, {"A  B", 2}, {" A B ", 2}, {"  ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhraseWordCount(c.phrase), c.words) << '"' << c.phrase << '"';
    }
}

// Orders records by PhraseWordCount, fewest words first.
TEST(CDictFrase, SortByWordCountIsSelectionSort) {
    CDictFrase dict;
    for (const char* phrase : {"ONE TWO THREE", "ONE", "ONE TWO"}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByWordCount();
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"ONE", "ONE TWO", "ONE TWO THREE"}));

    // The one-byte phrase counts 0 and ties with the empty one.
    dict.Clear();
    for (const char* phrase : {"A B", "C D", "Z", ""}) {
        dict.Add(Phrase(phrase));
    }
    // Starting from [A B, C D, Z, ""], Z swaps with A B, giving [Z, C D, A B, ""]. Then "" swaps
    // with C D, giving [Z, "", A B, C D]. The two remaining two-word phrases tie and stay where
    // they are.
    dict.SortByWordCount();
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"Z", "", "A B", "C D"}));

    // The exchange that brings "Z" to the front puts the first two-word phrase behind the
    // second.
    dict.Clear();
    for (const char* phrase : {"A B", "C D", "Z"}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByWordCount();
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"Z", "C D", "A B"}));
}

// Phrases are compared as unsigned bytes, so the Latin letters come before the cp1251 Cyrillic
// ones, whose codes are higher.
TEST(CDictFrase, SortByPhrase) {
    CDictFrase dict;
    for (const std::string& phrase :
         {Cp("ОТ"_cp), std::string("B"), Cp("В"_cp), std::string("A")}) {
        dict.Add(Phrase(phrase));
    }
    dict.SortByPhrase();
    EXPECT_EQ(Phrases(dict), (std::vector<std::string>{"A", "B", Cp("В"_cp), Cp("ОТ"_cp)}));
}

// The report is a title, then the path line, then for each record its number counted from 1 and
// right-aligned in five columns, the phrase, its formats joined by a comma and a space, and its
// year words. Lines end in CRLF, and the last line has none. An empty dictionary gives only the
// header.
TEST(CDictFrase, Report) {
    TempDir dir;
    RecordingPrompts prompts;
    CDictFrase dict = Sample();
    dict.SetPath("/d/p.dfr");
    EXPECT_EQ(testing::ExportedReport(dict, prompts, dir),
              Cp("\t\tСловарь фраз для проверки в скобках\r\n\r\n"
                 "\tПуть к словарю: /d/p.dfr\r\n\r\n"
                 "\r\n    1   ОТ\r\n          Форматы дат:  DD.MM.YY, DD MMMM YYYY"
                 "\r\n          Форматы года:  Г, ГОДА"
                 "\r\n    2   В РЕДАКЦИИ\r\n          Форматы дат:  "
                 "\r\n          Форматы года:  "
                 "\r\n    3   X\r\n          Форматы дат:  DD.MM.YYYY"
                 "\r\n          Форматы года:  Г."_cp));
    EXPECT_EQ(prompts.save_requests[0].default_name, Cp("Словарь"_cp));

    CDictFrase empty;
    EXPECT_EQ(testing::ExportedReport(empty, prompts, dir),
              Cp("\t\tСловарь фраз для проверки в скобках\r\n\r\n"
                 "\tПуть к словарю: \r\n\r\n"_cp));
    EXPECT_TRUE(prompts.messages.empty());

    // The date formats have no report.
    CDateFormatsDict formats;
    // No save dialog is asked for, so the count stays at the two from the phrase reports.
    formats.ExportText(prompts);
    EXPECT_EQ(prompts.save_requests.size(), 2u);
}

// The chosen file cannot be read, so the records and the path stay as they were. A warning is
// shown first and then an error naming the phrase dictionary.
TEST(CDictFrase, FailedLoadFromAnotherFile) {
    TempDir dir;
    RecordingPrompts prompts;
    CDictFrase dict = Sample();
    dict.SetPath("mine.dfr");
    prompts.files = {dir.File("missing.dfr")};
    EXPECT_FALSE(ChooseFileToLoad(dict, prompts));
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
    CDateFormatsDict formats;
    prompts.messages.clear();
    prompts.files = {dir.File("missing.ddt"), dir.File("new.ddt")};
    // The formats dictionary opens its dialog with an empty title and shows only the warning. Its
    // CreateNewFile fails without asking for a save path.
    EXPECT_FALSE(ChooseFileToLoad(formats, prompts));
    EXPECT_EQ(prompts.Heads(), (std::vector<std::string>{Cp("Ошибка чтения словаря!"_cp)}));
    EXPECT_EQ(prompts.open_requests[1].title, "");
    EXPECT_FALSE(formats.CreateNewFile(prompts));
    EXPECT_TRUE(prompts.save_requests.empty());
}

// A phrase row holds the phrase, its flags in decimal and then each format. Rows read back must
// store the same bytes. Each malformed call below throws and leaves the dictionary unchanged.
TEST(CDictFrase, TextRowsRoundTrip) {
    const CDictFrase dict = Sample();
    EXPECT_EQ(dict.ToTextRows()[0], (TextRow{Cp("ОТ"_cp), "5", "DD.MM.YY", "DD MMMM YYYY"}));
    EXPECT_EQ(dict.ToTextRows()[1], (TextRow{Cp("В РЕДАКЦИИ"_cp), "0"}));
    testing::ExpectTextRowsRoundTrip(dict);

    CDateFormatsDict formats;
    formats.Add(CDateFormatRec("DD.MM.YY", 7));
    formats.Add(CDateFormatRec("", -1));
    testing::ExpectTextRowsRoundTrip(formats);

    CDictFrase keep = dict;
    EXPECT_THROW(keep.FromTextRows({{"A", "1"}, {"B"}}), TextFormError);
    EXPECT_THROW(formats.FromTextRows({{"A", "1", "extra"}}), TextFormError);
    EXPECT_EQ(keep.Records(), dict.Records());
    EXPECT_EQ(formats.GetCount(), 2);
}

// AddDateFormat refuses a duplicate or an empty format and returns false. RemoveDateFormat ignores
// an index past the end. AddFormat in the format dictionary follows the same rules.
TEST(CFraseRec, DateFormatEditing) {
    CFraseRec record("P");
    EXPECT_TRUE(record.AddDateFormat("DD.MM.YY"));
    EXPECT_FALSE(record.AddDateFormat("DD.MM.YY"));
    EXPECT_FALSE(record.AddDateFormat(""));
    EXPECT_TRUE(record.AddDateFormat("DD.MM.YYYY"));
    record.RemoveDateFormat(5);
    record.RemoveDateFormat(0);
    EXPECT_EQ(record.GetDateFormats(), (std::vector<std::string>{"DD.MM.YYYY"}));

    CDateFormatsDict formats;
    EXPECT_TRUE(formats.AddFormat("DD.MM.YY"));
    EXPECT_FALSE(formats.AddFormat("DD.MM.YY"));
    EXPECT_FALSE(formats.AddFormat(""));
    EXPECT_EQ(formats.GetCount(), 1);
}

}  // namespace
}  // namespace lorvane
