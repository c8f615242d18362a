#pragma once

// The normalisation every compared text goes through (upper case, single spaces, no surrounding
// blanks) and the small text operations the recognition stages and dictionaries share.
// Texts are code page 1251 bytes; a space is the byte 0x20 only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

char ToUpper1251(char c);
void UpperCase1251(std::string& text);

// Upper-cases, collapses runs of spaces and trims " \t\r" around the text, in place. A text of
// one or two bytes is only upper-cased. Returns the text.
std::string& NormalizeText(std::string& text);
std::string NormalizedCopy(std::string text);
// Turns every tab, line feed and carriage return of the argument into a space, then returns the
// normalised copy.
std::string NormalizeWhitespace(std::string& text);

// Unsigned byte order, a prefix first.
inline bool ByteLess(std::string_view a, std::string_view b) { return a < b; }
// Selection sort in byte order: an element moves only when a later one is strictly smaller.
void SortTexts(std::vector<std::string>& texts);

int CountWords(std::string_view text);
// Replaces the bytes of `words` words from `start` on by "*"; the last byte is never touched.
void MaskWords(std::string& text, std::size_t start, int words);
// Brackets, commas and angle brackets become spaces, the result is normalised and framed by one
// space on each side, so that " PHRASE " matches whole words only.
void PrepareForMatching(std::string& text);

// Selection sort over any list by a key, with the same stability rule as SortTexts.
template <class T, class Less>
void SelectionSort(std::vector<T>& items, Less less) {
    if (items.size() < 2) {
        return;
    }
    for (std::size_t a = 0; a + 1 < items.size(); ++a) {
        std::size_t smallest = a;
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            if (less(items[b], items[smallest])) {
                smallest = b;
            }
        }
        if (smallest != a) {
            std::swap(items[a], items[smallest]);
        }
    }
}

}  // namespace lorvane
