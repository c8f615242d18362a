#pragma once

// The encodings an export can come in, the conversion of UTF-8 exports to code page 1251 as
// they are read, and what the first bytes of a file say about its encoding.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lorvane {

enum class SourceEncoding : std::uint8_t { kDos, kWindows, kUtf8 };

// "DOS (866)", "Windows (1251)" or "UTF-8", as messages and windows name it.
std::string_view SourceEncodingName(SourceEncoding encoding);

// The first thing in a text that did not come through the conversion to code page 1251 whole.
struct Utf8Problem {
    enum class Kind : std::uint8_t { kNone, kUnmappable, kMalformed };
    Kind kind = Kind::kNone;
    // kUnmappable: the character; kMalformed: the first byte that starts no valid sequence.
    char32_t value = 0;

    explicit operator bool() const { return kind != Kind::kNone; }
};

// Converts UTF-8 to code page 1251 in place and returns the converted length (never more than
// the input's). A character that code page 1251 lacks becomes "?", and so does each malformed
// sequence (a byte that cannot start one, or a sequence cut short, overlong, a surrogate or
// beyond U+10FFFF); the first of them goes to `problem` when that holds none yet.
std::size_t Utf8ToCp1251InPlace(std::span<char> bytes, Utf8Problem& problem);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// What the beginning of a file looks like. `complete` is false when `bytes` is only the start
// of the file: a sequence cut off at its end is then not counted as malformed.
struct EncodingEvidence {
    bool byte_order_mark = false;
    std::size_t utf8_sequences = 0;  // valid sequences of two bytes or more
    std::size_t utf8_cyrillic = 0;   // of them, Cyrillic letters
    std::size_t malformed = 0;       // malformed sequences
    std::size_t high_bytes = 0;      // bytes from 0x80 on

    // A byte order mark, or valid UTF-8 that holds Cyrillic letters: in either code page,
    // Cyrillic text almost never forms valid UTF-8 sequences throughout.
    bool LooksLikeUtf8() const { return byte_order_mark || (malformed == 0 && utf8_cyrillic > 0); }
    // Bytes that mostly form no UTF-8: text in a code page.
    bool LooksLikeCodePage() const { return !byte_order_mark && malformed > utf8_sequences; }
};
EncodingEvidence ExamineEncoding(std::string_view bytes, bool complete);

// Which of the two code pages Cyrillic text in `bytes` is more likely written in: capitals and
// the first half of the small letters of 866 lie where 1251 has punctuation, and the capitals
// and the second half of the small letters of 1251 where 866 draws boxes.
SourceEncoding GuessCodePage(std::string_view bytes);

}  // namespace lorvane
