// lorvane-dict learn and add end to end: learn from an export, add the table, check again; and
// the tables add refuses.

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

#include "settings/settings_file.h"
#include "support/temp_dir.h"
#include "text/code_page.h"

namespace lorvane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Runs the built lorvane-check and lorvane-dict tools through the shell against a temporary
// configuration directory to test learning and adding dictionary entries end to end. The fixture
// writes four zero bytes to every default dictionary, then imports a one-row kinds table into
// default.dcd, so only bodies are left to learn. Run gathers the exit code and both output streams
// through files, and Config gives the --config-dir option pointing at config_. The tests check
// that learn proposes a body and an alias from a code page 1251 export, that add makes the check
// pass, that rows with a probable match need --all, and that add refuses bad tables with status 2,
// the file and line, and default.dco unchanged.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

constexpr const char* kHeader =
    "what\tname\tof\tdocuments\tgenitive\tinstrumental\tprobably\tnumbers\texample\n";

class LorvaneDictLearning : public ::testing::Test {
protected:
    // Every dictionary empty but the kinds, which know the kind of every document: what is
    // left to learn are the bodies.
    LorvaneDictLearning() {
        // Each default dictionary starts as four zero bytes; the import below then replaces
        // default.dcd.
        for (const std::string& name : DefaultDictFileNames()) {
            WriteBytes(config_.File(name), std::string(4, '\0'));
        }
        // One row, ПОСТАНОВЛЕНИЕ with only its fifth field filled; the import's status is checked
        // here so a broken fixture shows at once.
        WriteBytes(dir_.File("kinds.tsv"), Utf8("ПОСТАНОВЛЕНИЕ\t\t\t\tПОСТАНОВЛЕНИЕМ\t\n"));
        EXPECT_EQ(Run("lorvane-dict",
                      "import " + dir_.File("kinds.tsv") + " " + config_.File("default.dcd"))
                      .status,
                  0);
    }

    // Returns the literal's bytes unchanged, with no code page conversion.
    static std::string Utf8(const char* text) { return text; }

    // Both output files in dir_ are overwritten by every run, so an Outcome holds only its own
    // run's output. A tool that does not exit normally gives -1 rather than a code that could
    // match an expected one.
    Outcome Run(const std::string& tool, const std::string& arguments) {
        const std::string out = dir_.File("stdout");
        const std::string err = dir_.File("stderr");
        const std::string command =
            std::string(LORVANE_BIN_DIR) + "/" + tool + " " + arguments + " >" + out + " 2>" + err;
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
    }

    std::string Config() const { return "--config-dir " + config_.Path().string(); }

    // An export in code page 1251 of documents by one city administration.
    std::string WriteExport() {
        std::string text;
        // Two titles spell the body out as ГОРОДА and one as Г., so learn should propose the full
        // name counted in 3 documents and the short one as an alias counted in 1.
        const char* titles[] = {
            "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 01.02.2010 N 1",
            "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ Г. ТОМСКА ОТ 01.02.2010 N 2",
            "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 01.02.2010 N 3",
        };
        for (int i = 0; i < 3; ++i) {
            // Each record opens with a dashes line, then pairs a label line with a value line
            // indented by one space, all ending in CR LF; the base number and document number both
            // run 1 to 3.
            text += "-------\r\nНомер в базе\r\n " + std::to_string(i + 1) +
                    "\r\nВид документа\r\n ПОСТАНОВЛЕНИЕ\r\nПринявший орган\r\n АДМИНИСТРАЦИЯ "
                    "ГОРОДА ТОМСКА\r\nДата принятия\r\n 01.02.2010\r\nНомер\r\n " +
                    std::to_string(i + 1) + "\r\nНазвание документа\r\n " + titles[i] + "\r\n";
        }
        const std::string path = dir_.File("export.txt");
        // The whole export is converted to code page 1251, which is why check and learn are given
        // --encoding win.
        WriteBytes(path, Utf8ToCp1251(text));
        return path;
    }

    TempDir dir_;
    TempDir config_;
};

TEST_F(LorvaneDictLearning, LearnAddAndCheckAgain) {
    const std::string exported = WriteExport();
    // Before learning, the check exits 1 and reports the issuing body as not found.
    const Outcome before = Run("lorvane-check", Config() + " --encoding win " + exported);
    EXPECT_EQ(before.status, 1);
    EXPECT_NE(before.out.find("Принявший орган \"АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА\" не найден"),
              std::string::npos);

    // In the body row the of column is empty and documents is 3; the alias row names the full body
    // in of and counts 1.
    const Outcome learnt = Run("lorvane-dict", "learn " + Config() + " --encoding win " + exported);
    ASSERT_EQ(learnt.status, 0) << learnt.err;
    EXPECT_TRUE(learnt.out.starts_with(kHeader)) << learnt.out;
    EXPECT_NE(learnt.out.find("\nbody\tАДМИНИСТРАЦИЯ ГОРОДА ТОМСКА\t\t3\tАДМИНИСТРАЦИИ ГОРОДА "
                              "ТОМСКА\t"),
              std::string::npos)
        << learnt.out;
    EXPECT_NE(learnt.out.find("\nbody alias\tАДМИНИСТРАЦИЯ Г. ТОМСКА\tАДМИНИСТРАЦИЯ ГОРОДА "
                              "ТОМСКА\t1\tАДМИНИСТРАЦИИ Г. ТОМСКА\t"),
              std::string::npos)
        << learnt.out;

    const std::string table = dir_.File("proposals.tsv");
    // Learn's standard output is fed back to add unchanged, so what learn writes must be what add
    // reads.
    WriteBytes(table, learnt.out);
    const Outcome added = Run("lorvane-dict", "add " + Config() + " " + table);
    ASSERT_EQ(added.status, 0) << added.err;

    const Outcome after = Run("lorvane-check", Config() + " --encoding win " + exported);
    // The dates are left: this configuration knows no date format.
    EXPECT_EQ(after.out.find("ринявший орган"), std::string::npos) << after.out;

    // Everything is there now: nothing more to learn, nothing more to add.
    EXPECT_EQ(Run("lorvane-dict", "learn " + Config() + " --encoding win " + exported).out,
              kHeader);
    // Adding the same table a second time still exits 0.
    EXPECT_EQ(Run("lorvane-dict", "add " + Config() + " " + table).status, 0);
}

TEST_F(LorvaneDictLearning, MarkedRowsOnlyWithAll) {
    const std::string table = dir_.File("proposals.tsv");
    // The first row leaves probably empty; the second misspells the city as ТОСМКА and names ДУМА
    // ГОРОДА ТОМСКА under probably, which marks it. A blank CR LF line between them must not count
    // as a row.
    WriteBytes(table, std::string(kHeader) +
                          "body\tДУМА ГОРОДА ТОМСКА\t\t2\tДУМЫ ГОРОДА ТОМСКА\tДУМОЙ ГОРОДА "
                          "ТОМСКА\t\t1 2\tРЕШЕНИЕ ДУМЫ ГОРОДА ТОМСКА\r\n\r\n"
                          "body\tДУМА ГОРОДА ТОСМКА\t\t1\tДУМЫ ГОРОДА ТОСМКА\t\tДУМА ГОРОДА "
                          "ТОМСКА\t3\tРЕШЕНИЕ ДУМЫ ГОРОДА ТОМСКА\n");
    // Exports the bodies dictionary as text; called anew after each add to see its current
    // content.
    const auto bodies = [&] {
        return Run("lorvane-dict", "export " + config_.File("default.dco")).out;
    };
    ASSERT_EQ(Run("lorvane-dict", "add " + Config() + " " + table).status, 0);
    EXPECT_NE(bodies().find("ДУМА ГОРОДА ТОМСКА\tДУМЫ ГОРОДА ТОМСКА"), std::string::npos);
    EXPECT_EQ(bodies().find("ТОСМКА"), std::string::npos);
    // With --all the marked row is added as well.
    ASSERT_EQ(Run("lorvane-dict", "add --all " + Config() + " " + table).status, 0);
    EXPECT_NE(bodies().find("ДУМА ГОРОДА ТОСМКА"), std::string::npos);
}

TEST_F(LorvaneDictLearning, BadTablesAreNamedWithTheirLineAndAddNothing) {
    struct Case {
        std::string table;
        std::string message;
    };
    // A valid nine-field row; each case breaks the header, a field count or one field value around
    // it.
    const std::string row = "body\tДУМА ГОРОДА ТОМСКА\t\t2\tДУМЫ\tДУМОЙ\t\t1\tX\n";
    const Case cases[] = {
        {"name\twhat\n" + row, ":1: not a table of proposals"},
        {std::string(kHeader) + row + "body\tX\t\n", ":3: 3 fields where a proposal has 9"},
        {std::string(kHeader) + "thing\tX\t\t1\t\t\t\t\t\n", ":2: unknown what \"thing\""},
        {std::string(kHeader) + "body\tX\t\tmany\t\t\t\t\t\n", ":2: documents is not a count"},
        {std::string(kHeader) + "body alias\tX\t\t1\t\t\t\t\t\n", ":2: an alias needs the record"},
        {std::string(kHeader) + "body\tX\t\t1\t\t\t\t\\q\t\n", ":2:"},
    };
    // Every refused table must leave the bodies file byte for byte as it was here.
    const std::string bodies_before = ReadBytes(config_.File("default.dco"));
    const std::string table = dir_.File("bad.tsv");
    for (const Case& c : cases) {
        WriteBytes(table, c.table);
        const Outcome outcome = Run("lorvane-dict", "add " + Config() + " " + table);
        EXPECT_EQ(outcome.status, 2) << c.table;
        EXPECT_NE(outcome.err.find(table + c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(ReadBytes(config_.File("default.dco")), bodies_before);
    }
    const Outcome missing = Run("lorvane-dict", "add " + Config() + " " + dir_.File("none.tsv"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(dir_.File("none.tsv")), std::string::npos);
    // An unknown layout, add without a table and learn on a missing export also end with status 2.
    EXPECT_EQ(Run("lorvane-dict", "learn --layout other x").status, 2);
    EXPECT_EQ(Run("lorvane-dict", "add").status, 2);
    const Outcome unreadable = Run("lorvane-dict", "learn " + Config() + " " + dir_.File("none"));
    EXPECT_EQ(unreadable.status, 2);
}

}  // namespace
}  // namespace lorvane
