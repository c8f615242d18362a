#include "text/source_encoding.h"

#include "text/code_page_tables.h"

namespace lorvane {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One decoded sequence: its length in bytes and its code point, or a malformed part of
// `length` bytes (at least 1) when `valid` is false. `cut` is set when the bytes end inside a
// sequence that was valid so far.
struct Sequence {
    std::size_t length = 1;
    char32_t code_point = 0;
    bool valid = false;
    bool cut = false;
};

// Decodes the sequence at `at`. A malformed one covers the longest start of a valid sequence
// it has (at least its first byte), so that each error gives one "?".
Sequence Decode(const unsigned char* bytes, std::size_t size, std::size_t at) {
    const unsigned char lead = bytes[at];
    Sequence sequence;
    if (lead < 0x80) {
        sequence.code_point = lead;
        sequence.valid = true;
        return sequence;
    }
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;   // overlong
        high = lead == 0xF4 ? 0x8F : 0xBF;  // beyond U+10FFFF
    } else {
        return sequence;
    }
    char32_t code_point = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        if (at + k >= size) {
            sequence.length = k;
            sequence.cut = true;
            return sequence;
        }
        const unsigned char next = bytes[at + k];
        const bool fits = k == 1 ? next >= low && next <= high : IsContinuation(next);
        if (!fits) {
            sequence.length = k;
            return sequence;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    sequence.length = extra + 1;
    sequence.code_point = code_point;
    sequence.valid = true;
    return sequence;
}

// The byte of code page 1251 that holds exactly this character, or -1.
int Cp1251Byte(char32_t code_point) {
    if (code_point >= 0x0410 && code_point <= 0x044F) {  // А..я, the bulk of the text
        return static_cast<int>(0xC0 + (code_point - 0x0410));
    }
    // Code page 1251 leaves 0x98 unassigned; the table may still name a character for it.
    const int byte = code_page_tables::ByteForCodePoint(code_page_tables::kCp1251, code_point);
    return byte == 0x98 ? -1 : byte;
}

}  // namespace

std::string_view SourceEncodingName(SourceEncoding encoding) {
    switch (encoding) {
        case SourceEncoding::kDos:
            return "DOS (866)";
        case SourceEncoding::kWindows:
            return "Windows (1251)";
        case SourceEncoding::kUtf8:
            return "UTF-8";
    }
    return {};
}

std::size_t Utf8ToCp1251InPlace(std::span<char> text, Utf8Problem& problem) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t out = 0;
    std::size_t at = 0;
    // ASCII is left where it is until the first other byte.
    while (at < size && bytes[at] < 0x80) {
        ++at;
    }
    out = at;
    while (at < size) {
        if (bytes[at] < 0x80) {
            text[out++] = static_cast<char>(bytes[at++]);
            continue;
        }
        const Sequence sequence = Decode(bytes, size, at);
        if (!sequence.valid) {
            if (!problem) {
                problem = {Utf8Problem::Kind::kMalformed, bytes[at]};
            }
            text[out++] = '?';
        } else if (const int byte = Cp1251Byte(sequence.code_point); byte >= 0) {
            text[out++] = static_cast<char>(byte);
        } else {
            if (!problem) {
                problem = {Utf8Problem::Kind::kUnmappable, sequence.code_point};
            }
            text[out++] = '?';
        }
        at += sequence.length;
    }
    return out;
}

EncodingEvidence ExamineEncoding(std::string_view text, bool complete) {
    EncodingEvidence evidence;
    evidence.byte_order_mark = text.starts_with(kUtf8ByteOrderMark);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = evidence.byte_order_mark ? kUtf8ByteOrderMark.size() : 0;
    while (at < size) {
        if (bytes[at] < 0x80) {
            ++at;
            continue;
        }
        const Sequence sequence = Decode(bytes, size, at);
        evidence.high_bytes += sequence.length;
        if (sequence.valid) {
            ++evidence.utf8_sequences;
            const char32_t cp = sequence.code_point;
            if (cp >= 0x0400 && cp <= 0x04FF) {
                ++evidence.utf8_cyrillic;
            }
        } else if (!(sequence.cut && !complete)) {
            ++evidence.malformed;
        }
        at += sequence.length;
    }
    return evidence;
}

SourceEncoding GuessCodePage(std::string_view text) {
    std::size_t dos = 0;
    std::size_t windows = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0xAF) {
            ++dos;
        } else if ((byte >= 0xC0 && byte <= 0xDF) || byte >= 0xF0) {
            ++windows;
        }
    }
    return dos > windows ? SourceEncoding::kDos : SourceEncoding::kWindows;
}

}  // namespace lorvane
