// The check run through the document: file order, the questions it asks and what the answers
// do, cancelling, and repeated runs.

#include <gtest/gtest.h>

#include <cerrno>

#include "app/lorvane_doc.h"
#include "base/file_io.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::RecordingPrompts;
using testing::TempDir;

// One document in the plain layout; the title names nothing, so every attribute is extra.
std::string Document(int number_in_base, std::string_view kind, bool complete = true) {
    std::string text = "-------\r\n";
    text += std::string("Номер в базе\r\n"_cp) + " " + std::to_string(number_in_base) + "\r\n";
    text += std::string("Вид документа\r\n "_cp) + std::string(kind) + "\r\n";
    if (complete) {
        text += std::string("Принявший орган\r\n"_cp);
    }
    text += std::string("Дата принятия\r\nНомер\r\nНазвание документа\r\n О ПОРЯДКЕ\r\n"_cp);
    return text;
}

class CheckRunTest : public ::testing::Test {
protected:
    CheckRunTest() : doc_(prompts_, {dir_.Path().string(), true}) {
        doc_.Startup();
        prompts_.messages.clear();
        doc_.SetDosEncoding(false);
    }

    std::string Write(const std::string& name, const std::string& contents) {
        const std::string path = dir_.File(name);
        testing::WriteBytes(path, contents);
        return path;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const ErrorEntry& entry : doc_.Results().AllErrors()) {
            out.push_back(std::to_string(entry.NumberInBase) + " " + entry.FileName + " " +
                          Cp1251ToUtf8(entry.Message));
        }
        return out;
    }

    TempDir dir_;
    RecordingPrompts prompts_;
    CLorvaneDoc doc_;
    CheckProgress progress_;
};

TEST_F(CheckRunTest, FilesAreCheckedInListOrder) {
    const std::string a = Write("a.txt", Document(1, "УКАЗ"_cp));
    const std::string b = Write("b.txt", Document(2, "ПРИКАЗ"_cp) + Document(3, "ЗАКОН"_cp));
    doc_.SetFileList({b, a});
    doc_.RunCheck(progress_);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "2 b.txt Лишний вид документа: ПРИКАЗ",
                              "2 b.txt Вид документа \"ПРИКАЗ\" не не найден в словаре видов документов",
                              "3 b.txt Лишний вид документа: ЗАКОН",
                              "3 b.txt Вид документа \"ЗАКОН\" не не найден в словаре видов документов",
                              "1 a.txt Лишний вид документа: УКАЗ",
                              "1 a.txt Вид документа \"УКАЗ\" не не найден в словаре видов документов",
                          }));
    EXPECT_EQ(doc_.Results().CurrentStatistics().CheckedFiles, (std::vector<std::string>{b, a}));
}

TEST_F(CheckRunTest, IncompleteRecordAnswers) {
    const std::string first = Write("1.txt", Document(1, "A", false) + Document(2, "B"));
    const std::string second = Write("2.txt", Document(3, "C"));
    struct Case {
        Answer answer;
        std::vector<int> numbers;  // documents that got errors, in order
    };
    const Case cases[] = {
        {Answer::kYes, {2, 3}},  // skip the record
        {Answer::kNo, {3}},      // end this file
        {Answer::kCancel, {}},   // end the run
    };
    for (const Case& c : cases) {
        prompts_.messages.clear();
        prompts_.answers = {c.answer};
        doc_.SetFileList({first, second});
        doc_.RunCheck(progress_);
        ASSERT_EQ(prompts_.messages.size(), 1u);
        // The described question first, then the file and the record it is about.
        EXPECT_EQ(prompts_.messages[0].text,
                  std::string("Документ не содержит всех нужных реквизитов! Продолжить проверку?\n"
                              "Файл: "_cp) +
                      first + std::string(", документ 1 (номер в базе 1)"_cp));
        EXPECT_EQ(prompts_.messages[0].buttons, MessageButtons::kYesNoCancel);
        std::vector<int> numbers;
        for (const ErrorEntry& entry : doc_.Results().AllErrors()) {
            if (numbers.empty() || numbers.back() != entry.NumberInBase) {
                numbers.push_back(entry.NumberInBase);
            }
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(CheckRunTest, UnreadableFileAsksAbortRetryIgnore) {
    const std::string good = Write("good.txt", Document(7, "A"));
    const std::string missing = dir_.File("missing.txt");
    prompts_.answers = {Answer::kRetry, Answer::kIgnore};
    doc_.SetFileList({missing, good});
    doc_.RunCheck(progress_);
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].text,
              std::string("Ошибка открытия файла "_cp) + missing + "!\n" + FileErrorReason(ENOENT));
    EXPECT_EQ(prompts_.messages[0].buttons, MessageButtons::kAbortRetryIgnore);
    EXPECT_FALSE(doc_.Results().AllErrors().empty());

    prompts_.messages.clear();
    prompts_.answers = {Answer::kAbort};
    doc_.RunCheck(progress_);
    EXPECT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(doc_.Results().AllErrors().empty());
}

TEST_F(CheckRunTest, EmptyFileAsksOnce) {
    const std::string empty = Write("empty.txt", "");
    doc_.SetFileList({empty});
    doc_.RunCheck(progress_);
    EXPECT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(doc_.Results().TotalCount(), 0);
    ASSERT_EQ(doc_.LastRunFiles().size(), 1u);
    EXPECT_EQ(doc_.LastRunFiles()[0].documents, 0);
}

TEST_F(CheckRunTest, QuestionNamesTheRecordByPlaceAndNumberInBase) {
    // The header block before the first document has no number in base; the third block lacks
    // a body and carries one. Complete documents are counted per file.
    const std::string path =
        Write("mixed.txt", std::string("Выгрузка\r\nот 01.01.2020\r\n\r\n"_cp) + Document(5, "A") +
                               Document(12, "B", false) + Document(13, "C"));
    doc_.SetFileList({path});
    doc_.RunCheck(progress_);
    const std::string head = std::string(
        "Документ не содержит всех нужных реквизитов! Продолжить проверку?\nФайл: "_cp);
    EXPECT_EQ(prompts_.Texts(),
              (std::vector<std::string>{
                  head + path + std::string(", документ 1"_cp),
                  head + path + std::string(", документ 3 (номер в базе 12)"_cp)}));
    ASSERT_EQ(doc_.LastRunFiles().size(), 1u);
    EXPECT_EQ(doc_.LastRunFiles()[0].documents, 2);
}

class CancelAfter : public CheckProgress {
public:
    explicit CancelAfter(int records) : left_(records) {}
    void ProcessEvents() override { --left_; }
    bool IsCancelled() override { return left_ <= 0; }

private:
    int left_;
};

TEST_F(CheckRunTest, CancelEndsTheRunAfterTheRecordInHand) {
    const std::string a = Write("a.txt", Document(1, "A") + Document(2, "B") + Document(3, "C"));
    const std::string b = Write("b.txt", Document(4, "D"));
    CancelAfter cancel(1);
    doc_.SetFileList({a, b});
    doc_.RunCheck(cancel);
    ASSERT_EQ(doc_.Results().TotalCount(), 2);
    EXPECT_EQ(doc_.Results().AllErrors()[0].NumberInBase, 1);
}

}  // namespace
}  // namespace lorvane
