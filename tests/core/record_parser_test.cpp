/*
 * Exercises the source-record parser at each layer. It checks how header lines are matched against
 * configured attribute names, and how value lines are told from headers in the plain and "$"-coded
 * layouts. It checks how one record's lines fill an AttributeSet, and how whole files in either
 * code page are read record by record. Test records are Block line vectors, and their SourceRecord
 * only points into those lines, so a Block must outlive its Record. SetSourceFormat switches a
 * SourceFormat and a reader's separator together. ParseRecord returns false when any of the six
 * headers is missing, but it keeps whatever it did find.
 */
#include "check/record_parser.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using Texts = std::vector<std::string>;

// Copies a 1251 literal into a std::string so that it can be concatenated with other strings and
// stored in tables.
std::string Cp(std::string_view text) { return std::string(text); }

// Header lines of the default names, plain layout.
const std::string kNumberInBase = Cp("Номер в базе"_cp);
const std::string kKind = Cp("Вид документа"_cp);
const std::string kBody = Cp("Принявший орган"_cp);
const std::string kDate = Cp("Дата принятия"_cp);
const std::string kNumber = Cp("Номер"_cp);
const std::string kTitle = Cp("Название документа"_cp);

// Owns the lines a test record points to.
struct Block {
    Texts lines;
    // The record is a pair of iterators into lines, so changing lines after this call invalidates
    // it.
    SourceRecord Record() const { return SourceRecord(lines.begin(), lines.end()); }
};

// A complete plain-layout record; `extra` lines follow the title.
Block PlainBlock(Texts extra = {}) {
    // Headers sit at even indices and values at odd ones. Tests rely on index 1 holding the
    // number-in-base value and index 7 the date value.
    Block block{{kNumberInBase, " 12345", kKind, Cp(" постановление"_cp), kBody,
                 Cp(" ПРАВИТЕЛЬСТВО  РФ "_cp), kDate, " 14.02.2002", kNumber, " 98", kTitle,
                 Cp(" О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА"_cp), Cp(" (ВМЕСТЕ С ПОЛОЖЕНИЕМ О РЕЕСТРЕ)"_cp)}};
    // The extra lines land after the two title lines, inside the title section.
    block.lines.insert(block.lines.end(), extra.begin(), extra.end());
    return block;
}

Texts Formatted(const std::vector<OleDate>& dates) {
    Texts out;
    for (const auto& date : dates) {
        out.push_back(date.Format());
    }
    return out;
}

// Matching is exact and case-sensitive, with no trimming. A leading "$" up to the first space is a
// code, and it is dropped along with the whitespace after that space. Without a space, the line is
// compared whole.
TEST(MatchAttributeName, HeaderLines) {
    const AttributeNames names;
    struct Case {
        std::string line;
        AttributeIndex expected;
    };
    const Case cases[] = {
        {kNumberInBase, kAttrNumberInBase},
        {kKind, kAttrKind},
        {kBody, kAttrBody},
        {kDate, kAttrDate},
        {kNumber, kAttrNumber},
        {kTitle, kAttrTitle},
        {kNumberInBase + " ", kAttrNone},
        {" " + kNumberInBase, kAttrNone},
        {Cp("номер"_cp), kAttrNone},
        {"$1 " + kNumberInBase, kAttrNumberInBase},
        {"$12 " + kNumberInBase, kAttrNumberInBase},
        {"$12 \t" + kNumberInBase, kAttrNumberInBase},
        {"$12\t " + kNumberInBase, kAttrNumberInBase},  // the code ends at the first space
        {"$12  " + kKind, kAttrKind},
        {"$ " + kNumber, kAttrNumber},
        {"$" + kNumberInBase, kAttrNone},  // no space: compared as it stands
        {"$12\t" + kNumberInBase, kAttrNone},
        {"$12 ", kAttrNone},
        {"", kAttrNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchAttributeName(c.line, names), c.expected) << c.line;
    }
}

TEST(MatchAttributeName, UsesTheConfiguredNames) {
    AttributeNames names;
    // The configured names are compared byte for byte, so a trailing space becomes part of the
    // name that must match.
    names[kAttrNumber] = kNumber + " ";
    EXPECT_EQ(MatchAttributeName(kNumber, names), kAttrNone);
    EXPECT_EQ(MatchAttributeName(kNumber + " ", names), kAttrNumber);
    // Two equal names: the lower index wins.
    names[kAttrTitle] = kKind;
    EXPECT_EQ(MatchAttributeName(kKind, names), kAttrKind);
}

// In the plain layout a value line must start with a space. The "$" layout also accepts unindented
// lines, but neither layout accepts an empty line or a "$1 A" header.
TEST(SourceFormat, TellsValueLinesFromHeaders) {
    const SourceFormat plain;
    EXPECT_EQ(plain, SourceFormat::ForLayout(false));
    EXPECT_TRUE(plain.IsValueLine(" 12"));
    EXPECT_FALSE(plain.IsValueLine("12"));
    EXPECT_FALSE(plain.IsValueLine("$1 A"));
    EXPECT_FALSE(plain.IsValueLine(""));

    // The default separator belongs to the plain layout, and SetSourceFormat replaces it together
    // with the format.
    SourceReader reader;
    EXPECT_EQ(reader.GetSeparator(), "-------");
    SourceFormat rla;
    SetSourceFormat(true, rla, reader);
    EXPECT_EQ(reader.GetSeparator(), "$$");
    EXPECT_TRUE(rla.IsValueLine("12"));
    EXPECT_TRUE(rla.IsValueLine(" 12"));
    EXPECT_FALSE(rla.IsValueLine("$1 A"));
    EXPECT_FALSE(rla.IsValueLine(""));
    SetSourceFormat(false, rla, reader);
    EXPECT_EQ(rla, plain);
    EXPECT_EQ(reader.GetSeparator(), "-------");
}

// Kinds and bodies are upper-cased, trimmed and have inner space runs collapsed, so "
// ПРАВИТЕЛЬСТВО  РФ " becomes "ПРАВИТЕЛЬСТВО РФ". Numbers are trimmed.
TEST(ParseRecord, CompletePlainRecord) {
    const Block block = PlainBlock();
    AttributeSet set;
    ASSERT_TRUE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set));
    EXPECT_EQ(set.GetNumberInBase(), 12345);
    EXPECT_EQ(set.GetKinds(), Texts{Cp("ПОСТАНОВЛЕНИЕ"_cp)});
    EXPECT_EQ(set.GetBodies(), Texts{Cp("ПРАВИТЕЛЬСТВО РФ"_cp)});
    EXPECT_EQ(Formatted(set.GetDates()), Texts{"14.02.2002"});
    EXPECT_EQ(set.GetNumbers(), Texts{"98"});
    // Title lines stay as read, leading spaces included.
    EXPECT_EQ(set.GetTitleLines(), (Texts{Cp(" О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА"_cp),
                                          Cp(" (ВМЕСТЕ С ПОЛОЖЕНИЕМ О РЕЕСТРЕ)"_cp)}));
}

// Lines before the first header are skipped. An unknown line ends a section, so " D" is lost.
// Repeated kind sections add to the kinds, while a later title section replaces the earlier title.
// Once all six attributes are known, parsing stops.
TEST(ParseRecord, SeveralValuesAndRepeatedSections) {
    const Block block{{"junk before", " value outside a section", kKind, " A", " B", kNumber,
                       " 1", " 7", kTitle, " first title", kKind, " C", Cp("Прочее"_cp), " D",
                       kTitle, " second", " title", kBody, " X", kDate, " 01.02.2003",
                       " 14.02.2002", kNumberInBase, " 5",
                       // Everything is known by now: this section is not looked at.
                       kKind, " E"}};
    AttributeSet set;
    ASSERT_TRUE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set));
    EXPECT_EQ(set.GetKinds(), (Texts{"A", "B", "C"}));
    EXPECT_EQ(set.GetNumbers(), (Texts{"1", "7"}));
    EXPECT_EQ(set.GetBodies(), Texts{"X"});
    EXPECT_EQ(Formatted(set.GetDates()), (Texts{"01.02.2003", "14.02.2002"}));
    EXPECT_EQ(set.GetTitleLines(), (Texts{" second", " title"}));
}

// In this layout values carry no leading space. A title continuation keeps the space it was
// written with.
TEST(ParseRecord, RlaRecord) {
    const Block block{{"$1 " + kNumberInBase, "777", "$2 " + kKind, Cp("ПРИКАЗ"_cp),
                       "$3\t " + kBody, Cp("МИНФИН РФ"_cp), "$4 " + kDate, "01.12.1999",
                       "$5 " + kNumber, "12", "$6 " + kTitle, Cp("ОБ УЧЕТЕ"_cp),
                       Cp(" И ОТЧЕТНОСТИ"_cp)}};
    AttributeSet set;
    ASSERT_TRUE(ParseRecord(block.Record(), SourceFormat::ForLayout(true), AttributeNames{}, set));
    EXPECT_EQ(set.GetNumberInBase(), 777);
    EXPECT_EQ(set.GetKinds(), Texts{Cp("ПРИКАЗ"_cp)});
    EXPECT_EQ(set.GetBodies(), Texts{Cp("МИНФИН РФ"_cp)});
    EXPECT_EQ(Formatted(set.GetDates()), Texts{"01.12.1999"});
    EXPECT_EQ(set.GetNumbers(), Texts{"12"});
    EXPECT_EQ(set.GetTitleLines(), (Texts{Cp("ОБ УЧЕТЕ"_cp), Cp(" И ОТЧЕТНОСТИ"_cp)}));
}

// The value is read after leading whitespace, with an optional sign, up to the first non-digit. It
// is 0 when no digits follow, and it saturates at the int32 bounds, so " 2147483648" gives the
// maximum.
TEST(ParseRecord, NumberInBaseIsTheNextLineReadAsAnInteger) {
    struct Case {
        std::string value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {" 12345", 12345},
        {" \t-5", -5},
        {"+7x", 7},
        {" 12 34", 12},
        {" abc", 0},
        {" -", 0},
        {" 2147483647", std::numeric_limits<std::int32_t>::max()},
        {" 2147483648", std::numeric_limits<std::int32_t>::max()},
        {" 99999999999999999999999", std::numeric_limits<std::int32_t>::max()},
        {" -2147483648", std::numeric_limits<std::int32_t>::min()},
        {" -2147483649", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        Block block = PlainBlock();
        block.lines[1] = c.value;
        AttributeSet set;
        EXPECT_TRUE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set)) << c.value;
        EXPECT_EQ(set.GetNumberInBase(), c.expected) << c.value;
    }
}

TEST(ParseRecord, NumberInBaseHeaderTakesTheNextLineEvenAHeader) {
    // The kind header is consumed as the number in base, so the kinds are missing.
    Block block = PlainBlock();
    // With the value line removed, the kind header directly follows the number-in-base header, and
    // it is read as the number-in-base value.
    block.lines.erase(block.lines.begin() + 1);
    AttributeSet set;
    EXPECT_FALSE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set));
    EXPECT_EQ(set.GetNumberInBase(), 0);
    EXPECT_TRUE(set.GetKinds().empty());
    EXPECT_EQ(set.GetNumbers(), Texts{"98"});

    // A header that ends the record gives 0 and reads nothing beyond it.
    const Block last{{kKind, " A", kBody, " B", kDate, " 01.01.2001", kNumber, " 1", kTitle,
                      " T", kNumberInBase}};
    AttributeSet complete;
    // Presetting 99 shows that the parser writes 0 rather than leaving the earlier value in place.
    complete.SetNumberInBase(99);
    EXPECT_TRUE(ParseRecord(last.Record(), SourceFormat{}, AttributeNames{}, complete));
    EXPECT_EQ(complete.GetNumberInBase(), 0);
}

// A two-digit year is read as 19xx, so "02" gives 1902, and text after a four-digit year is
// ignored. A well-shaped line with an impossible day or month still adds a date, which formats as
// invalid. A misshapen line adds none.
TEST(ParseRecord, DateLines) {
    struct Case {
        std::string line;
        Texts dates;
    };
    const Case cases[] = {
        {" 14.02.2002", {"14.02.2002"}},
        {" 1.02.2002", {}},  // no full stop at position 2
        {" 14.02.02", {"14.02.1902"}},
        {Cp(" 14.02.2002 г."_cp), {"14.02.2002"}},
        {" 14.02.20021", {"14.02.2002"}},
        {" 14. 2.2002", {"14.02.2002"}},
        {" 14.02. 2002", {"14.02.2002"}},
        {" 14.02.1900", {}},
        {" 14.13.2002", {"Invalid DateTime"}},
        {" 31.04.2002", {"Invalid DateTime"}},
        {" -1.02.2002", {"Invalid DateTime"}},
        {" 1a.02.2002", {}},
        {" 14.2..2002", {}},
        {" 14.02.", {}},
        {" 14-02-2002", {}},
        {" ...", {}},
    };
    for (const auto& c : cases) {
        Block block = PlainBlock();
        // Index 7 is the date value line of PlainBlock.
        block.lines[7] = c.line;
        AttributeSet set;
        // A date line of any shape is consumed: the record stays complete.
        EXPECT_TRUE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set)) << c.line;
        EXPECT_EQ(Formatted(set.GetDates()), c.dates) << c.line;
        EXPECT_EQ(set.GetNumbers(), Texts{"98"}) << c.line;
    }
}

TEST(ParseRecord, IncompleteRecordKeepsWhatWasFound) {
    const std::string headers[] = {kNumberInBase, kKind, kBody, kDate, kNumber, kTitle};
    // Each header in turn is replaced by an unknown line, so the section under it is lost while
    // the rest are still parsed.
    for (const std::string& missing : headers) {
        Block block = PlainBlock();
        for (auto& line : block.lines) {
            if (line == missing) {
                line = Cp("Другое"_cp);
            }
        }
        AttributeSet set;
        EXPECT_FALSE(ParseRecord(block.Record(), SourceFormat{}, AttributeNames{}, set))
            << missing;
        // The number is found in every case except the one where its own header was replaced.
        EXPECT_EQ(set.GetNumbers().empty(), missing == kNumber) << missing;
    }
    // An empty record, as an empty file gives.
    AttributeSet set;
    // An empty range finds no headers, so it is incomplete.
    EXPECT_FALSE(ParseRecord(SourceRecord{}, SourceFormat{}, AttributeNames{}, set));
}

// Number in base, kinds and numbers are reset for each record. The earlier two title lines survive
// because the partial record has no title section.
TEST(ParseRecord, ClearsThePreviousRecordButNotItsTitle) {
    AttributeSet set;
    const Block full = PlainBlock();
    ASSERT_TRUE(ParseRecord(full.Record(), SourceFormat{}, AttributeNames{}, set));
    const Block partial{{kKind, " B"}};
    EXPECT_FALSE(ParseRecord(partial.Record(), SourceFormat{}, AttributeNames{}, set));
    EXPECT_EQ(set.GetKinds(), Texts{"B"});
    EXPECT_EQ(set.GetNumberInBase(), 0);
    EXPECT_TRUE(set.GetNumbers().empty());
    EXPECT_EQ(set.GetTitleLines().size(), 2u);
}

// From the file to the attribute set, in both layouts and both code pages.
TEST(SourceFile, BothLayoutsInBothCodePages) {
    // Both texts hold two documents with CRLF line ends. The plain text starts with a blank line
    // and uses "-------" separators, while the "$" layout uses "$$" separators and coded headers.
    const std::string plain = "\r\n-------\r\n" + kNumberInBase + "\r\n 1\r\n" + kKind +
                              Cp("\r\n указ\r\n"_cp) + kBody + Cp("\r\n Президент РФ\r\n"_cp) +
                              kDate + "\r\n 05.03.2002\r\n" + kNumber + "\r\n 7\r\n" + kTitle +
                              Cp("\r\n О НАГРАДАХ\r\n"_cp) + "-------\r\n" + kNumberInBase +
                              "\r\n 2\r\n" + kKind + Cp("\r\n закон\r\n"_cp) + kTitle +
                              Cp("\r\n О ЗАКОНЕ\r\n-------\r\n"_cp);
    const std::string rla = "$$\r\n$1 " + kNumberInBase + "\r\n1\r\n$2 " + kKind +
                            Cp("\r\nуказ\r\n$3 "_cp) + kBody + Cp("\r\nПрезидент РФ\r\n$4 "_cp) +
                            kDate + "\r\n05.03.2002\r\n$5 " + kNumber + "\r\n7\r\n$6 " + kTitle +
                            Cp("\r\nО НАГРАДАХ\r\n$$\r\n$1 "_cp) + kNumberInBase + "\r\n2\r\n$2 " +
                            kKind + Cp("\r\nзакон\r\n$6 "_cp) + kTitle +
                            Cp("\r\nО ЗАКОНЕ\r\n$$\r\n"_cp);
    testing::TempDir dir;
    for (const bool is_rla : {false, true}) {
        for (const bool dos : {false, true}) {
            const std::string& text = is_rla ? rla : plain;
            const std::string path = dir.File("source");
            // For the DOS case the file is written in code page 866. SetDosEncoding makes the
            // reader convert it back, so the same 1251 expectations apply.
            testing::WriteBytes(path, dos ? Cp1251ToCp866(text) : text);
            SourceReader reader;
            SourceFormat format;
            SetSourceFormat(is_rla, format, reader);
            reader.SetDosEncoding(dos);
            const std::string label =
                std::string(is_rla ? "rla" : "plain") + (dos ? " 866" : " 1251");
            ASSERT_EQ(reader.Open(path), SourceReader::OpenResult::kOpened) << label;

            SourceRecord record;
            std::int64_t position = 0;
            AttributeSet set;
            ASSERT_TRUE(reader.ReadNextRecord(record, position)) << label;
            ASSERT_TRUE(ParseRecord(record, format, AttributeNames{}, set)) << label;
            EXPECT_EQ(set.GetNumberInBase(), 1) << label;
            EXPECT_EQ(set.GetKinds(), Texts{Cp("УКАЗ"_cp)}) << label;
            EXPECT_EQ(set.GetBodies(), Texts{Cp("ПРЕЗИДЕНТ РФ"_cp)}) << label;
            EXPECT_EQ(Formatted(set.GetDates()), Texts{"05.03.2002"}) << label;
            EXPECT_EQ(set.GetNumbers(), Texts{"7"}) << label;
            ASSERT_EQ(set.GetTitleLines().size(), 1u) << label;
            // Only the plain layout keeps the leading space on title lines, because the "$"
            // layout's values are written without one.
            EXPECT_EQ(set.GetTitleLines(),
                      Texts{(is_rla ? "" : " ") + Cp("О НАГРАДАХ"_cp)})
                << label;

            // The second document lacks its body, date and number.
            ASSERT_TRUE(reader.ReadNextRecord(record, position)) << label;
            AttributeSet second;
            EXPECT_FALSE(ParseRecord(record, format, AttributeNames{}, second)) << label;
            EXPECT_EQ(second.GetKinds(), Texts{Cp("ЗАКОН"_cp)}) << label;
            // Nothing follows the last separator, so a third read finds no record. TakeFailure
            // stays false because reaching the end is not a failure.
            EXPECT_FALSE(reader.ReadNextRecord(record, position)) << label;
            EXPECT_FALSE(reader.TakeFailure()) << label;
        }
    }
}

// Many documents in one file: all of them arrive, the last one intact.
TEST(SourceFile, LargeExport) {
    // These records use LF line ends and have no separator after the last one. The last record
    // must still come back whole.
    constexpr int kDocuments = 20000;
    std::string text;
    for (int i = 1; i <= kDocuments; ++i) {
        text += "-------\n" + kNumberInBase + "\n " + std::to_string(i) + "\n" + kKind +
                "\n KIND\n" + kBody + "\n BODY\n" + kDate + "\n 01.02.2003\n" + kNumber + "\n " +
                std::to_string(i) + "\n" + kTitle + "\n TITLE " + std::to_string(i) + "\n";
    }
    testing::TempDir dir;
    testing::WriteBytes(dir.File("big.txt"), text);
    SourceReader reader;
    reader.SetDosEncoding(false);
    ASSERT_EQ(reader.Open(dir.File("big.txt")), SourceReader::OpenResult::kOpened);
    SourceRecord record;
    std::int64_t position = 0;
    AttributeSet set;
    int parsed = 0;
    while (reader.ReadNextRecord(record, position)) {
        ASSERT_TRUE(ParseRecord(record, SourceFormat{}, AttributeNames{}, set));
        ++parsed;
        EXPECT_EQ(set.GetNumberInBase(), parsed);
    }
    EXPECT_EQ(parsed, kDocuments);
    // After the loop, the set holds the last record, and its number shows that the record was not
    // cut short.
    EXPECT_EQ(set.GetNumbers(), Texts{std::to_string(kDocuments)});
    // After the last read, position equals the file's byte count, so the whole file was consumed.
    EXPECT_EQ(position, static_cast<std::int64_t>(text.size()));
}

}  // namespace
}  // namespace lorvane
