// The sample exports of examples/ checked with lorvane-check and the default dictionaries built
// beside it: every deliberate mismatch that examples/README.md lists is reported, and nothing
// else is.

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/source_encoding.h"

namespace lorvane {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// One example export, the options it is checked with, and the errors it must report.
struct Sample {
    std::string file;
    std::string options;
    // "number in base - message" of every error, in report order.
    std::vector<std::string> errors;
};

// The report lines without their position: "number in base - message".
std::vector<std::string> ReportedErrors(const std::string& report, const std::string& file) {
    // Turns each report line "position - number - file - message" into "number - message", so
    // expected lists do not depend on the position column.
    std::vector<std::string> errors;
    std::istringstream lines(report);
    std::string line;
    const std::string file_part = " - " + file + " - ";
    while (std::getline(lines, line)) {
        // Report lines end with CRLF, and getline strips only the LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The first " - " follows the position. For "   1 - 10002 - sample.otk - X", number is 4
        // and the base number starts at 7.
        const std::size_t number = line.find(" - ");
        // This finds the first " - file - ". In the example above, message is 12, so the base
        // number is substr(7, 12 - 4 - 3) = "10002", and the message starts 16 bytes later.
        const std::size_t message = line.find(file_part);
        if (number == std::string::npos || message == std::string::npos) {
            // A line that does not fit the layout fails the test but does not stop the parsing, so
            // every odd line is shown.
            ADD_FAILURE() << "not a report line: " << line;
            continue;
        }
        // The 3 skips the " - " that follows the position.
        errors.push_back(line.substr(number + 3, message - number - 3) + " - " +
                         line.substr(message + file_part.size()));
    }
    return errors;
}

// The expected lists are compared as whole vectors, so the count and the order of the errors must
// match exactly.
TEST(SampleExports, ReportExactlyTheDeliberateMismatches) {
    const Sample samples[] = {
        {"sample.otk",
         "--layout plain --encoding dos",
         {
             "10002 - Лишняя дата: 29.07.1999",
             "10002 - Недостающая дата: 29.07.1998",
             "10003 - Недостающий вид документа из словаря комбинаций видов документов: ПРАВИЛА",
             "10004 - Лишний принявший орган: ПРАВИТЕЛЬСТВО РОССИЙСКОЙ ФЕДЕРАЦИИ",
             "10004 - Недостающий принявший орган: ПРЕЗИДЕНТ РОССИЙСКОЙ ФЕДЕРАЦИИ",
             "10005 - Недостающий номер: 131-ФЗ",
             "10005 - Лишний номер: 13-ФЗ",
             "10006 - Недостающий вид документа: ПРИКАЗ",
             "10007 - Лишний принявший орган: МИНИСТЕРСТВО ФИНАНСОВ",
             "10007 - Недостающий принявший орган: МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ",
             "10007 - Принявший орган \"МИНИСТЕРСТВО ФИНАНСОВ\" не найден в словаре принявших "
             "органов",
             "10008 - Подозрительный номер: 288-3 - цифра 3 в конце номера",
             "10010 - Недостающий вид документа: ПОРЯДОК",
         }},
        {"sample.rla",
         "--layout rla --encoding dos",
         {
             "20001 - Лишний вид документа: ПОСТАНОВЛЕНИЕ",
             "20001 - Недостающий вид документа: ЗАКОН",
             "20003 - Недостающая дата: 16.03.2020",
         }},
        {"sample-win.txt",
         "--layout plain --encoding win",
         {
             "30001 - Недостающий номер: 277-О",
             "30001 - Лишний номер: 277-0",
             "30001 - Подозрительный номер: 277-0 - цифра 0 в конце номера",
             "30002 - Лишняя дата: 11.03.2021",
         }},
    };
    // The out and err files are shared by every sample; each run's shell redirection overwrites
    // them.
    TempDir dir;
    for (const Sample& sample : samples) {
        const std::string out = dir.File("out");
        const std::string err = dir.File("err");
        // The program is run from the build directory with that directory as its configuration
        // directory. Its stdout goes to out and its stderr to err.
        const std::string command = std::string(LORVANE_BIN_DIR) + "/lorvane-check --config-dir " +
                                    LORVANE_BIN_DIR + " " + sample.options + " " +
                                    LORVANE_SOURCE_DIR + "/examples/" + sample.file + " >" + out +
                                    " 2>" + err;
        // std::system returns a wait status, not the exit code.
        const int raw = std::system(command.c_str());
        // A run killed by a signal has no exit code to check, so it stops the test.
        ASSERT_TRUE(WIFEXITED(raw)) << sample.file;
        // Every sample holds mismatches, and for each of them the tool is expected to exit with 1.
        EXPECT_EQ(WEXITSTATUS(raw), 1) << sample.file;
        // The default dictionaries load without a message.
        EXPECT_EQ(ReadBytes(err), "") << sample.file;
        EXPECT_EQ(ReportedErrors(ReadBytes(out), sample.file), sample.errors) << sample.file;
    }
}

// The exit code and the captured streams of one run of the tool.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool on a file under examples/ the same way as the first test, and reads back both
// streams after it exits.
Outcome CheckExample(const TempDir& dir, const std::string& options, const std::string& file) {
    const std::string out = dir.File("out");
    const std::string err = dir.File("err");
    const std::string command = std::string(LORVANE_BIN_DIR) + "/lorvane-check --config-dir " +
                                LORVANE_BIN_DIR + " " + options + " " + LORVANE_SOURCE_DIR +
                                "/examples/" + file + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // The status is -1 when the process did not exit normally, so that it can never equal a real
    // exit code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
}

// examples/utf8/ holds each example converted to UTF-8 (one with a byte order mark): read as
// UTF-8, or detected as such, each gives the report of its code-page original byte for byte.
TEST(SampleExports, Utf8CopiesReportAsTheirOriginals) {
    // The layout option for a sample, and the code page its original is written in.
    struct Copy {
        std::string file;
        std::string layout;
        SourceEncoding original;
    };
    const Copy copies[] = {
        {"sample.otk", "--layout plain", SourceEncoding::kDos},
        {"sample.rla", "--layout rla", SourceEncoding::kDos},
        {"sample-win.txt", "--layout plain", SourceEncoding::kWindows},
    };
    TempDir dir;
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.file);
        // The copy is the original's text and nothing else.
        const std::string original_bytes =
            ReadBytes(std::string(LORVANE_SOURCE_DIR) + "/examples/" + copy.file);
        std::string utf8_bytes =
            ReadBytes(std::string(LORVANE_SOURCE_DIR) + "/examples/utf8/" + copy.file);
        // Only the copy may carry a byte order mark, and converting the original gives none, so
        // the mark is removed before comparing.
        if (utf8_bytes.starts_with(kUtf8ByteOrderMark)) {
            utf8_bytes.erase(0, kUtf8ByteOrderMark.size());
        }
        // DOS originals are converted from 866 to 1251 and then to UTF-8; Windows originals are
        // already in 1251.
        EXPECT_EQ(utf8_bytes,
                  Cp1251ToUtf8(copy.original == SourceEncoding::kDos ? Cp866ToCp1251(original_bytes)
                                                                     : original_bytes));

        // The original is checked in its own code page to give the report the UTF-8 copy must
        // reproduce.
        const bool dos = copy.original == SourceEncoding::kDos;
        const Outcome original = CheckExample(
            dir, copy.layout + (dos ? " --encoding dos" : " --encoding win"), copy.file);
        // Without a valid original report there is nothing to compare with, so this stops the
        // copy.
        ASSERT_EQ(original.status, 1);
        // An explicit UTF-8 choice and both detecting modes must all give the same status, no
        // message on stderr, and the same stdout bytes as the original.
        for (const char* encoding :
             {" --encoding utf8", " --encoding auto", " --encoding auto-win"}) {
            SCOPED_TRACE(encoding);
            const Outcome utf8 = CheckExample(dir, copy.layout + encoding, "utf8/" + copy.file);
            EXPECT_EQ(utf8.status, original.status);
            EXPECT_EQ(utf8.err, "");
            EXPECT_EQ(utf8.out, original.out);
        }
        // Detection leaves the originals in their code page.
        const Outcome detected = CheckExample(
            dir, copy.layout + (dos ? " --encoding auto" : " --encoding auto-win"), copy.file);
        // Each original is run under the detecting mode that matches its code page, and its report
        // must not change.
        EXPECT_EQ(detected.out, original.out);
    }
}

}  // namespace
}  // namespace lorvane
