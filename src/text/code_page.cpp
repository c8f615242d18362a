/*
 * Converts text between code pages 866 and 1251 through two 256-entry byte maps built once from
 * the code-page tables. It also converts between 1251 and UTF-8 or UTF-16, one character at a
 * time, through the 1251 table. A character the target cannot hold goes through MapCodePoint,
 * which tries the exact byte, then a few near characters of the target page, then an ASCII
 * look-alike, and finally "?".
 */
#include "text/code_page.h"

#include <array>

#include "text/code_page_tables.h"

namespace lorvane {
namespace {

using code_page_tables::ByteForCodePoint;
using code_page_tables::kCp1251;
using code_page_tables::kCp866;

// A stand-in for a character the target page has no place for: a look-alike where there is an
// obvious one (quotes, dashes, box lines, Latin twins of Cyrillic letters), otherwise "?".
char NearestAscii(char32_t code_point) {
    // Reached only for code points that the target page lacks, so a look-alike here never hides an
    // exact byte.
    switch (code_point) {
        case 0x201A: return ',';
        case 0x201E: case 0x201C: case 0x201D: case 0x00AB: case 0x00BB: return '"';
        case 0x2018: case 0x2019: case 0x2039: return code_point == 0x2039 ? '<' : '\'';
        case 0x203A: return '>';
        case 0x2013: case 0x2014: case 0x00AD: case 0x00AC: return '-';
        case 0x2020: case 0x2021: case 0x00B1: return '+';
        case 0x2030: return '%';
        case 0x2026: return '.';
        case 0x00A6: return '|';
        case 0x00A9: return 'C';
        case 0x00AE: return 'R';
        case 0x2122: return 'T';
        case 0x00B5: return 'u';
        case 0x20AC: return 'E';
        case 0x0405: return 'S';
        case 0x0455: return 's';
        case 0x0406: return 'I';
        case 0x0456: return 'i';
        case 0x0408: return 'J';
        case 0x0458: return 'j';
        default: break;
    }
    // In this range only the two horizontal and two vertical lines listed get their own character;
    // every other one, corners and crossings among them, becomes "+".
    if (code_point >= 0x2500 && code_point <= 0x257F) {  // box drawing
        switch (code_point) {
            case 0x2500: case 0x2550: return '-';
            case 0x2502: case 0x2551: return '|';
            default: return '+';
        }
    }
    return '?';
}

// Byte maps built once from the tables.
struct ByteMaps {
    std::array<char, 256> dos_to_windows{};
    std::array<char, 256> windows_to_dos{};
};

char MapCodePoint(const char16_t (&target)[128], char32_t code_point) {
    // A negative result means the target page has no byte for the code point.
    const int byte = ByteForCodePoint(target, code_point);
    if (byte >= 0) {
        return static_cast<char>(byte);
    }
    // Nearest characters that the target page does have.
    switch (code_point) {
        case 0x2219: case 0x2022: {  // bullets
            // The first substitute the page holds wins; if it holds neither, the search falls
            // through to the ASCII look-alikes.
            const int dot = ByteForCodePoint(target, 0x00B7);
            if (dot >= 0) return static_cast<char>(dot);
            const int bullet = ByteForCodePoint(target, 0x2219);
            if (bullet >= 0) return static_cast<char>(bullet);
            break;
        }
        case 0x0490: return static_cast<char>(ByteForCodePoint(target, 0x0413));  // Ґ -> Г
        case 0x0491: return static_cast<char>(ByteForCodePoint(target, 0x0433));  // ґ -> г
        default: break;
    }
    return NearestAscii(code_point);
}

const ByteMaps& Maps() {
    static const ByteMaps maps = [] {
        ByteMaps result;
        // The lower half is ASCII in both pages and maps to itself.
        for (int b = 0; b < 128; ++b) {
            result.dos_to_windows[b] = static_cast<char>(b);
            result.windows_to_dos[b] = static_cast<char>(b);
        }
        for (int i = 0; i < 128; ++i) {
            // Each upper byte is taken to its code point in the source page and then placed in the
            // target page. Bytes whose character the target lacks are lost, so a round trip need
            // not give back the input.
            result.dos_to_windows[0x80 + i] = MapCodePoint(kCp1251, kCp866[i]);
            result.windows_to_dos[0x80 + i] = MapCodePoint(kCp866, kCp1251[i]);
        }
        return result;
    }();
    return maps;
}

std::string MapBytes(std::string_view text, const std::array<char, 256>& map) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes above 0x7F from indexing with a negative value.
        out[i] = map[static_cast<unsigned char>(text[i])];
    }
    return out;
}

char32_t CodePointOf1251(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // Bytes below 0x80 are their own code points.
    return b < 0x80 ? b : kCp1251[b - 0x80];
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Code points from the 1251 table fit in 16 bits, so at most three bytes are written; 0x0410,
    // for instance, becomes 0xD0 0x90.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char Cp1251ForCodePoint(char32_t code_point) { return MapCodePoint(kCp1251, code_point); }

std::string Cp866ToCp1251(std::string_view dos) { return MapBytes(dos, Maps().dos_to_windows); }

std::string Cp1251ToCp866(std::string_view windows) {
    return MapBytes(windows, Maps().windows_to_dos);
}

void Cp866ToCp1251InPlace(std::string& text) { Cp866ToCp1251InPlace(std::span<char>(text)); }

void Cp866ToCp1251InPlace(std::span<char> bytes) {
    const auto& map = Maps().dos_to_windows;
    for (char& c : bytes) {
        c = map[static_cast<unsigned char>(c)];
    }
}

std::string Cp1251ToUtf8(std::string_view windows) {
    std::string out;
    // Two bytes per input byte cover most Cyrillic text; longer characters only make the string
    // grow.
    out.reserve(windows.size() * 2);
    for (char c : windows) {
        AppendUtf8(out, CodePointOf1251(c));
    }
    return out;
}

std::u16string Cp1251ToUtf16(std::string_view windows) {
    std::u16string out(windows.size(), u'\0');
    for (std::size_t i = 0; i < windows.size(); ++i) {
        out[i] = static_cast<char16_t>(CodePointOf1251(windows[i]));
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0
                        : (lead & 0xE0) == 0xC0 ? 1
                        : (lead & 0xF0) == 0xE0 ? 2
                        : (lead & 0xF8) == 0xF0 ? 3
                                                : -1;
        // A bad lead byte, or a sequence cut off by the end of the input, gives one "?" and
        // advances a single byte. "\xD0" at the very end expects one more byte, finds none and
        // gives "?".
        if (extra < 0 || i + extra >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The lead keeps only its payload bits: the mask is 0x1F with one extra byte, 0x0F with
        // two and 0x07 with three.
        char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Only the lead is consumed, so the byte that broke the sequence is read next as a lead of
        // its own.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        // A four-byte sequence decodes to a code point beyond 16 bits and goes through the same
        // mapping as any other.
        out += Cp1251ForCodePoint(cp);
        i += extra + 1;
    }
    return out;
}

std::string Utf16ToCp1251(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // A high surrogate followed by a low one is consumed as a pair and gives one "?"; an
        // unpaired surrogate goes to Cp1251ForCodePoint on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            ++i;  // a character outside the basic plane has no place in code page 1251
            out += '?';
            continue;
        }
        out += Cp1251ForCodePoint(cp);
    }
    return out;
}

}  // namespace lorvane
