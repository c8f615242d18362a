/*
 * Validates UTF-8 one code point at a time and rewrites byte strings so that every byte outside a
 * valid character shows up as a visible hexadecimal escape.
 */
#include "text/utf8.h"

#include <cstdio>

namespace lorvane {

std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at) {
    // The caller must pass at < text.size().
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return std::pair<char32_t, std::size_t>{lead, 1};
    }
    // Leads 0x80 to 0xC1 and from 0xF5 on get length 0 and are rejected.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    // The mask keeps the payload bits of the lead: for D0 96 it keeps 0x10, and 0x10 << 6 | 0x16
    // gives U+0416.
    char32_t code_point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    // This rejects overlong forms; E0 80 80 decodes to 0, which is below 0x800.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code_point < smallest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair<char32_t, std::size_t>{code_point, length};
}

std::string EscapeInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const auto decoded = DecodeUtf8(bytes, at)) {
            out.append(bytes.substr(at, decoded->second));
            at += decoded->second;
            continue;
        }
        // Four characters for \xHH plus the terminating zero. Only the lead byte is escaped here;
        // its continuation bytes cannot start a sequence, so each is escaped on its own later.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(bytes[at]));
        out += escaped;
        ++at;
    }
    return out;
}

}  // namespace lorvane
