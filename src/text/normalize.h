#pragma once

// The normalisation every compared text goes through (upper case, single spaces, no surrounding
// blanks) and the small text operations the recognition stages and dictionaries share.
// Texts are code page 1251 bytes; a space is the byte 0x20 only.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvane {

char ToUpper1251(char c);
void UpperCase1251(std::string& text);

// Upper-cases, collapses runs of spaces and trims " \t\r" around the text, in place. A text of
// one or two bytes is only upper-cased. Returns the text.
std::string& NormalizeText(std::string& text);
// NormalizeText for a text that was normalised and may since have lost parts: the same result,
// cheaper when nothing is to be done.
std::string& RenormalizeText(std::string& text);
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

// Selection sort over any list by a key, with the same stability rule as SortTexts: for each
// position the first of the smallest remaining items is exchanged into it. A tournament tree over
// the positions not yet placed finds that item in O(log n), so the result is exactly that of the
// plain quadratic loop without its stall on dictionaries of tens of thousands of entries.
template <class T, class Less>
void SelectionSort(std::vector<T>& items, Less less) {
    const std::size_t count = items.size();
    if (count < 2) {
        return;
    }
    constexpr std::size_t kPlaced = static_cast<std::size_t>(-1);
    std::size_t leaves = 1;
    while (leaves < count) {
        leaves *= 2;
    }
    // Node k holds the position of the first smallest item below it; a right-hand position wins
    // only when its item is strictly smaller, which keeps the first of equal items.
    std::vector<std::size_t> tree(2 * leaves, kPlaced);
    auto winner = [&](std::size_t left, std::size_t right) {
        if (left == kPlaced) {
            return right;
        }
        if (right == kPlaced) {
            return left;
        }
        return less(items[right], items[left]) ? right : left;
    };
    auto set_leaf = [&](std::size_t position, std::size_t value) {
        std::size_t node = leaves + position;
        tree[node] = value;
        for (node /= 2; node >= 1; node /= 2) {
            tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
        }
    };
    for (std::size_t position = 0; position < count; ++position) {
        tree[leaves + position] = position;
    }
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
    }
    for (std::size_t a = 0; a + 1 < count; ++a) {
        const std::size_t smallest = tree[1];
        if (smallest != a) {
            std::swap(items[a], items[smallest]);
        }
        set_leaf(a, kPlaced);
        if (smallest != a) {
            set_leaf(smallest, smallest);
        }
    }
}

}  // namespace lorvane
