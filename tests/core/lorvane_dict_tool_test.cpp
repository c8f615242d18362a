// lorvane-dict: export then import gives back the same bytes for every kind of dictionary.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text_form.h"

namespace lorvane {
namespace {

using testing::TempDir;

// Tests the text form that lorvane-dict export writes and import reads, calling cli::ReadTextForm
// and cli::WriteTextForm directly and running the built tool through the shell with Shell and
// Tool. In that form rows are tab-separated UTF-8 lines, lines starting with # are comments,
// backslash escapes carry characters that would break a line, and characters must fit code page
// 1251. The cases cover line ends, escapes, exact date bits, a byte-exact export and import round
// trip for each dictionary kind, refusals located by row and column, and import leaving its output
// file untouched whenever it refuses.
int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Tool() { return std::string(LORVANE_BIN_DIR) + "/lorvane-dict"; }

// Lines end in CR LF, LF or CR alone, as the editor that saved the file wrote them.
TEST(TextForm, EveryLineEndEndsALine) {
    // The comment line gives no row, while the empty line between C and D gives a row of one empty
    // field.
    const std::vector<TextRow> rows = {{"A", "B"}, {"C"}, {""}, {"D"}};
    // Each of the three line ends is used alone throughout one text.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        const std::string text = "# columns" + end + "A\tB" + end + "C" + end + end + "D" + end;
        EXPECT_EQ(cli::ReadTextForm(text), rows) << ::testing::PrintToString(end);
    }
    // Ends may also be mixed within one text, and a last line without any end still counts.
    EXPECT_EQ(cli::ReadTextForm("A\rB\nC\r\nD"),
              (std::vector<TextRow>{{"A"}, {"B"}, {"C"}, {"D"}}));
    std::vector<std::size_t> lines;
    cli::ReadTextForm("#x\rA\r\rB", {false, &lines});
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 3, 4}));
}

TEST(TextForm, EscapesWhatWouldBreakALine) {
    const std::vector<TextRow> rows = {
        {"#A", "B\tC", "D\\E", "F\nG\rH"},
        {""},
        {"", "", "x"},
    };
    const std::string text = cli::WriteTextForm(rows, "columns");
    // The leading # is escaped so the field is not read as a comment; tab, backslash, LF and CR
    // become backslash t, a doubled backslash, backslash n and backslash r.
    EXPECT_EQ(text, "# columns\n\\#A\tB\\tC\tD\\\\E\tF\\nG\\rH\n\n\t\tx\n");
    EXPECT_EQ(cli::ReadTextForm(text), rows);
    // An escape other than those four throws TextFormError.
    EXPECT_THROW(cli::ReadTextForm("A\\q\n"), TextFormError);
}

// Found by fuzzing: a damaged default-bodies file held a date whose day number was a NaN with a
// payload, which the text form wrote as "nan" and read back with other bits.
TEST(TextForm, DatesKeepEveryBitOfTheirDayNumber) {
    // Each pattern is copied into the day number with memcpy, so no floating-point conversion
    // alters its bits on the way in or out.
    const std::uint64_t patterns[] = {0x7FF8000000000001, 0xFFF8000000000000, 0x7FF0000000000000,
                                      0xFFF0000000000000, 0x0000000000000001, 0x8000000000000000,
                                      0x40E2C0E000000000};
    for (std::int32_t status : {0, 1, 2, 7}) {
        for (std::uint64_t bits : patterns) {
            OleDate date;
            date.status = status;
            std::memcpy(&date.value, &bits, sizeof bits);
            // DateField writes the date as text and ParseDateField reads it back; status and all
            // 64 bits must both survive.
            const OleDate back = ParseDateField(DateField(date), 1);
            std::uint64_t back_bits = 0;
            std::memcpy(&back_bits, &back.value, sizeof back_bits);
            EXPECT_EQ(back.status, status) << DateField(date);
            EXPECT_EQ(back_bits, bits) << DateField(date);
        }
    }
}

TEST(LorvaneDictTool, ExportThenImportGivesTheSameBytes) {
    TempDir dir;
    const std::string tsv = dir.File("dict.tsv");
    for (const DictionaryKind& kind : DictionaryKinds()) {
        // A dictionary with awkward content, made through the text form itself.
        std::vector<TextRow> rows;
        // Starts with # and holds a backslash, a tab, bytes above 0x7F and double quotes, so each
        // kind's fields go through escaping and code page mapping.
        const std::string awkward = "#\\\t\xC0\xFF\xA8\xB8 \"X\"";
        // Rows are shaped to each kind's own columns; any kind not listed gets one-field rows, one
        // of them empty.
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
        // Built from the rows and saved as original, the dictionary is exported to text and
        // imported into rebuilt, which must match the saved bytes exactly.
        std::unique_ptr<Dictionary> dict = kind.make();
        dict->FromTextRows(rows);
        const std::string original = dir.File("original." + std::string(kind.extension));
        dict->SetPath(original);
        testing::RecordingPrompts prompts;
        ASSERT_TRUE(prompts.WarnOnFailure(dict->Save()));

        const std::string rebuilt = dir.File("rebuilt." + std::string(kind.extension));
        ASSERT_EQ(Shell(Tool() + " export " + original + " > " + tsv), 0) << kind.extension;
        ASSERT_EQ(Shell(Tool() + " import " + tsv + " " + rebuilt), 0) << kind.extension;
        EXPECT_EQ(testing::ReadBytes(rebuilt), testing::ReadBytes(original)) << kind.extension;
    }
}

TEST(TextForm, RefusesWhatWouldNotComeBackAsWritten) {
    struct Case {
        std::string text;
        std::size_t line;
        std::size_t column;
        std::string reason;
    };
    // Columns count characters, not bytes: АБ takes four bytes, yet the zero byte after it is at
    // column 3.
    const Case cases[] = {
        {"ok\nA\\qB\n", 2, 2, "unknown escape"},
        {"ok\tend\\", 1, 7, "backslash ends"},
        {std::string("АБ\0В\n", 8), 1, 3, "zero byte"},
        {"ab\xFF\n", 1, 3, "not UTF-8"},
        {"\xC0\xAF", 1, 1, "not UTF-8"},          // an overlong "/"
        {"x\xED\xA0\x80", 1, 2, "not UTF-8"},     // a surrogate
        {"\xD0", 1, 1, "not UTF-8"},              // cut inside a character
        {"# comment \xFF\n", 1, 11, "not UTF-8"}, // comments are text too
        {"Я\t✓\n", 1, 3, "U+2713 has no place in code page 1251"},
    };
    for (const Case& c : cases) {
        try {
            cli::ReadTextForm(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TextFormError& error) {
            EXPECT_EQ(error.Row(), c.line) << c.text;
            EXPECT_EQ(error.Column(), c.column) << c.text;
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    // Said explicitly, the characters that do not fit are replaced; a zero byte never is.
    EXPECT_EQ(cli::ReadTextForm("a\xFF\t✓\n", {.lossy = true}), (std::vector<TextRow>{{"a?", "?"}}));
    EXPECT_THROW(cli::ReadTextForm(std::string("a\0", 2), {.lossy = true}), TextFormError);
    // Every byte a dictionary can hold comes back, 0x98 (unassigned in code page 1251) too.
    std::string all;
    // Zero is left out because the text form refuses a zero byte.
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const std::vector<TextRow> rows = {{all}};
    EXPECT_EQ(cli::ReadTextForm(cli::WriteTextForm(rows, "c")), rows);
    // A leading UTF-8 byte order mark is skipped rather than read into the first field.
    EXPECT_EQ(cli::ReadTextForm("\xEF\xBB\xBFx\n"), (std::vector<TextRow>{{"x"}}));
}

TEST(LorvaneDictTool, RefusesWhatItCannotReadAndKeepsTheOutput) {
    TempDir dir;
    const std::string out = dir.File("x.daw");
    // Every refused import below must leave these seven bytes in the output file.
    testing::WriteBytes(out, std::string("\x01\x00\x00\x00\x02OK", 7));
    const std::string before = testing::ReadBytes(out);
    testing::WriteBytes(dir.File("good.tsv"), "A\n");
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::string input;
        std::string bytes;  // written to the input first unless empty
        std::string message;
    };
    // The last case gives the binary dictionary itself as input; its zero second byte stops it at
    // 1:2.
    const Case cases[] = {
        {dir.File("folder"), "", "folder"},
        {dir.File("missing.tsv"), "", "missing.tsv: "},
        {dir.File("empty.tsv"), "", "empty.tsv: the file is empty"},
        {dir.File("binary.tsv"), std::string("\x02\x00\x00\x00", 4), "binary.tsv:1:2: a zero byte"},
        {dir.File("latin1.tsv"), "ok\ncaf\xE9\n", "latin1.tsv:2:4: bytes that are not UTF-8"},
        {dir.File("escape.tsv"), "A\\q\n", "escape.tsv:1:2: unknown escape"},
        {dir.File("symbol.tsv"), "A\n\xE2\x9C\x93\n", "symbol.tsv:2:1: the character U+2713"},
        {out, "", "x.daw:1:2: a zero byte"},  // the dictionary itself given as text
    };
    // Written here because an empty bytes field means the loop writes nothing.
    testing::WriteBytes(dir.File("empty.tsv"), "");
    for (const Case& c : cases) {
        if (!c.bytes.empty()) {
            testing::WriteBytes(c.input, c.bytes);
        }
        const std::string err = dir.File("err");
        // std::system returns a POSIX wait status, so exit code 2 is compared as 2 << 8.
        EXPECT_EQ(Shell(Tool() + " import " + c.input + " " + out + " 2>" + err), 2 << 8)
            << c.input;
        const std::string message = testing::ReadBytes(err);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_NE(message.find("x.daw left as it was"), std::string::npos) << message;
        EXPECT_EQ(testing::ReadBytes(out), before) << c.input;
    }
    // With --lossy the file holding U+2713 is accepted, and then the good file replaces the
    // output.
    EXPECT_EQ(Shell(Tool() + " import --lossy " + dir.File("symbol.tsv") + " " + out), 0);
    EXPECT_EQ(Shell(Tool() + " import " + dir.File("good.tsv") + " " + out), 0);
    EXPECT_NE(testing::ReadBytes(out), before);

    // Text without a single record, whatever its line ends, empties nothing unless asked to.
    const std::string kept = testing::ReadBytes(out);
    for (const std::string text : {"# comment\n", "# one\r# two\r", "# one\r\n"}) {
        testing::WriteBytes(dir.File("comments.tsv"), text);
        const std::string err = dir.File("err");
        // Each comment-only text is refused with exit code 2.
        EXPECT_EQ(Shell(Tool() + " import " + dir.File("comments.tsv") + " " + out + " 2>" + err),
                  2 << 8);
        EXPECT_NE(testing::ReadBytes(err).find("comments.tsv: no record in the text"),
                  std::string::npos)
            << testing::ReadBytes(err);
        EXPECT_EQ(testing::ReadBytes(out), kept);
    }
    // With --allow-empty the same text is accepted and the output becomes four zero bytes.
    EXPECT_EQ(Shell(Tool() + " import --allow-empty " + dir.File("comments.tsv") + " " + out), 0);
    EXPECT_EQ(testing::ReadBytes(out), std::string(4, '\0'));

    // Export fails both for a missing file and for an extension no kind uses.
    EXPECT_NE(Shell(Tool() + " export " + dir.File("missing.dcd") + " >/dev/null 2>&1"), 0);
    EXPECT_NE(Shell(Tool() + " export " + dir.File("x.unknown") + " >/dev/null 2>&1"), 0);
}

}  // namespace
}  // namespace lorvane
