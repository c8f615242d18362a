/*
 * Tests the byte format of DictionaryArchive: how a string's length prefix grows with the string,
 * how wide strings are narrowed to cp1251, that damaged lengths throw ArchiveError, the
 * little-endian integers and dates, and the comparing mode, which checks writes against stored
 * bytes. A reading archive takes an istream plus the number of bytes it may read.
 */
#include "dict/dictionary_archive.h"

#include <gtest/gtest.h>
#include <sstream>

namespace lorvane {
namespace {

std::string Stored(const std::string& text) {
    DictionaryArchive archive;
    archive.WriteString(text);
    return archive.Bytes();
}

// Gives the archive the input size as its limit, so it can tell when a length runs past the input.
std::string ReadOne(const std::string& bytes) {
    std::istringstream in(bytes);
    DictionaryArchive archive(in, static_cast<std::int64_t>(bytes.size()));
    return archive.ReadString();
}

// Lengths up to 254 take one byte, and FF is kept as an escape. From 255 to 65533 the prefix is FF
// followed by a 16-bit length. From 65534 up it is FF FFFF followed by a 32-bit length, because
// FFFE in the 16-bit slot marks a wide string.
TEST(DictionaryArchive, StringPrefixesByLength) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::string bytes = Stored(text);
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(ReadOne(bytes), text) << c.length;
    }
}

// The prefix FF FE FF marks a wide string, followed by its count of 16-bit units. Two units here
// give AB.
TEST(DictionaryArchive, ReadsWideStrings) {
    EXPECT_EQ(ReadOne(std::string("\xFF\xFE\xFF\x02\x41\x00\x42\x00", 8)), "AB");
    // Cyrillic Ж (U+0416) becomes its code page 1251 byte.
    EXPECT_EQ(ReadOne(std::string("\xFF\xFE\xFF\x01\x16\x04", 6)), "\xC6");
}

// The length says three bytes, but the string returned stops at the zero byte.
TEST(DictionaryArchive, NarrowStringIsCutAtZeroByte) {
    EXPECT_EQ(ReadOne(std::string("\x03"
                                  "A\0B",
                                  4)),
              "A");
}

// Each input throws: empty input, a length longer than the bytes left, a cut eight-byte length,
// eight-byte lengths far past the input, and a wide count longer than its units.
TEST(DictionaryArchive, DamagedLengthsFailBeforeAllocating) {
    const std::string damaged[] = {
        "",  // nothing at all
        "\x05"
        "AB",                                            // shorter than its length
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7),  // 8-byte length missing
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x01\x00\x00\x00", 15),
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F\x00\x00\x00\x00", 15),
        std::string("\xFF\xFE\xFF\x7F", 4) + "AB",  // wide, too short
    };
    for (const auto& bytes : damaged) {
        EXPECT_THROW(ReadOne(bytes), ArchiveError) << bytes.size();
    }
}

// An int is four bytes, low byte first. A date is its status as an int32 followed by its value as
// a little-endian double, which for 1.5 is 3FF8 followed by zeros. Reading past the end throws.
TEST(DictionaryArchive, IntegersAndDatesAreLittleEndian) {
    DictionaryArchive out;
    out.WriteInt32(-1);
    out.WriteInt32(0x01020304);
    out.WriteDate(OleDate{OleDate::kNull, 1.5});
    EXPECT_EQ(out.Bytes().substr(0, 8), std::string("\xFF\xFF\xFF\xFF\x04\x03\x02\x01", 8));
    EXPECT_EQ(out.Bytes().substr(8, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(out.Bytes().substr(12), std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8));

    std::istringstream in(out.Bytes());
    DictionaryArchive archive(in, static_cast<std::int64_t>(out.Bytes().size()));
    EXPECT_EQ(archive.ReadInt32(), -1);
    EXPECT_EQ(archive.ReadInt32(), 0x01020304);
    EXPECT_EQ(archive.ReadDate(), (OleDate{OleDate::kNull, 1.5}));
    EXPECT_THROW(archive.ReadInt32(), ArchiveError);
}

}  // namespace
}  // namespace lorvane

namespace lorvane {
namespace {

// The check keeps its tables while the dictionaries write the same bytes as when they were built.
TEST(DictionaryArchive, ComparingArchiveMatchesOnlyTheSameBytes) {
    // An archive built from stored bytes compares each write against them and keeps none, so Bytes
    // stays empty. Matches is true only when every write equals the stored bytes and all of those
    // bytes were used, which is why the extra int and the shorter write both fail.
    const auto write = [](DictionaryArchive& archive, std::string_view text, std::int32_t number) {
        archive.WriteString(text);
        archive.WriteInt32(number);
    };
    DictionaryArchive stored;
    write(stored, "ПРИКАЗ"_cp, 7);
    const std::string bytes = stored.Bytes();
    struct Case {
        std::string_view text;
        std::int32_t number;
        bool extra;
        bool matches;
    };
    for (const Case& c : {Case{"ПРИКАЗ"_cp, 7, false, true}, Case{"ПРИКАЗ"_cp, 8, false, false},
                          Case{"ПРИКАЗЫ"_cp, 7, false, false}, Case{"ПРИКАЗ"_cp, 7, true, false},
                          Case{"", 7, false, false}}) {
        DictionaryArchive compared(bytes);
        write(compared, c.text, c.number);
        if (c.extra) {
            compared.WriteInt32(0);
        }
        EXPECT_EQ(compared.Matches(), c.matches) << c.text << ' ' << c.number;
        EXPECT_TRUE(compared.Bytes().empty());
    }
    DictionaryArchive shorter(bytes);
    shorter.WriteString("ПРИКАЗ"_cp);
    EXPECT_FALSE(shorter.Matches());
}

}  // namespace
}  // namespace lorvane
