#pragma once

// "Текст"_cp: a string literal written in UTF-8 in the source, stored as code page 1251 bytes.
// The conversion runs at compile time; a character that code page 1251 lacks does not compile.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "text/code_page_tables.h"

namespace lorvane {
namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = text[i];
        }
    }
};

struct Utf8Step {
    char32_t code_point;
    std::size_t length;
};

// constexpr rather than consteval: clang 14 rejects a consteval call whose argument is a local
// of the calling consteval function. It only ever runs inside the consteval functions below.
constexpr Utf8Step DecodeUtf8At(const char* bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    auto next = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    };
    if (lead < 0x80) {
        return {lead, 1};
    }
    if ((lead & 0xE0) == 0xC0) {
        return {(static_cast<char32_t>(lead & 0x1F) << 6) | next(1), 2};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {(static_cast<char32_t>(lead & 0x0F) << 12) | (next(1) << 6) | next(2), 3};
    }
    return {(static_cast<char32_t>(lead & 0x07) << 18) | (next(1) << 12) | (next(2) << 6) | next(3),
            4};
}

template <Utf8Literal Text>
consteval std::size_t Cp1251Length() {
    constexpr std::size_t end = sizeof(Text.bytes) - 1;
    std::size_t count = 0;
    for (std::size_t at = 0; at < end; at += DecodeUtf8At(Text.bytes, at).length) {
        ++count;
    }
    return count;
}

template <Utf8Literal Text>
consteval auto ToCp1251() {
    constexpr std::size_t end = sizeof(Text.bytes) - 1;
    std::array<char, Cp1251Length<Text>()> out{};
    std::size_t written = 0;
    for (std::size_t at = 0; at < end;) {
        const Utf8Step step = DecodeUtf8At(Text.bytes, at);
        const int byte = code_page_tables::ByteForCodePoint(code_page_tables::kCp1251,
                                                            step.code_point);
        if (byte < 0) {
            throw "character not in code page 1251";
        }
        out[written++] = static_cast<char>(byte);
        at += step.length;
    }
    return out;
}

template <Utf8Literal Text>
inline constexpr auto kCp1251Text = ToCp1251<Text>();

template <Utf8Literal Text>
inline constexpr std::string_view kCp1251View{kCp1251Text<Text>.data(), kCp1251Text<Text>.size()};

template <char... Chars>
consteval Utf8Literal<sizeof...(Chars) + 1> MakeUtf8Literal() {
    const char text[] = {Chars..., '\0'};
    return Utf8Literal<sizeof...(Chars) + 1>(text);
}

}  // namespace detail

// The characters come as a pack (the GNU form that GCC and clang share) rather than as one
// class-type parameter, because clang 14 crashes while printing an expression that calls a
// literal operator with a class-type parameter; the result refers to one view per literal.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <class Char, Char... Chars>
constexpr const std::string_view& operator""_cp() {
    static_assert(std::is_same_v<Char, char>, "_cp takes narrow (UTF-8) literals");
    return detail::kCp1251View<detail::MakeUtf8Literal<Chars...>()>;
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace lorvane
