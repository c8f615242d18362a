/*
 * Tests the in-place conversion of UTF-8 text to code page 1251, which records the first problem
 * it meets as a kind and a code point or lead byte. It also tests the evidence that
 * ExamineEncoding and GuessCodePage draw from raw bytes about whether text is UTF-8, 1251 or 866.
 * The cases are tables, each traced by its input so that a failing row can be found.
 */
#include "text/source_encoding.h"

#include <gtest/gtest.h>
#include <string>

#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// One UTF-8 input, its expected 1251 output, and the first problem expected, with 0 and kNone when
// there is none.
struct ConversionCase {
    std::string utf8;
    std::string cp1251;
    Utf8Problem::Kind kind;
    char32_t value;
};

TEST(Utf8ToCp1251InPlace, ConvertsAndNamesTheFirstProblem) {
    using Kind = Utf8Problem::Kind;
    // Each character 1251 lacks becomes one "?". The named problem carries the character for an
    // unmappable one and the first byte for malformed input.
    const ConversionCase cases[] = {
        {"", "", Kind::kNone, 0},
        {"ASCII only\t-------", "ASCII only\t-------", Kind::kNone, 0},
        {"Приказ Ёж ёлка", std::string("Приказ Ёж ёлка"_cp), Kind::kNone, 0},
        // Characters of code page 1251 beyond the letters.
        {"№ 5 «Я» – € ‰ Ў", std::string("№ 5 «Я» – € ‰ Ў"_cp), Kind::kNone, 0},
        // Lacking in 1251: no look-alike, each is "?".
        {"A中B文", "A?B?", Kind::kUnmappable, 0x4E2D},
        {"😀 Ω", "? ?", Kind::kUnmappable, 0x1F600},
        // Malformed: one "?" for each maximal part of a sequence.
        {"\x80Я", std::string("?Я"_cp), Kind::kMalformed, 0x80},
        {"Я\xD0", std::string("Я?"_cp), Kind::kMalformed, 0xD0},
        {"\xE2\x82X", "?X", Kind::kMalformed, 0xE2},
        {"\xC0\xAF", "??", Kind::kMalformed, 0xC0},            // overlong "/"
        {"\xE0\x80\xAF", "???", Kind::kMalformed, 0xE0},       // overlong
        {"\xED\xA0\x80", "???", Kind::kMalformed, 0xED},       // surrogate
        {"\xF4\x90\x80\x80", "????", Kind::kMalformed, 0xF4},  // beyond U+10FFFF
        {"\xFF\xFE", "??", Kind::kMalformed, 0xFF},
        // The first problem is the one named.
        {"中\xFF", "??", Kind::kUnmappable, 0x4E2D},
        {"\xFF中", "??", Kind::kMalformed, 0xFF},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string text = c.utf8;
        // A fresh Utf8Problem per case, so that a problem left from an earlier row cannot make a
        // row pass.
        Utf8Problem problem;
        // The result is written over the front of the string and its length is returned, so the
        // string is cut to that length.
        text.resize(Utf8ToCp1251InPlace(text, problem));
        EXPECT_EQ(text, c.cp1251);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.value, c.value);
    }
}

TEST(Utf8ToCp1251InPlace, EveryCharacterOfCodePage1251ComesBack) {
    std::string all;
    // Every byte value from 0x01, so each character 1251 can encode goes through UTF-8 and back.
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        if (byte != 0x98) {  // unassigned in 1251
            all += static_cast<char>(byte);
        }
    }
    // The way back is one 1251 byte for each character, so the output must equal all exactly.
    std::string text = Cp1251ToUtf8(all);
    Utf8Problem problem;
    text.resize(Utf8ToCp1251InPlace(text, problem));
    EXPECT_EQ(text, all);
    // A problem with kind none tests false.
    EXPECT_FALSE(problem);
}

TEST(ExamineEncoding, TellsUtf8FromTheCodePages) {
    const std::string text = std::string("Постановление Правительства от 14.02.2002 № 98"_cp);
    const std::string utf8 = Cp1251ToUtf8(text);
    struct Case {
        std::string name;
        std::string bytes;
        bool complete;
        bool utf8;
        bool code_page;
    };
    // Each row gives whether the bytes are the whole file, and whether they look like UTF-8 and
    // like a code page. Pure ASCII looks like neither.
    const Case cases[] = {
        {"utf8", utf8, true, true, false},
        {"utf8 with a mark", std::string(kUtf8ByteOrderMark) + "plain", true, true, false},
        {"1251", text, true, false, true},
        {"866", Cp1251ToCp866(text), true, false, true},
        {"ascii", "Order 5 of 2002", true, false, false},
        // UTF-8 without Cyrillic says nothing about the code page.
        {"utf8 without Cyrillic", "\xE2\x84\x96 5", true, false, false},
        // A sample cut inside a sequence is still UTF-8; the whole file cut there is not.
        {"cut sample", utf8 + "\xD0", false, true, false},
        {"cut file", utf8 + "\xD0", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The complete flag tells the examiner whether a sequence cut at the end of the bytes may
        // go on past the sample.
        const EncodingEvidence evidence = ExamineEncoding(c.bytes, c.complete);
        EXPECT_EQ(evidence.LooksLikeUtf8(), c.utf8);
        EXPECT_EQ(evidence.LooksLikeCodePage(), c.code_page);
    }
    // The same text in the two code pages must be told apart, in mixed case and in capitals alone.
    EXPECT_EQ(GuessCodePage(text), SourceEncoding::kWindows);
    EXPECT_EQ(GuessCodePage(Cp1251ToCp866(text)), SourceEncoding::kDos);
    const std::string capitals = std::string("ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА РОССИЙСКОЙ ФЕДЕРАЦИИ"_cp);
    EXPECT_EQ(GuessCodePage(capitals), SourceEncoding::kWindows);
    EXPECT_EQ(GuessCodePage(Cp1251ToCp866(capitals)), SourceEncoding::kDos);
}

}  // namespace
}  // namespace lorvane
