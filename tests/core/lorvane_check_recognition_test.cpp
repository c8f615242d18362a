// Whole documents through the command-line check: export, dictionaries and settings written into
// a folder, lorvane-check run on it, the report compared byte for byte.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "dict/dictionary_kinds.h"
#include "recognizer_fixture.h"
#include "settings/settings_file.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace lorvane {
namespace {

using testing::W;

struct Document {
    int number_in_base;
    std::vector<std::string_view> kinds, bodies, dates, numbers, title_lines;
};

class LorvaneCheckRecognitionTest : public testing::RecognizerFixture {
protected:
    LorvaneCheckRecognitionTest() {
        AddKind({"ПРИКАЗ", "", "ПРИКАЗОМ"});
        AddKind({"ПОСТАНОВЛЕНИЕ", "", "ПОСТАНОВЛЕНИЕМ"});
        AddKind({"ПОЛОЖЕНИЕ", "", "ПОЛОЖЕНИЕМ"});
        AddKind({"ЗАКОН", "", "ЗАКОНОМ"});
        AddKind({"ПИСЬМО", "", "ПИСЬМОМ"});
        AddKind({"СПРАВКА"});  // no instrumental
        AddBody({"МИНФИН РФ", "МИНФИНА РФ", "МИНФИНОМ РФ"});
        AddBody({"ПРАВИТЕЛЬСТВО РФ", "ПРАВИТЕЛЬСТВА РФ", "ПРАВИТЕЛЬСТВОМ РФ"});
        AddBody({"ГОСДУМА", "", "ГОСДУМОЙ"});  // no genitive
        AddBody({"МИНФИН РОССИИ", "МИНФИНА РОССИИ", "МИНФИНОМ РОССИИ"});
        AddDateFormat("DD.MM.YYYY");
        AddDefaultBody("МИНФИНА", "МИНФИН РОССИИ", "ПРИКАЗ", OleDate::FromDateTime(2004, 3, 9));
        AddCombination("ОБ УТВЕРЖДЕНИИ", "ПОЛОЖЕНИЯ", "ПОЛОЖЕНИЕ");
        ignored_brackets_.Add(W("РЕД."));
    }

    template <class Dict>
    void Store(Dict& dict, DictSlot slot) {
        dict.SetPath(dir_.File(DefaultDictFileNames()[slot]));
        ASSERT_TRUE(prompts_.WarnOnFailure(dict.Save()));
    }

    // Every dictionary under its default name; settings only when the options differ from the
    // defaults.
    void WriteConfiguration() {
        Store(kinds_, kKindsSlot);
        Store(bodies_, kBodiesSlot);
        Store(phrases_, kPhrasesSlot);
        Store(default_bodies_, kDefaultBodiesSlot);
        Store(combinations_, kCombinationsSlot);
        Store(accepting_words_, kAcceptingWordsSlot);
        Store(date_formats_, kDateFormatsSlot);
        Store(ignored_brackets_, kIgnoredBracketsSlot);
        // Every other kind, as the descriptions list them, empty.
        for (const DictionaryKind& kind : DictionaryKinds()) {
            if (!std::filesystem::exists(dir_.File(DefaultDictFileNames()[kind.slot]))) {
                std::unique_ptr<Dictionary> empty = kind.make();
                Store(*empty, kind.slot);
            }
        }
        if (!(options_ == RecognitionOptions{})) {
            Settings settings = Settings::Defaults(dir_.Path().string() + "/");
            settings.recognition = options_;
            ASSERT_FALSE(WriteSettingsFile(dir_.File("lorvane.ini"), settings));
        }
    }

    // A plain-layout export in code page 1251 with CR LF line ends.
    void WriteExport(const std::vector<Document>& documents) {
        std::string text;
        const auto line = [&](std::string_view utf8) { text += W(utf8) + "\r\n"; };
        const auto section = [&](std::string_view name,
                                 const std::vector<std::string_view>& values) {
            line(name);
            for (std::string_view value : values) {
                line(" " + std::string(value));
            }
        };
        for (const Document& document : documents) {
            line("-------");
            line("Номер в базе");
            line(" " + std::to_string(document.number_in_base));
            section("Вид документа", document.kinds);
            section("Принявший орган", document.bodies);
            section("Дата принятия", document.dates);
            section("Номер", document.numbers);
            section("Название документа", document.title_lines);
        }
        line("-------");
        testing::WriteBytes(dir_.File("export.txt"), text);
    }

    // The report of lorvane-check, converted to UTF-8; exit status in `status`.
    std::string Check(int& status) {
        WriteConfiguration();
        const std::string command = std::string("\"") + LORVANE_BIN_DIR +
                                    "/lorvane-check\" --config-dir \"" + dir_.Path().string() +
                                    "\" --encoding win --report \"" + dir_.File("report.txt") +
                                    "\" \"" + dir_.File("export.txt") + "\" 2>/dev/null";
        const int result = std::system(command.c_str());
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        return Cp1251ToUtf8(testing::ReadBytes(dir_.File("report.txt")));
    }

    testing::TempDir dir_;
    testing::RecordingPrompts prompts_;
};

const std::vector<Document> kDocuments = {
    {12345,
     {"ПРИКАЗ"},
     {"МИНФИН РФ"},
     {"01.02.2002"},
     {"12Н"},
     {"ПРИКАЗ МИНФИНА РФ ОТ 01.02.2002 N 12н \"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О СЧЕТАХ\""}},
    // The title over two lines, an ignored group inside it and an attached document.
    {12346,
     {"ПОСТАНОВЛЕНИЕ"},
     {"ПРАВИТЕЛЬСТВО РФ"},
     {"14.02.2002"},
     {"98"},
     {"ПОСТАНОВЛЕНИЕ (РЕД. ОТ 03.04.2005) ПРАВИТЕЛЬСТВА РФ ОТ 14.02.2002 N 98",
      "\"О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА\" (ВМЕСТЕ С \"ПОЛОЖЕНИЕМ О РЕЕСТРЕ\")"}},
    // A body without its genitive is not read from every head.
    {12347,
     {"ЗАКОН"},
     {"ГОСДУМА"},
     {"01.02.2002"},
     {"5-ФЗ"},
     {"ЗАКОН ОТ 01.02.2002 N 5-ФЗ \"О ЛУЧЕ\" ДЛЯ БАНКОВ"}},
    // A kind without its instrumental is not read from every tail.
    {12348, {"ПИСЬМО"}, {"МИНФИН РФ"}, {"01.02.2003"}, {"7"}, {"О ФОРМЕ \"ОТЧЕТА\" ДЛЯ БАНКОВ"}},
    // No body and no date in the title: the default body for today.
    {12349, {"ПРИКАЗ"}, {"МИНФИН РОССИИ"}, {}, {"7"}, {"ПРИКАЗ МИНФИНА N 7"}},
    {12350, {"ПРИКАЗ"}, {}, {"01.02.2002"}, {"12"}, {"ПРИКАЗ N 12 01.02.2002 \"О ЛУЧЕ\""}},
};

TEST_F(LorvaneCheckRecognitionTest, ReportsWhatTheTitlesDoNotMatch) {
    WriteExport(kDocuments);
    int status = 0;
    EXPECT_EQ(Check(status),
              "   1 - 12345 - export.txt - Недостающий вид документа из словаря комбинаций видов "
              "документов: ПОЛОЖЕНИЕ\r\n"
              "   2 - 12346 - export.txt - Недостающий вид документа: ПОЛОЖЕНИЕ\r\n"
              "   3 - 12347 - export.txt - Лишний принявший орган: ГОСДУМА\r\n"
              "   4 - 12348 - export.txt - Лишний вид документа: ПИСЬМО\r\n"
              "   5 - 12348 - export.txt - Лишний принявший орган: МИНФИН РФ\r\n"
              "   6 - 12348 - export.txt - Лишняя дата: 01.02.2003\r\n"
              "   7 - 12348 - export.txt - Лишний номер: 7\r\n");
    EXPECT_EQ(status, 1);
}

TEST_F(LorvaneCheckRecognitionTest, OptionsComeFromTheSettingsFile) {
    options_.RequireOtBeforeDate = 1;
    WriteExport({kDocuments.back()});
    int status = 0;
    EXPECT_EQ(Check(status), "   1 - 12350 - export.txt - Лишняя дата: 01.02.2002\r\n");
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace lorvane
