// lorvane-dict: export then import gives back the same bytes for every kind of dictionary.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "dict/dict_registry.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text_form.h"

namespace lorvane {
namespace {

using testing::TempDir;

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Tool() { return std::string(LORVANE_BIN_DIR) + "/lorvane-dict"; }


TEST(TextForm, EscapesWhatWouldBreakALine) {
    const std::vector<TextRow> rows = {
        {"#A", "B\tC", "D\\E", "F\nG\rH"},
        {""},
        {"", "", "x"},
    };
    const std::string text = cli::WriteTextForm(rows, "columns");
    EXPECT_EQ(text, "# columns\n\\#A\tB\\tC\tD\\\\E\tF\\nG\\rH\n\n\t\tx\n");
    EXPECT_EQ(cli::ReadTextForm(text), rows);
    EXPECT_THROW(cli::ReadTextForm("A\\q\n"), TextFormError);
}

TEST(LorvaneDictTool, ExportThenImportGivesTheSameBytes) {
    TempDir dir;
    const std::string tsv = dir.File("dict.tsv");
    for (const DictKind& kind : DictKinds()) {
        // A dictionary with awkward content, made through the text form itself.
        std::vector<TextRow> rows;
        const std::string awkward = "#\\\t\xC0\xFF\xA8\xB8 \"X\"";
        if (kind.extension == "ddo") {
            rows = {{awkward, "B", "", "14.02.2002", "0:37301.123456789", "1", "0", "1",
                     "01.01.2000", "null"},
                    {"A", "", "", "invalid", "2:5", "0", "0", "0"}};
        } else if (kind.extension == "dcn") {
            rows = {{"12345", "5", "", "14.02.2002 10:03:02"}, {"-1", "1", awkward, "null"}};
        } else if (kind.extension == "dfr" || kind.extension == "ddt") {
            rows = {{awkward, "5", "DD.MM.YYYY", "D MMMM YYYY"}, {"B", "0"}};
            if (kind.extension == "ddt") {
                rows = {{awkward, "5"}, {"DD.MM.YY", "0"}};
            }
        } else if (kind.extension == "dcc") {
            rows = {{awkward, "A", "B", "C", ""}, {"P"}};
        } else if (kind.extension == "dcd" || kind.extension == "dco") {
            rows = {{awkward, "2", "3", "4", "5", "6", "a1", "", "", "", "a5", ""}, {"B"}};
        } else if (kind.extension == "udc") {
            rows = {{awkward, "2", "3", "4", "5", "6"}};
        } else {
            rows = {{awkward}, {""}, {"B"}};
        }
        std::unique_ptr<CDict> dict = kind.make();
        dict->FromTextRows(rows);
        const std::string original = dir.File("original." + std::string(kind.extension));
        dict->SetPath(original);
        testing::RecordingPrompts prompts;
        ASSERT_TRUE(dict->Save(prompts));

        const std::string rebuilt = dir.File("rebuilt." + std::string(kind.extension));
        ASSERT_EQ(Shell(Tool() + " export " + original + " > " + tsv), 0) << kind.extension;
        ASSERT_EQ(Shell(Tool() + " import " + tsv + " " + rebuilt), 0) << kind.extension;
        EXPECT_EQ(testing::ReadBytes(rebuilt), testing::ReadBytes(original)) << kind.extension;
    }
}

TEST(LorvaneDictTool, RefusesWhatItCannotRead) {
    TempDir dir;
    testing::WriteBytes(dir.File("bad.tsv"), "A\\q\n");
    EXPECT_NE(Shell(Tool() + " import " + dir.File("bad.tsv") + " " + dir.File("x.daw") +
                  " 2>/dev/null"),
              0);
    EXPECT_NE(Shell(Tool() + " export " + dir.File("missing.dcd") + " >/dev/null 2>&1"), 0);
    EXPECT_NE(Shell(Tool() + " export " + dir.File("x.unknown") + " >/dev/null 2>&1"), 0);
    EXPECT_FALSE(std::ifstream(dir.File("x.daw")).good());
}

}  // namespace
}  // namespace lorvane
