#include "check/source_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::RecordingPrompts;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

struct Records {
    std::vector<Lines> reported;  // records read with the result true
    Lines dropped;                // what the final call, the one that returned false, left
    std::vector<std::int64_t> positions;
};

Records ReadAll(SourceReader& reader) {
    Records out;
    SourceRecord record;
    std::int64_t position = -1;
    // A call per byte and one more is the most any file can need.
    for (std::int64_t calls = 0; calls <= reader.GetSize() + 1; ++calls) {
        const bool more = reader.ReadNextRecord(record, position);
        Lines lines(record.begin(), record.end());
        out.positions.push_back(position);
        if (!more) {
            out.dropped = std::move(lines);
            return out;
        }
        out.reported.push_back(std::move(lines));
    }
    ADD_FAILURE() << "the reader never reported the end of the file";
    return out;
}

class SourceReaderTest : public ::testing::Test {
protected:
    Records ReadText(std::string_view bytes, bool rla = false, bool dos = false) {
        const std::string path = dir_.File("source.txt");
        WriteBytes(path, bytes);
        reader_.SetSeparator(rla);
        reader_.SetDosEncoding(dos);
        EXPECT_EQ(reader_.Open(path, prompts_), SourceReader::OpenResult::kOpened);
        EXPECT_EQ(reader_.GetSize(), static_cast<std::int64_t>(bytes.size()));
        return ReadAll(reader_);
    }

    TempDir dir_;
    RecordingPrompts prompts_;
    SourceReader reader_;
};

std::string WithLineEnds(std::string_view lf_text, std::string_view line_end) {
    std::string out;
    for (char c : lf_text) {
        if (c == '\n') {
            out += line_end;
        } else {
            out += c;
        }
    }
    return out;
}

TEST_F(SourceReaderTest, EveryLineEndSplitsLines) {
    const std::string text = "-------\nA\nB\n\nC\n-------\nD\nE\nF\n";
    const std::vector<Lines> expected = {{"A", "B", "C"}, {"D", "E", "F"}};
    for (std::string_view line_end : {"\r\n", "\n", "\r"}) {
        const Records records = ReadText(WithLineEnds(text, line_end));
        EXPECT_EQ(records.reported, expected) << ::testing::PrintToString(line_end);
        EXPECT_TRUE(records.dropped.empty());
    }
    // Mixed in one file; "\n\r" is two line ends with an empty line between them.
    EXPECT_EQ(ReadText("A\r\nB\nC\rD\n\rE\r\n-------\r\nX\rY\nZ").reported,
              (std::vector<Lines>{{"A", "B", "C", "D", "E"}, {"X", "Y", "Z"}}));
}

TEST_F(SourceReaderTest, SplitsBlocksAtSeparatorLines) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Lines> reported;
        Lines dropped;
    };
    const Case cases[] = {
        {"leading separator", "-------\nA\nB\nC\n", {{"A", "B", "C"}}, {}},
        {"no leading separator", "A\nB\nC\n-------\nD\nE\nF", {{"A", "B", "C"}, {"D", "E", "F"}},
         {}},
        {"separator inside a line", "A\nB\nC\nsee ------- here\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}}, {}},
        {"longer run of hyphens", "A\nB\nC\n----------\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}}, {}},
        {"six hyphens are text", "A\n------\nC\n", {{"A", "------", "C"}}, {}},
        {"separators in a row", "-------\n-------\nA\nB\nC\n-------\n\n-------\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}}, {}},
        {"short last block dropped", "A\nB\nC\n-------\nD\nE\n", {{"A", "B", "C"}}, {"D", "E"}},
        {"short last block with separator dropped", "A\nB\nC\n-------\nD\nE\n-------\n",
         {{"A", "B", "C"}}, {"D", "E"}},
        {"short block inside the file kept", "A\nB\n-------\nC\nD\nE\n",
         {{"A", "B"}, {"C", "D", "E"}}, {}},
        {"trailing blank lines", "A\nB\nC\n-------\n\n\n", {{"A", "B", "C"}}, {}},
        {"last line without line end", "A\nB\nC", {{"A", "B", "C"}}, {}},
        {"only separators", "-------\n-------\n", {}, {}},
        {"blank lines inside a block", "\n\nA\n\n\nB\n  \nC\n", {{"A", "B", "  ", "C"}}, {}},
    };
    for (const auto& c : cases) {
        const Records records = ReadText(c.text);
        EXPECT_EQ(records.reported, c.reported) << c.name;
        EXPECT_EQ(records.dropped, c.dropped) << c.name;
    }
}

TEST_F(SourceReaderTest, RlaLayoutSeparatesAtTwoDollars) {
    const Records records = ReadText("$$\n$1 A\nB\n-------\nx$$y\nC\nD\nE\n", /*rla=*/true);
    EXPECT_EQ(records.reported, (std::vector<Lines>{{"$1 A", "B", "-------"}, {"C", "D", "E"}}));
}

TEST_F(SourceReaderTest, PositionsCountBytesUpToTheNextBlock) {
    const std::string text = "A\r\nB\r\nC\r\n-------\r\nDD\r\nE\r\nF";
    const Records records = ReadText(text);
    ASSERT_EQ(records.reported.size(), 2u);
    EXPECT_EQ(records.positions,
              (std::vector<std::int64_t>{static_cast<std::int64_t>(text.find("DD")),
                                         static_cast<std::int64_t>(text.size()),
                                         static_cast<std::int64_t>(text.size())}));
}

TEST_F(SourceReaderTest, DosFilesAreConvertedLineByLine) {
    const std::string windows = std::string("Вид документа\nпостановление\nЁлка\n-------\n"_cp);
    const std::string dos = Cp1251ToCp866(windows);
    ASSERT_NE(dos, windows);
    const Lines expected = {std::string("Вид документа"_cp), std::string("постановление"_cp),
                            std::string("Ёлка"_cp)};
    EXPECT_EQ(ReadText(dos, /*rla=*/false, /*dos=*/true).reported, std::vector<Lines>{expected});
    // The Windows code page is taken as it is.
    EXPECT_EQ(ReadText(windows, /*rla=*/false, /*dos=*/false).reported,
              std::vector<Lines>{expected});
}

TEST_F(SourceReaderTest, EmptyFileHasNoRecord) {
    const Records records = ReadText("");
    EXPECT_TRUE(records.reported.empty());
    EXPECT_TRUE(records.dropped.empty());
    EXPECT_EQ(records.positions, std::vector<std::int64_t>{0});
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(SourceReaderTest, FileThatCannotBeOpenedReadsAsEmpty) {
    ReadText("A\nB\nC\nD\n");
    ASSERT_TRUE(reader_.IsOpen());

    for (const std::string& path : {dir_.File("missing.txt"), dir_.Path().string()}) {
        EXPECT_EQ(reader_.Open(path, prompts_), SourceReader::OpenResult::kCannotOpen) << path;
        EXPECT_FALSE(reader_.IsOpen());
        EXPECT_EQ(reader_.GetSize(), 0);
        const Records records = ReadAll(reader_);
        EXPECT_TRUE(records.reported.empty());
        EXPECT_TRUE(records.dropped.empty());
    }
    // The driver asks its own question; the reader shows nothing.
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(SourceReaderTest, OpenReplacesThePreviousFile) {
    const std::string first = dir_.File("first.txt");
    const std::string second = dir_.File("second.txt");
    WriteBytes(first, "A\nB\nC\n-------\nD\nE\nF\n");
    WriteBytes(second, "X\nY\nZ\n");
    ASSERT_EQ(reader_.Open(first, prompts_), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    ASSERT_TRUE(reader_.ReadNextRecord(record, position));

    ASSERT_EQ(reader_.Open(second, prompts_), SourceReader::OpenResult::kOpened);
    EXPECT_EQ(reader_.GetPath(), second);
    EXPECT_EQ(reader_.GetPosition(), 0);
    EXPECT_EQ(ReadAll(reader_).reported, (std::vector<Lines>{{"X", "Y", "Z"}}));

    reader_.Close();
    EXPECT_FALSE(reader_.IsOpen());
    EXPECT_FALSE(reader_.ReadNextRecord(record, position));
    EXPECT_TRUE(record.empty());
}

TEST_F(SourceReaderTest, BinaryFilesAreReadToTheEnd) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(1 + random() % 5000, '\0');
        for (char& c : bytes) {
            // Mostly line ends, hyphens and zero bytes, to hit every branch.
            const unsigned pick = random() % 8;
            c = pick == 0   ? '\r'
                : pick == 1 ? '\n'
                : pick == 2 ? '-'
                : pick == 3 ? '\0'
                            : static_cast<char>(random());
        }
        const Records records = ReadText(bytes, /*rla=*/round % 2 == 1, /*dos=*/round % 3 == 0);
        std::size_t line_bytes = 0;
        for (const auto& record : records.reported) {
            for (const auto& line : record) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
                line_bytes += line.size();
            }
        }
        EXPECT_LE(line_bytes, bytes.size());
        EXPECT_EQ(records.positions.back(), static_cast<std::int64_t>(bytes.size()));
    }
}

}  // namespace
}  // namespace lorvane
