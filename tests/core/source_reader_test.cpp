/*
 * Tests SourceReader, which splits an export file into records of non-blank lines. Records are
 * separated by lines that hold "-------", or "$$" in the rla layout, and every line is converted
 * to code page 1251 from the encoding the file is read in. Most tests write bytes to a temporary
 * file, open it, and call ReadNextRecord until it returns false, keeping the lines and the byte
 * position of each call. WholeFileReference restates the expected splitting over the whole file
 * held in memory, and ExpectSameAsWholeFile runs the buffered reader beside it, call by call, with
 * many buffer sizes. Other tests cover the choice or refusal of an encoding, conversion problems
 * per record, buffer growth, a file that shrinks while read, and running out of memory.
 */
#include "check/source_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "base/file_io.h"
#include "support/sanitizers.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"
#include "text/source_encoding.h"

namespace lorvane {
namespace {

using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// positions has one entry per call, including the last call that returned false.
struct Records {
    std::vector<Lines> reported;  // records read with the result true
    Lines dropped;                // what the final call, the one that returned false, left
    std::vector<std::int64_t> positions;
};

// Calls ReadNextRecord until it returns false and keeps every call's lines and position.
Records ReadAll(SourceReader& reader) {
    Records out;
    SourceRecord record;
    std::int64_t position = -1;
    // A call per byte and one more is the most any file can need.
    for (std::int64_t calls = 0; calls <= reader.GetSize() + 1; ++calls) {
        // position starts at -1, so a call that leaves it unset shows in positions.
        const bool more = reader.ReadNextRecord(record, position);
        // The record is copied into plain strings, so it can be compared with the expected Lines.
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

// Every ReadText call rewrites the same file and reopens the same reader, so a test that reads
// several texts also covers reopening.
class SourceReaderTest : public ::testing::Test {
protected:
    Records ReadText(std::string_view bytes, bool rla = false, bool dos = false) {
        const std::string path = dir_.File("source.txt");
        WriteBytes(path, bytes);
        // true selects the "$$" separator of the rla layout, and false selects "-------".
        reader_.SetSeparator(rla);
        reader_.SetDosEncoding(dos);
        EXPECT_EQ(reader_.Open(path), SourceReader::OpenResult::kOpened);
        // The size must be the byte count of the file as written, before any conversion.
        EXPECT_EQ(reader_.GetSize(), static_cast<std::int64_t>(bytes.size()));
        return ReadAll(reader_);
    }

    TempDir dir_;
    SourceReader reader_;
};

// Writes the same text with any line end by replacing each LF.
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
    // Blank lines are left out of records, so the empty line between B and C disappears with every
    // line end.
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
    // Any line that contains seven hyphens in a row is a separator, wherever they sit in it. The
    // last block is returned with the false result when it has fewer than three lines, but a short
    // block inside the file is kept. Only empty lines are dropped: "  " stays.
    const Case cases[] = {
        {"leading separator", "-------\nA\nB\nC\n", {{"A", "B", "C"}}, {}},
        {"no leading separator",
         "A\nB\nC\n-------\nD\nE\nF",
         {{"A", "B", "C"}, {"D", "E", "F"}},
         {}},
        {"separator inside a line",
         "A\nB\nC\nsee ------- here\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}},
         {}},
        {"longer run of hyphens",
         "A\nB\nC\n----------\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}},
         {}},
        {"six hyphens are text", "A\n------\nC\n", {{"A", "------", "C"}}, {}},
        {"separators in a row",
         "-------\n-------\nA\nB\nC\n-------\n\n-------\nD\nE\nF\n",
         {{"A", "B", "C"}, {"D", "E", "F"}},
         {}},
        {"short last block dropped", "A\nB\nC\n-------\nD\nE\n", {{"A", "B", "C"}}, {"D", "E"}},
        {"short last block with separator dropped",
         "A\nB\nC\n-------\nD\nE\n-------\n",
         {{"A", "B", "C"}},
         {"D", "E"}},
        {"short block inside the file kept",
         "A\nB\n-------\nC\nD\nE\n",
         {{"A", "B"}, {"C", "D", "E"}},
         {}},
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
    // Here "-------" is ordinary text, and "x$$y" separates because it contains two dollars.
    const Records records = ReadText("$$\n$1 A\nB\n-------\nx$$y\nC\nD\nE\n", /*rla=*/true);
    EXPECT_EQ(records.reported, (std::vector<Lines>{{"$1 A", "B", "-------"}, {"C", "D", "E"}}));
}

TEST_F(SourceReaderTest, PositionsCountBytesUpToTheNextBlock) {
    const std::string text = "A\r\nB\r\nC\r\n-------\r\nDD\r\nE\r\nF";
    const Records records = ReadText(text);
    ASSERT_EQ(records.reported.size(), 2u);
    // After the first record, the position is the start of "DD", just past the separator that
    // ended the record. The second record ends at the last line, which has no line end, so that
    // call reports the size. The final call, which returns false, reports the size again.
    EXPECT_EQ(records.positions,
              (std::vector<std::int64_t>{static_cast<std::int64_t>(text.find("DD")),
                                         static_cast<std::int64_t>(text.size()),
                                         static_cast<std::int64_t>(text.size())}));
}

TEST_F(SourceReaderTest, DosFilesAreConvertedLineByLine) {
    const std::string windows = std::string("Вид документа\nпостановление\nЁлка\n-------\n"_cp);
    const std::string dos = Cp1251ToCp866(windows);
    // The two code pages must differ in these bytes; otherwise the test would pass without any
    // conversion.
    ASSERT_NE(dos, windows);
    const Lines expected = {std::string("Вид документа"_cp), std::string("постановление"_cp),
                            std::string("Ёлка"_cp)};
    // The DOS bytes must come out as the same 1251 lines as the Windows text.
    EXPECT_EQ(ReadText(dos, /*rla=*/false, /*dos=*/true).reported, std::vector<Lines>{expected});
    // The Windows code page is taken as it is.
    EXPECT_EQ(ReadText(windows, /*rla=*/false, /*dos=*/false).reported,
              std::vector<Lines>{expected});
}

TEST_F(SourceReaderTest, EmptyFileHasNoRecord) {
    const Records records = ReadText("");
    EXPECT_TRUE(records.reported.empty());
    EXPECT_TRUE(records.dropped.empty());
    // One call is made, and it returns false at position 0.
    EXPECT_EQ(records.positions, std::vector<std::int64_t>{0});
    EXPECT_FALSE(reader_.TakeFailure());
}

TEST_F(SourceReaderTest, FileThatCannotBeOpenedReadsAsEmpty) {
    // A file is opened first, so the failed opens below must also close it.
    ReadText("A\nB\nC\nD\n");
    ASSERT_TRUE(reader_.IsOpen());

    // Both a missing file and a directory fail to open.
    for (const std::string& path : {dir_.File("missing.txt"), dir_.Path().string()}) {
        EXPECT_EQ(reader_.Open(path), SourceReader::OpenResult::kCannotOpen) << path;
        EXPECT_FALSE(reader_.IsOpen());
        // A failed open leaves a reader of size 0 that gives no record.
        EXPECT_EQ(reader_.GetSize(), 0);
        const Records records = ReadAll(reader_);
        EXPECT_TRUE(records.reported.empty());
        EXPECT_TRUE(records.dropped.empty());
    }
    // The driver asks its own question; the reader leaves no failure of its own.
    EXPECT_FALSE(reader_.TakeFailure());
}

TEST_F(SourceReaderTest, OpenReplacesThePreviousFile) {
    const std::string first = dir_.File("first.txt");
    const std::string second = dir_.File("second.txt");
    WriteBytes(first, "A\nB\nC\n-------\nD\nE\nF\n");
    WriteBytes(second, "X\nY\nZ\n");
    ASSERT_EQ(reader_.Open(first), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    // record now holds the first record of the first file.
    ASSERT_TRUE(reader_.ReadNextRecord(record, position));

    ASSERT_EQ(reader_.Open(second), SourceReader::OpenResult::kOpened);
    EXPECT_EQ(reader_.GetPath(), second);
    // Opening again starts from the beginning of the new file.
    EXPECT_EQ(reader_.GetPosition(), 0);
    EXPECT_EQ(ReadAll(reader_).reported, (std::vector<Lines>{{"X", "Y", "Z"}}));

    reader_.Close();
    EXPECT_FALSE(reader_.IsOpen());
    // A closed reader gives no record and empties the one it is handed, which held the first
    // file's record.
    EXPECT_FALSE(reader_.ReadNextRecord(record, position));
    EXPECT_TRUE(record.empty());
}

TEST_F(SourceReaderTest, BinaryFilesAreReadToTheEnd) {
    // The seed is fixed, so every run makes the same files.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        // Each file is 1 to 5000 bytes long. The rla layout alternates between rounds, and every
        // third round reads as DOS.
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
                // Whatever the bytes, a reported line is never empty and never holds CR or LF.
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
                line_bytes += line.size();
            }
        }
        // Each byte is read as one code-page character, so the lines cannot hold more bytes than
        // the file.
        EXPECT_LE(line_bytes, bytes.size());
        // The last position is the end of the file, so every byte was read.
        EXPECT_EQ(records.positions.back(), static_cast<std::int64_t>(bytes.size()));
    }
}

// The reader as it was when it held the whole file in memory: however small its buffer, the
// reader must hand out the same records, results, positions and line numbers.
class WholeFileReference {
public:
    // The encoding is judged from the first kEncodingSampleSize bytes, which count as complete
    // only when they are the whole file.
    WholeFileReference(std::string bytes, bool rla, SourceEncoding encoding)
        : bytes_(std::move(bytes)), separator_(rla ? "$$" : "-------"), encoding_(encoding) {
        const std::string sample = bytes_.substr(0, SourceReader::kEncodingSampleSize);
        const EncodingEvidence evidence = ExamineEncoding(sample, sample.size() == bytes_.size());
        // Reading as UTF-8 fits unless the sample looks like a code page. Reading as a code page
        // fits unless the sample looks like UTF-8.
        fits_ = encoding == SourceEncoding::kUtf8 ? !evidence.LooksLikeCodePage()
                                                  : !evidence.LooksLikeUtf8();
        // A byte order mark is skipped only when reading as UTF-8; in that case it is not part of
        // the first line.
        if (encoding == SourceEncoding::kUtf8 && bytes_.starts_with(kUtf8ByteOrderMark)) {
            position_ = kUtf8ByteOrderMark.size();
        }
    }

    // Whether the file's first bytes are in the encoding it is read in.
    bool Fits() const { return fits_; }

    // Gathers non-empty lines until a separator or the last line. A separator before any line, or
    // right after another separator, is passed over, because done stays false while the record is
    // empty. The result is true while bytes remain, or when the record at the end has at least
    // three lines. For example, "A\nB\nC" returns A, B, C with true, and then an empty record with
    // false.
    bool ReadNextRecord(Lines& record, std::int64_t& position) {
        record.clear();
        bool done = false;
        while (position_ < bytes_.size() && !done) {
            const std::string line = ReadLine();
            const bool separator = line.find(separator_) != std::string::npos;
            // Also true after a last line that ends with a line end, since nothing follows it.
            const bool last_line = position_ >= bytes_.size();
            if (!separator && !last_line) {
                if (!line.empty()) {
                    if (record.empty()) {
                        // first_line_ holds the number of the first line in the record.
                        first_line_ = line_;
                    }
                    record.push_back(line);
                }
                continue;
            }
            // done is computed before a last line is added, so a last line that arrives alone does
            // not end a record by itself.
            done = !record.empty();
            if (!separator && !line.empty()) {
                if (record.empty()) {
                    first_line_ = line_;
                }
                record.push_back(line);
            }
        }
        position = static_cast<std::int64_t>(position_);
        return position_ < bytes_.size() || record.size() >= 3;
    }
    std::int64_t FirstLine() const { return first_line_; }

private:
    // Reads up to the next CR or LF and consumes one line end, where CRLF counts as one. Every
    // line is counted, empty or separator alike, so line numbers are physical lines starting at 1.
    std::string ReadLine() {
        // find_first_of returns npos when no line end is left, and min turns that into the end of
        // the text.
        const std::size_t end = std::min(bytes_.find_first_of("\r\n", position_), bytes_.size());
        std::string line = bytes_.substr(position_, end - position_);
        position_ = end;
        if (end < bytes_.size()) {
            ++position_;
            if (bytes_[end] == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') {
                ++position_;
            }
        }
        ++line_;
        // The conversion problem is dropped: only the text is compared here.
        if (encoding_ == SourceEncoding::kUtf8) {
            Utf8Problem problem;
            line.resize(Utf8ToCp1251InPlace(line, problem));
            return line;
        }
        return encoding_ == SourceEncoding::kDos ? Cp866ToCp1251(line) : line;
    }

    std::string bytes_;
    std::string separator_;
    SourceEncoding encoding_;
    bool fits_ = true;
    std::size_t position_ = 0;
    std::int64_t line_ = 0;
    std::int64_t first_line_ = 0;
};

// Reads the file with a buffer of `buffer_size` bytes next to the reference and reports the
// first call at which they differ; every call's lines are compared before the next call.
void ExpectSameAsWholeFile(const std::string& path, const std::string& bytes, bool rla,
                           SourceEncoding encoding, std::size_t buffer_size,
                           const std::string& label) {
    // The trace names the case, buffer size, layout and encoding of any failure.
    SCOPED_TRACE(label + ", buffer " + std::to_string(buffer_size) + (rla ? ", rla" : "") + ", " +
                 std::string(SourceEncodingName(encoding)));

    // The reader is built with this buffer size.
    SourceReader reader(buffer_size);
    reader.SetSeparator(rla);
    reader.SetEncoding(encoding);
    WholeFileReference reference(bytes, rla, encoding);
    // When the reference does not fit the encoding, opening must refuse the file and leave the
    // reader closed.
    if (!reference.Fits()) {
        ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kWrongEncoding);
        EXPECT_FALSE(reader.IsOpen());
        return;
    }
    ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    Lines expected;
    // Every call after the end of the file keeps saying so.
    int calls_after_end = 0;
    // The loop goes on until the second false result, so the call after the end is checked as
    // well.
    for (std::size_t call = 0; calls_after_end < 2; ++call) {
        // At most size + 2 calls are allowed, since each true result consumes at least one byte.
        ASSERT_LE(call, bytes.size() + 2) << "the reader never reported the end of the file";
        std::int64_t position = -1;
        std::int64_t expected_position = -1;
        const bool more = reader.ReadNextRecord(record, position);
        const bool expected_more = reference.ReadNextRecord(expected, expected_position);
        // Asserting at each call stops at the first difference, so later calls do not repeat it.
        ASSERT_EQ(more, expected_more) << "call " << call;
        ASSERT_EQ(Lines(record.begin(), record.end()), expected) << "call " << call;
        ASSERT_EQ(position, expected_position) << "call " << call;
        ASSERT_EQ(reader.GetPosition(), expected_position) << "call " << call;
        ASSERT_EQ(reader.RecordFirstLine(), reference.FirstLine()) << "call " << call;
        // The size must not change while an unchanging file is read.
        ASSERT_EQ(reader.GetSize(), static_cast<std::int64_t>(bytes.size()));
        calls_after_end += more ? 0 : 1;
    }
    EXPECT_FALSE(reader.TakeFailure());
}

// Buffers from 1 to 64 bytes, shorter than many lines, so that lines, line ends and separators
// fall across buffer boundaries.
constexpr std::size_t kSmallBuffers[] = {1, 2, 3, 4, 5, 7, 8, 11, 16, 31, 64};

TEST(SourceReaderBufferTest, TrickyFilesReadAsWhole) {
    static constexpr char kWithNuls[] = "A\0B\nC\0\n\0\r\0\n-------\0\n\0\0\0";
    const std::string long_line(300, 'W');
    // Every case is checked in both layouts, in all three encodings, with each small buffer and
    // with the default buffer.
    const std::string cases[] = {
        "",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "\r\r\n\n",
        "A\nB\nC\r",
        "A\r\nB\r\nC\r\n",
        "A\nB\nC",
        "-------",
        "-------\r\n",
        "$$",
        "A\nB\nC\n-------",
        "A\r\nB\r\n-------\r\nC",
        "A\nB\n\n\nC\n\n\n",
        "x-------y\n1\n2\n3\n------\n4\n",
        "-------\r\n-------\r\n\r\n-------\r\nA\r\nB\r\nC\r\n-------\r\nD\r\nE\r\n",
        "$$\r\n$1 A\r\nB\r\nC$$D\r\nE\r\nF\r\nG\r\n$$",
        std::string(kWithNuls, sizeof kWithNuls - 1),
        "\x8f\xae\xe1\xe2\xa0\xad\xae\xa2\xab\xa5\xad\xa8\xa5\r\n\xf0\xab\xaa\xa0\r\n\xff\x80\r\n",
        "\xEF\xBB\xBF\xD0\x9F\r\n\xD1\x8F\xE4\xB8\xAD\r\n-------\r\n\xF0\x9F\x98\x80\xD0",
        "\xEF\xBB\xBF",
        "\xEF\xBB",
        "-------\n" + long_line + "\n" + long_line + "\r" + long_line + "\r\n" + long_line,
        "A\nB\nC\n-------\n" + long_line + "-------" + long_line + "\nD\nE\n",
    };
    TempDir dir;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = dir.File("case" + std::to_string(i) + ".txt");
        WriteBytes(path, cases[i]);
        for (const bool rla : {false, true}) {
            for (const SourceEncoding encoding :
                 {SourceEncoding::kWindows, SourceEncoding::kDos, SourceEncoding::kUtf8}) {
                for (const std::size_t size : kSmallBuffers) {
                    ExpectSameAsWholeFile(path, cases[i], rla, encoding, size,
                                          "case " + std::to_string(i));
                }
                ExpectSameAsWholeFile(path, cases[i], rla, encoding,
                                      SourceReader::kDefaultBufferSize,
                                      "case " + std::to_string(i));
            }
        }
    }
}

TEST(SourceReaderBufferTest, RandomFilesReadAsWhole) {
    // Pieces that make line ends, separators and blocks fall on every buffer boundary.
    const std::string pieces[] = {"A", "BCD", " ", "-------", "---", "$$", "$", "\r", "\n", "\r\n",
                                  std::string(1, '\0'), "\x8f\xf0", "-------\r\n",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                  // UTF-8: Cyrillic, a character 1251 lacks, a cut sequence.
                                  "\xD0\x9F\xD1\x8F", "\xE4\xB8\xAD", "\xE2\x84"};
    // The seed is fixed, so failures repeat.
    std::mt19937 random(11);
    TempDir dir;
    const std::string path = dir.File("random.txt");
    for (int round = 0; round < 150; ++round) {
        std::string bytes;
        // Up to 79 pieces per file.
        const int count = static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i) {
            bytes += pieces[random() % std::size(pieces)];
        }
        WriteBytes(path, bytes);
        const bool rla = round % 2 == 1;
        // This cycles through the enumerators valued 0, 1 and 2.
        const auto encoding = static_cast<SourceEncoding>(round % 3);
        for (const std::size_t size : kSmallBuffers) {
            ExpectSameAsWholeFile(path, bytes, rla, encoding, size,
                                  "round " + std::to_string(round));
            // The first fatal difference ends the test, instead of repeating it for every later
            // round and buffer.
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(SourceReaderBufferTest, LargeRecordGrowsTheBufferUntilTheNextRecord) {
    std::string title;
    // The title is about 3 KB: 10 words of 6 bytes, 90 of 7 and 300 of 8, 3090 in all. That is far
    // beyond the 64-byte buffer.
    for (int i = 0; i < 400; ++i) {
        title += " WORD" + std::to_string(i);
    }
    const std::string bytes = "A\nB\nC\n-------\nX\n" + title + "\nY\n-------\nD\nE\nF\n";
    TempDir dir;
    const std::string path = dir.File("large.txt");
    WriteBytes(path, bytes);

    SourceReader reader(64);
    reader.SetDosEncoding(false);
    ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    ASSERT_TRUE(reader.ReadNextRecord(record, position));
    ASSERT_TRUE(reader.ReadNextRecord(record, position));
    EXPECT_EQ(Lines(record.begin(), record.end()), (Lines{"X", title, "Y"}));
    // The buffer had to grow to hold the whole long line.
    EXPECT_GE(reader.BufferCapacity(), title.size());
    // The next record needs no more than the size asked for.
    ASSERT_TRUE(reader.ReadNextRecord(record, position));
    EXPECT_EQ(Lines(record.begin(), record.end()), (Lines{"D", "E", "F"}));
    // Once the large record is passed, the buffer is back at the size asked for.
    EXPECT_EQ(reader.BufferCapacity(), 64u);
}

TEST(SourceReaderBufferTest, FileThatShrinksWhileReadEndsWhereItEnds) {
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        // 100 blocks of about 20 bytes each, far more than the 200 bytes left after the file is
        // cut.
        bytes += "-------\r\nA" + std::to_string(i) + "\r\nB\r\nC\r\n";
    }
    TempDir dir;
    const std::string path = dir.File("shrinking.txt");
    WriteBytes(path, bytes);

    SourceReader reader(32);
    reader.SetDosEncoding(false);
    ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    ASSERT_TRUE(reader.ReadNextRecord(record, position));
    // The file is cut after the reader has already taken its size and its first record.
    std::filesystem::resize_file(path, 200);
    int calls = 0;
    while (reader.ReadNextRecord(record, position)) {
        // The loop is bounded, so a reader that keeps reading past the cut fails the test instead
        // of hanging.
        ASSERT_LT(++calls, 100) << "the reader went on past the end of the file";
    }
    EXPECT_EQ(reader.GetPosition(), reader.GetSize());
    // The size reported follows the file as it is now, not as it was when opened.
    EXPECT_EQ(reader.GetSize(), 200);
    EXPECT_FALSE(reader.TakeFailure());
}

TEST(SourceReaderBufferTest, RecordTooLargeForMemoryIsReportedAndEndsTheFile) {
    // Sanitizers reserve large address ranges, so a limit on the address space cannot be set.
    if (testing::kAddressSpaceLimitsUnusable) {
        GTEST_SKIP() << "address space limits do not apply under a sanitizer";
    }
    TempDir dir;
    const std::string path = dir.File("huge.txt");
    // A record, then one line of 256 MB (a sparse file: its zero bytes cost no disk).
    WriteBytes(path, "A\nB\nC\n-------\n");
    // The file is extended with zero bytes to 256 MiB, which makes a single line with no line end
    // after the separator.
    std::filesystem::resize_file(path, std::uintmax_t{256} << 20);
    // This runs in the child process of EXPECT_EXIT. Each distinct exit code names the step that
    // went wrong, and 0 means everything held.
    const auto read_with_little_memory = [&] {
        std::ifstream status("/proc/self/status");
        std::string key;
        long kilobytes = 0;
        // VmSize is the current size of the address space, in kilobytes.
        while (status >> key && key != "VmSize:") {
            // Skips the rest of the line; each line is assumed to be shorter than 4096 bytes.
            status.ignore(1 << 12, '\n');
        }
        status >> kilobytes;
        // The limit is the current size plus 48 MiB (48 << 10 kB), times 1024 to get bytes. That
        // is far less than the 256 MiB line needs.
        const rlim_t limit = static_cast<rlim_t>(kilobytes + (48 << 10)) * 1024;
        const rlimit bound{limit, limit};
        if (setrlimit(RLIMIT_AS, &bound) != 0) {
            // _Exit leaves the child at once, without running destructors or exit handlers.
            std::_Exit(3);
        }

        SourceReader reader;
        reader.SetDosEncoding(false);
        if (reader.Open(path) != SourceReader::OpenResult::kOpened) {
            std::_Exit(4);
        }
        SourceRecord record;
        std::int64_t position = 0;
        // The first record is read within the limit.
        const bool first = reader.ReadNextRecord(record, position);
        if (!first || record.size() != 3) {
            std::_Exit(5);
        }
        const bool more = reader.ReadNextRecord(record, position);
        const FileResult failure = reader.TakeFailure();
        // Running out of memory on the long line must be reported as a read failure, naming the
        // path and ENOMEM.
        const bool reported =
            failure && failure->Text() == WithFileFailure("Ошибка чтения файла!"_cp, path, ENOMEM);
        // The failure ends the file. The record comes back empty, the position is the size, and a
        // further call also returns false.
        const bool ended = !more && record.empty() && position == reader.GetSize() &&
                           !reader.ReadNextRecord(record, position);
        std::_Exit(reported && ended ? 0 : 6);
    };
    EXPECT_EXIT(read_with_little_memory(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lorvane

namespace lorvane {
namespace {

// The encoding a file is read in: the one chosen, UTF-8 when detection is on and the file looks
// like it, and no file at all when its bytes are in another encoding than the one it would be
// read in.
TEST(SourceReaderEncodingTest, ChoosesOrRefusesTheEncoding) {
    const std::string text =
        std::string("-------\r\nНомер в базе\r\n 12\r\nВид документа\r\n указ\r\n"_cp);
    const std::string utf8 = Cp1251ToUtf8(text);
    const std::string dos = Cp1251ToCp866(text);
    // The same export in 1251, 866, UTF-8, and UTF-8 with a mark.
    const std::string bom = std::string(kUtf8ByteOrderMark) + utf8;
    using Result = SourceReader::OpenResult;
    struct Case {
        std::string name;
        std::string bytes;
        SourceEncoding chosen;
        bool detect;
        Result result;
        SourceEncoding read_as;  // or, for kWrongEncoding, what the bytes look like
    };
    // With detection on, a file that looks like UTF-8 is read as UTF-8 whatever the choice, and a
    // code-page file is read in the code page chosen. Detection never turns a UTF-8 choice into a
    // code page, so 866 bytes chosen as UTF-8 are refused even with detection on.
    const Case cases[] = {
        {"utf8 as utf8", utf8, SourceEncoding::kUtf8, false, Result::kOpened,
         SourceEncoding::kUtf8},
        {"mark as utf8", bom, SourceEncoding::kUtf8, false, Result::kOpened, SourceEncoding::kUtf8},
        {"utf8 detected", utf8, SourceEncoding::kDos, true, Result::kOpened, SourceEncoding::kUtf8},
        {"mark detected", bom, SourceEncoding::kWindows, true, Result::kOpened,
         SourceEncoding::kUtf8},
        {"866 not detected", dos, SourceEncoding::kDos, true, Result::kOpened,
         SourceEncoding::kDos},
        {"1251 not detected", text, SourceEncoding::kWindows, true, Result::kOpened,
         SourceEncoding::kWindows},
        {"utf8 as 866", utf8, SourceEncoding::kDos, false, Result::kWrongEncoding,
         SourceEncoding::kUtf8},
        {"mark as 1251", bom, SourceEncoding::kWindows, false, Result::kWrongEncoding,
         SourceEncoding::kUtf8},
        {"1251 as utf8", text, SourceEncoding::kUtf8, false, Result::kWrongEncoding,
         SourceEncoding::kWindows},
        {"866 as utf8", dos, SourceEncoding::kUtf8, true, Result::kWrongEncoding,
         SourceEncoding::kDos},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("export.txt");
        WriteBytes(path, c.bytes);

        SourceReader reader;
        reader.SetEncoding(c.chosen);
        reader.SetDetectUtf8(c.detect);
        ASSERT_EQ(reader.Open(path), c.result);
        // A refused encoding is a result of Open, not a failure stored in the reader.
        EXPECT_FALSE(reader.TakeFailure());
        if (c.result != Result::kOpened) {
            EXPECT_FALSE(reader.IsOpen());
            // LooksLike tells what the refused bytes appear to be.
            EXPECT_EQ(reader.LooksLike(), c.read_as);
            continue;
        }
        EXPECT_EQ(reader.FileEncoding(), c.read_as);
        SourceRecord record;
        std::int64_t position = 0;
        // Only the first record is read; it is the whole export.
        reader.ReadNextRecord(record, position);
        // The mark is no part of the first line; every encoding reads the same text.
        EXPECT_EQ(Lines(record.begin(), record.end()),
                  (Lines{std::string("Номер в базе"_cp), " 12", std::string("Вид документа"_cp),
                         std::string(" указ"_cp)}));
    }
}

// The first line of a record that code page 1251 cannot hold whole is named with the record,
// and only in the record it belongs to.
TEST(SourceReaderEncodingTest, NamesTheFirstUnconvertedLineOfEachRecord) {
    // Mostly valid UTF-8, so that the file is taken for UTF-8.
    const std::string bytes =
        "АБВГ\r\nB 中\r\nC \xFF\r\n-------\r\nD\r\nE\r\nF\r\n-------\r\n"
        "Ж\r\n\xE2\x82\r\nH\r\n";
    TempDir dir;
    const std::string path = dir.File("export.txt");
    WriteBytes(path, bytes);

    // A 4-byte buffer, so each multi-byte UTF-8 sequence is split across reads.
    SourceReader reader(4);
    reader.SetEncoding(SourceEncoding::kUtf8);
    ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    struct Expected {
        Lines lines;
        Utf8Problem::Kind kind;
        char32_t value;
        std::int64_t line;
    };
    const Expected records[] = {
        {{std::string("АБВГ"_cp), "B ?", "C ?"}, Utf8Problem::Kind::kUnmappable, 0x4E2D, 2},
        {{"D", "E", "F"}, Utf8Problem::Kind::kNone, 0, 0},
        {{std::string("Ж"_cp), "?", "H"}, Utf8Problem::Kind::kMalformed, 0xE2, 10},
    };
    for (const Expected& expected : records) {
        reader.ReadNextRecord(record, position);
        EXPECT_EQ(Lines(record.begin(), record.end()), expected.lines);
        // The problem is taken after each read and must belong to that record alone, so none
        // carries over to the clean second record.
        EXPECT_EQ(reader.GetRecordProblem().problem.kind, expected.kind);
        EXPECT_EQ(reader.GetRecordProblem().problem.value, expected.value);
        EXPECT_EQ(reader.GetRecordProblem().line, expected.line);
    }
}

}  // namespace
}  // namespace lorvane
