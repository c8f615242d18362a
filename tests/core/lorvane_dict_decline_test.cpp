// lorvane-dict decline: the generator of the default dictionaries reads its rows by position,
// so every input line must give exactly one row, and bad input must stop it with a reason.

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "decline_command.h"
#include "support/temp_dir.h"
#include "text/code_page.h"

namespace lorvane {
namespace {

using testing::TempDir;

// Checks the decline command two ways: in process through cli::DeclineNames with string streams,
// and as the built lorvane-dict binary run through the shell. Decline wraps one in-process call
// and returns its status with all it wrote to both streams, so a test can check the rows, the
// leading kHeader line and the error text together. The cases cover one output row per input line,
// code pages 1251 and 866 on both sides, a refusal with status 2 on bytes that are not UTF-8, and
// the tool's exit status and usage text.
constexpr const char* kHeader =
    "# nominative\tgenitive\tdative\taccusative\tinstrumental\tprepositional\tmark\n";

struct DeclineRun {
    int status;
    std::string out;
    std::string err;
};

// The name names.txt only shows up in error messages, as the prefix the refusal test looks for.
DeclineRun Decline(const std::string& input, SourceEncoding encoding = SourceEncoding::kUtf8) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::DeclineNames(in, out, err, "names.txt", encoding);
    return {status, out.str(), err.str()};
}

TEST(LorvaneDictDecline, OneRowForEveryLine) {
    // The expected rows show the rules: runs of spaces become one, letters are upper-cased,
    // anything after a tab is dropped, a CR before LF is not part of the name, and the empty last
    // line still gives a row of six empty forms marked undeclined.
    const DeclineRun run = Decline(
        "Администрация  города Томска\n"
        "ФНС РОССИИ\tignored\n"
        "ПОСТАНОВЛЕНИЕ\r\n"
        "ОСОБЫЙ СЛОВАРЬ\n"
        "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              std::string(kHeader) +
                  "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА\tАДМИНИСТРАЦИИ ГОРОДА ТОМСКА\t"
                  "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА\tАДМИНИСТРАЦИЮ ГОРОДА ТОМСКА\t"
                  "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМСКА\tАДМИНИСТРАЦИИ ГОРОДА ТОМСКА\t\n"
                  "ФНС РОССИИ\tФНС РОССИИ\tФНС РОССИИ\tФНС РОССИИ\tФНС РОССИИ\tФНС РОССИИ\t\n"
                  "ПОСТАНОВЛЕНИЕ\tПОСТАНОВЛЕНИЯ\tПОСТАНОВЛЕНИЮ\tПОСТАНОВЛЕНИЕ\tПОСТАНОВЛЕНИЕМ\t"
                  "ПОСТАНОВЛЕНИИ\tguessed\n"
                  "ОСОБЫЙ СЛОВАРЬ\tОСОБЫЙ СЛОВАРЬ\tОСОБЫЙ СЛОВАРЬ\tОСОБЫЙ СЛОВАРЬ\t"
                  "ОСОБЫЙ СЛОВАРЬ\tОСОБЫЙ СЛОВАРЬ\tundeclined\n"
                  "\t\t\t\t\t\tundeclined\n");
}

TEST(LorvaneDictDecline, CodePagesInAndOut) {
    // The instrumental form is looked for in the same code page as the input, so the output has to
    // follow the chosen encoding.
    const std::string name = Utf8ToCp1251("ДУМА\n");
    const DeclineRun windows = Decline(name, SourceEncoding::kWindows);
    EXPECT_EQ(windows.status, 0);
    EXPECT_NE(windows.out.find(Utf8ToCp1251("ДУМОЙ")), std::string::npos);
    const DeclineRun dos = Decline(Cp1251ToCp866(name), SourceEncoding::kDos);
    EXPECT_EQ(dos.status, 0);
    EXPECT_NE(dos.out.find(Cp1251ToCp866(Utf8ToCp1251("ДУМОЙ"))), std::string::npos);
}

TEST(LorvaneDictDecline, RefusesTextItCannotRead) {
    // The expected position 2:3 counts characters, not bytes: the two letters before 0xFF take
    // four bytes in UTF-8. Out stays empty, so the good first line is not written either.
    const DeclineRun run = Decline("ДУМА\nДУ\xFF\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 can only match at the start, so the message must begin with tool,
    // file, line and column.
    EXPECT_EQ(run.err.rfind("lorvane-dict: names.txt:2:3: ", 0), 0u) << run.err;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

std::string Tool() {
    return std::string(LORVANE_BIN_DIR) + "/lorvane-dict";
}

std::string Contents(const std::string& path) {
    // Opened in binary so any CR bytes are compared as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LorvaneDictDecline, ExitStatusOfTheTool) {
    TempDir dir;
    const std::string names = dir.File("names.txt");
    std::ofstream(names) << "ДУМА ГОРОДА ТОМСКА\n";
    const std::string out = dir.File("out.tsv");
    const std::string err = dir.File("err.txt");
    EXPECT_EQ(Shell(Tool() + " decline <" + names + " >" + out + " 2>" + err), 0);
    EXPECT_EQ(Contents(out), std::string(kHeader) +
                                 "ДУМА ГОРОДА ТОМСКА\tДУМЫ ГОРОДА ТОМСКА\tДУМЕ ГОРОДА ТОМСКА\t"
                                 "ДУМУ ГОРОДА ТОМСКА\tДУМОЙ ГОРОДА ТОМСКА\tДУМЕ ГОРОДА ТОМСКА\t\n");
    // koi8 is refused: the exit is non-zero and the usage text goes to standard error.
    EXPECT_NE(Shell(Tool() + " decline --encoding koi8 <" + names + " >" + out + " 2>" + err), 0);
    EXPECT_NE(Contents(err).find("Usage: lorvane-dict"), std::string::npos);
}

}  // namespace
}  // namespace lorvane
