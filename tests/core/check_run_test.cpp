// The check run through the document: file order, the questions it asks and what the answers
// do, cancelling, and repeated runs.

#include <cerrno>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <system_error>
#include <utility>

#include "app/check_workspace.h"
#include "base/error_kind.h"
#include "base/file_io.h"
#include "base/thread_start.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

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
    CheckWorkspace doc_;
    CheckProgress progress_;
};

TEST_F(CheckRunTest, FilesAreCheckedInListOrder) {
    const std::string a = Write("a.txt", Document(1, "УКАЗ"_cp));
    const std::string b = Write("b.txt", Document(2, "ПРИКАЗ"_cp) + Document(3, "ЗАКОН"_cp));
    doc_.SetFileList({b, a});
    doc_.RunCheck(progress_);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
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

// Two files of the same name in different folders: their errors, and the names the statistics
// give them, say which is which.
TEST_F(CheckRunTest, SameNamedFilesAreToldApart) {
    std::filesystem::create_directory(dir_.Path() / "a");
    std::filesystem::create_directory(dir_.Path() / "b");
    const std::string a = Write("a/export.otk", Document(1, "A"));
    const std::string b = Write("b/export.otk", Document(2, "B"));
    const std::string c = Write("c.otk", Document(3, "C"));
    doc_.SetFileList({a, b, c});
    doc_.RunCheck(progress_);
    std::vector<std::string> names;
    for (const ErrorEntry& entry : doc_.Results().AllErrors()) {
        if (names.empty() || names.back() != entry.FileName) {
            names.push_back(entry.FileName);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a/export.otk", "b/export.otk", "c.otk"}));
    EXPECT_EQ(doc_.Results().CurrentStatistics().CheckedFileNames, names);
}

std::string Cp(std::string_view text) {
    return std::string(text);
}

// An error's location finds its record again, and tells a record edited in place since the check
// (same place, same number in base) from the one checked.
TEST_F(CheckRunTest, LocationTellsAnEditedRecordFromTheCheckedOne) {
    const std::string text = Document(1, "УКАЗ"_cp) + Document(2, "ЗАКОН"_cp);
    const std::string path = Write("a.txt", text);
    doc_.SetFileList({path});
    doc_.RunCheck(progress_);
    const ErrorList& errors = doc_.Results().AllErrors();
    const ErrorEntry error = errors[errors.size() - 1];
    ASSERT_TRUE(error.Location);
    EXPECT_NE(error.Location->hash, 0u);
    std::vector<std::string> lines;
    EXPECT_EQ(ReadRecordAt(*error.Location, lines), RecordReadResult::kRead);
    EXPECT_EQ(lines[3], " ЗАКОН"_cp);
    struct Case {
        std::string from;
        std::string to;
        RecordReadResult result;
    };
    const Case cases[] = {
        {Cp("ЗАКОН"_cp), Cp("ЗАКОП"_cp), RecordReadResult::kChanged},
        {Cp("О ПОРЯДКЕ\r\n"_cp), Cp("О ПОРЯДКЕ\r\n ДОБАВЛЕНО\r\n"_cp), RecordReadResult::kChanged},
        {Cp("УКАЗ"_cp), Cp("УКАП"_cp), RecordReadResult::kRead},  // another record changed
        {"-------\r\n", "\r\n", RecordReadResult::kNotFound},
    };
    for (const Case& c : cases) {
        std::string changed = text;
        changed.replace(changed.rfind(c.from), c.from.size(), c.to);
        if (c.result == RecordReadResult::kRead) {
            changed = text;
            changed.replace(changed.find(c.from), c.from.size(), c.to);
        }
        testing::WriteBytes(path, changed);
        EXPECT_EQ(ReadRecordAt(*error.Location, lines), c.result) << c.to;
    }
}

// Where and why checking each file ended, and whether its blocks held attribute headers at all:
// a header block ended by an answer does not make a file of documents one without any.
TEST_F(CheckRunTest, LastRunFilesSayWhereCheckingEnded) {
    using FileEnd = CheckWorkspace::FileEnd;
    const std::string exported = Write(
        "export.otk", std::string("Выгрузка из базы\r\n"_cp) + Document(1, "A") + Document(2, "B"));
    const std::string broken = Write("broken.txt", Document(3, "C") + Document(4, "D", false));
    const std::string empty = Write("empty.txt", "");
    const std::string other = Write("other.txt", Document(5, "E"));
    struct Case {
        Answer answer;
        std::string file;
        FileEnd end;
        int documents;
        int with_headers;
        int ended_at;
        bool rest_unchecked;
    };
    const Case cases[] = {
        {Answer::kYes, exported, FileEnd::kRead, 2, 2, 0, false},
        {Answer::kNo, exported, FileEnd::kFileEnded, 0, 0, 1, true},
        {Answer::kCancel, exported, FileEnd::kRunStopped, 0, 0, 1, true},
        {Answer::kNo, broken, FileEnd::kFileEnded, 1, 2, 2, false},
        {Answer::kNo, empty, FileEnd::kFileEnded, 0, 0, 1, false},
        {Answer::kYes, empty, FileEnd::kRead, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        prompts_.answers = {c.answer};
        doc_.SetFileList({c.file, other});
        doc_.RunCheck(progress_);
        const auto& files = doc_.LastRunFiles();
        ASSERT_EQ(files.size(), c.end == FileEnd::kRunStopped ? 1u : 2u) << c.file;
        EXPECT_EQ(files[0].end, c.end) << c.file;
        EXPECT_EQ(files[0].documents, c.documents) << c.file;
        EXPECT_EQ(files[0].records_with_headers, c.with_headers) << c.file;
        EXPECT_EQ(files[0].ended_at, c.ended_at) << c.file;
        EXPECT_EQ(files[0].rest_unchecked, c.rest_unchecked) << c.file;
        EXPECT_EQ(files[0].list_index, 0u);
        if (files.size() > 1) {
            EXPECT_EQ(files[1].end, FileEnd::kRead);
            EXPECT_EQ(files[1].list_index, 1u);
        }
    }
}

class CancelAfter : public CheckProgress {
public:
    explicit CancelAfter(int records) : left_(records) {}
    void ProcessEvents() override { --left_; }
    bool IsCancelled() override { return left_ <= 0; }
    void SetTotalPos(std::int64_t bytes) override { total_pos_ = bytes; }
    std::int64_t TotalPos() const { return total_pos_; }

private:
    int left_;
    std::int64_t total_pos_ = 0;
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

// Open file descriptors of the test process.
std::size_t OpenFiles() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

class ThrowAfter : public CheckProgress {
public:
    explicit ThrowAfter(int records) : left_(records) {}
    void ProcessEvents() override {
        if (--left_ == 0) {
            throw std::bad_alloc();
        }
    }

private:
    int left_;
};

// A failure in the middle of a file (no memory while listing, threads that cannot be started)
// comes out of the run with the file closed and no record location left behind; the next run
// checks as if nothing had happened.
TEST_F(CheckRunTest, FailureInTheRunLeavesNothingOpen) {
    std::string text;
    for (int n = 1; n <= 40; ++n) {
        text += Document(n, "A");
    }
    const std::string a = Write("a.txt", text);
    doc_.SetFileList({a});
    doc_.RunCheck(progress_);
    const std::vector<std::string> clean = Messages();
    const std::size_t open_before = OpenFiles();
    for (const int jobs : {1, 3}) {
        doc_.SetJobs(jobs);
        ThrowAfter failing(5);
        EXPECT_THROW(doc_.RunCheck(failing), std::bad_alloc) << jobs;
        EXPECT_EQ(OpenFiles(), open_before) << jobs;
        EXPECT_EQ(doc_.Results().TotalCount(), 10) << jobs;  // the five documents listed so far
        doc_.Results().AddError("x", nullptr, nullptr, ExtraKind, 0, "m", "i", OleDate());
        const ErrorList& errors = doc_.Results().AllErrors();
        EXPECT_FALSE(errors[errors.size() - 1].Location) << jobs;

        if (jobs > 1) {
            FailThreadStartAfterForTesting(1);
            EXPECT_THROW(doc_.RunCheck(progress_), std::system_error);
            FailThreadStartAfterForTesting(-1);
            EXPECT_EQ(OpenFiles(), open_before);
        }

        doc_.RunCheck(progress_);
        EXPECT_EQ(Messages(), clean) << jobs;
    }
}

// The kind and body tables are kept from file to file while the dictionaries stay as they were;
// a kind added between two files must still be recognised and known in the second one.
TEST_F(CheckRunTest, DictionaryChangeTakesEffectFromTheNextFile) {
    const std::string a = Write("a.txt", Document(1, "УКАЗ"_cp));
    const std::string b = Write("b.txt", Document(2, "УКАЗ"_cp));
    doc_.SetFileList({a});
    doc_.RunCheck(progress_);
    const std::vector<std::string> before = Messages();
    EXPECT_EQ(before, (std::vector<std::string>{
                          "1 a.txt Лишний вид документа: УКАЗ",
                          "1 a.txt Вид документа \"УКАЗ\" не не найден в словаре видов документов",
                      }));
    doc_.SetFileList({b});
    doc_.RunCheck(progress_);
    for (const std::string_view kind : {"УКАЗ"_cp, "ПОРЯДКЕ"_cp}) {
        DocumentKindRecord record;
        CaseForms cases;
        cases.SetForm(std::string(kind), CaseForms::kNominative);
        record.cases = cases;
        doc_.Kinds().Add(std::move(record));
    }
    doc_.SetFileList({a});
    doc_.RunCheck(progress_);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "1 a.txt Лишний вид документа: УКАЗ",
                              "1 a.txt Недостающий вид документа: ПОРЯДКЕ",
                          }));
}

// Records are checked by several threads; whatever their number, the errors, their
// order, the questions and their effect, the progress and a cancel must be those of one thread.
// The files hold more records than are read ahead, and incomplete records here and there.
TEST_F(CheckRunTest, AnyNumberOfJobsGivesWhatOneJobGives) {
    std::string big;
    for (int n = 1; n <= 700; ++n) {
        big += Document(n, n % 3 ? "УКАЗ"_cp : "ЗАКОН"_cp, n % 97 != 0 && n != 256 && n != 257);
    }
    const std::string a = Write("a.txt", big);
    const std::string b = Write("b.txt", Document(900, "ПРИКАЗ"_cp) + Document(901, "X", false));
    struct Run {
        std::vector<std::string> messages;
        std::size_t questions = 0;
        std::int64_t total_pos = 0;
    };
    const auto run = [&](int jobs, std::deque<Answer> answers, int cancel_after) {
        doc_.SetJobs(jobs);
        prompts_.messages.clear();
        prompts_.answers = std::move(answers);
        CancelAfter progress(cancel_after);
        doc_.SetFileList({a, b});
        doc_.RunCheck(progress);
        return Run{Messages(), prompts_.messages.size(), progress.TotalPos()};
    };
    const std::deque<Answer> all_yes;
    const std::deque<Answer> end_file = {Answer::kYes, Answer::kYes, Answer::kNo};
    const std::deque<Answer> stop = {Answer::kYes, Answer::kYes, Answer::kYes, Answer::kCancel};
    for (const auto& [answers, cancel_after] : std::vector<std::pair<std::deque<Answer>, int>>{
             {all_yes, 100000}, {end_file, 100000}, {stop, 100000}, {all_yes, 300}}) {
        const Run one = run(1, answers, cancel_after);
        for (const int jobs : {2, 3}) {
            const Run many = run(jobs, answers, cancel_after);
            EXPECT_EQ(many.messages, one.messages) << jobs << " jobs";
            EXPECT_EQ(many.questions, one.questions) << jobs << " jobs";
            EXPECT_EQ(many.total_pos, one.total_pos) << jobs << " jobs";
        }
    }
}

}  // namespace
}  // namespace lorvane
