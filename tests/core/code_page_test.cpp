/*
 * Holds the code-page conversions against the system's iconv, byte by byte and in both directions,
 * then checks what becomes of characters a page lacks, that the 866 and 1251 conversions never
 * change the length, and that the _cp literal is converted while compiling.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// The system's iconv, for holding our tables against it. Empty when iconv cannot convert.
std::string Iconv(const char* from, const char* to, const std::string& input) {
    // An empty result means either that iconv has no such conversion or that it rejected the
    // input, so callers skip bytes iconv cannot map.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string in = input;
    // Four output bytes per input byte plus four is room for any UTF-8 result from a single-byte
    // page.
    std::string out(input.size() * 4 + 4, '\0');
    char* in_ptr = in.data();
    char* out_ptr = out.data();
    size_t in_left = in.size();
    size_t out_left = out.size();
    const size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) {
        return {};
    }
    out.resize(out.size() - out_left);
    return out;
}

TEST(CodePage, Cp1251AgreesWithIconvByteByByte) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) {
            continue;  // unassigned in code page 1251
        }
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Iconv("CP1251", "UTF-8", byte);
        ASSERT_FALSE(utf8.empty()) << b;
        EXPECT_EQ(Cp1251ToUtf8(byte), utf8) << "byte " << b;
        EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
        const std::u16string utf16 = Cp1251ToUtf16(byte);
        ASSERT_EQ(utf16.size(), 1u);
        EXPECT_EQ(Utf16ToCp1251(utf16), byte);
    }
}

// Only bytes iconv can map are compared, and each such 866 byte must also come back unchanged from
// its 1251 form.
TEST(CodePage, DosConversionsAgreeWithIconvWhereBothPagesHaveTheCharacter) {
    for (int b = 1; b < 256; ++b) {
        const std::string dos(1, static_cast<char>(b));
        const std::string windows = Iconv("CP866", "CP1251", dos);
        if (!windows.empty()) {
            EXPECT_EQ(Cp866ToCp1251(dos), windows) << "dos byte " << b;
            EXPECT_EQ(Cp1251ToCp866(windows), dos) << "dos byte " << b;
        }
        const std::string win(1, static_cast<char>(b));
        const std::string to_dos = Iconv("CP1251", "CP866", win);
        if (!to_dos.empty()) {
            EXPECT_EQ(Cp1251ToCp866(win), to_dos) << "windows byte " << b;
        }
    }
}

TEST(CodePage, MissingCharactersBecomeNearestOrQuestionMark) {
    // «», en dash and ellipsis have no place in 866; box lines none in 1251.
    EXPECT_EQ(Cp1251ToCp866(std::string("«А»–…"_cp)), "\"\x80\"-.");
    EXPECT_EQ(Cp866ToCp1251("\xC4\xB3\xC5\xDB"), "-|+?");
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xAC\xF0\x9F\x98\x80"), "a\x88?");  // euro, emoji
    // A lead byte without its continuation still gives one question mark.
    EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");  // cut in the middle of a character
}

TEST(CodePage, ConversionsKeepTheLength) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // One byte in, one byte out, for all 256 values; the in-place variant must give the same bytes
    // as the copying one.
    EXPECT_EQ(Cp866ToCp1251(all).size(), all.size());
    EXPECT_EQ(Cp1251ToCp866(all).size(), all.size());
    std::string in_place = all;
    Cp866ToCp1251InPlace(in_place);
    EXPECT_EQ(in_place, Cp866ToCp1251(all));
}

TEST(Cp1251Literal, ConvertsAtCompileTime) {
    constexpr std::string_view text = "Ёж ab №"_cp;
    // This only compiles if the literal already holds seven single-byte characters.
    static_assert(text.size() == 7);
    EXPECT_EQ(text, "\xA8\xE6 ab \xB9");
}

}  // namespace
}  // namespace lorvane
