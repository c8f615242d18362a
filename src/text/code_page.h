#pragma once

// Conversions between the two Cyrillic code pages and between code page 1251 and Unicode.
// The 866 <-> 1251 conversions are byte for byte: the result has the length of the input.

#include <span>
#include <string>
#include <string_view>

namespace lorvane {

enum class CodePage { Dos866, Win1251 };

std::string Cp866ToCp1251(std::string_view dos);
std::string Cp1251ToCp866(std::string_view windows);
void Cp866ToCp1251InPlace(std::string& text);
void Cp866ToCp1251InPlace(std::span<char> bytes);

std::string Cp1251ToUtf8(std::string_view windows);
std::u16string Cp1251ToUtf16(std::string_view windows);
// Characters that code page 1251 lacks become "?"; malformed UTF-8 bytes become "?" too.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Utf16ToCp1251(std::u16string_view utf16);

// The byte of code page 1251 for one code point, with the nearest character or "?" for the rest.
char Cp1251ForCodePoint(char32_t code_point);

}  // namespace lorvane
