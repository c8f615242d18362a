#include "text/normalize.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

struct NormalizeCase {
    std::string input;
    std::string expected;
};

TEST(NormalizeText, CollapsesTrimsAndUpperCases) {
    const NormalizeCase cases[] = {
        {std::string("  постановление   правительства  рф "_cp),
         std::string("ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА РФ"_cp)},
        {"ab", "AB"},
        {" a", " A"},          // two bytes: not trimmed
        {"a\tb", "A\tB"},      // tabs are not spaces
        {"a\r", "A\r"},        // two bytes keep the carriage return
        {"ab\r", "AB"},
        {"\t a", "A"},
        {"a \n", "A \n"},      // a line feed is not trimmed
        {std::string("ёЁяЯ"_cp), std::string("ЁЁЯЯ"_cp)},
        {"", ""},
        {"     ", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        EXPECT_EQ(NormalizeText(text), c.expected) << c.input;
        EXPECT_EQ(text, c.expected) << "argument normalised in place: " << c.input;
    }
}

TEST(NormalizeText, CopyLeavesArgumentAlone) {
    const std::string original = " abc  d ";
    EXPECT_EQ(NormalizedCopy(original), "ABC D");
    EXPECT_EQ(original, " abc  d ");
}

TEST(NormalizeText, WhitespaceVariantTurnsBreaksIntoSpaces) {
    std::string text = "a\r\nb\tc";
    EXPECT_EQ(NormalizeWhitespace(text), "A B C");
    EXPECT_EQ(text, "a  b c");
    std::string empty;
    EXPECT_EQ(NormalizeWhitespace(empty), "");
}

// The plain rule: upper-case, collapse runs of spaces to their first, trim " \t\r" at both ends;
// a text of one or two bytes is only upper-cased.
std::string ReferenceNormalized(std::string text) {
    UpperCase1251(text);
    if (text.size() <= 2) {
        return text;
    }
    std::string collapsed;
    for (const char c : text) {
        if (!(c == ' ' && !collapsed.empty() && collapsed.back() == ' ')) {
            collapsed += c;
        }
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!collapsed.empty() && blank(collapsed.back())) {
        collapsed.pop_back();
    }
    std::size_t begin = 0;
    while (begin < collapsed.size() && blank(collapsed[begin])) {
        ++begin;
    }
    return collapsed.substr(begin);
}

// Normalising does its work in one pass, and the recogniser normalises a title, cuts pieces out
// of it and normalises it again with a cheaper call: all must agree with the plain rule.
TEST(NormalizeText, ShortcutsAgreeWithThePlainRule) {
    std::mt19937 random(7);
    const std::string alphabet = std::string(" \t\r\nAB\"(") + std::string("ЯЯЁяё"_cp);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        if (round % 2 == 0) {
            UpperCase1251(text);
        }
        const std::string raw = text;
        NormalizeText(text);
        ASSERT_EQ(text, ReferenceNormalized(raw)) << '[' << raw << ']';
        if (!text.empty()) {
            const std::size_t from = random() % text.size();
            text.erase(from, random() % (text.size() - from + 1));
        }
        std::string expected = text;
        NormalizeText(expected);
        std::string renormalized = text;
        RenormalizeText(renormalized);
        ASSERT_EQ(renormalized, expected) << '[' << text << ']';
    }
}

TEST(SortTexts, ByUnsignedBytes) {
    std::vector<std::string> texts = {std::string("б"_cp), std::string("Б"_cp), "A",
                                      std::string("Ё"_cp)};
    SortTexts(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"A", std::string("Ё"_cp), std::string("Б"_cp),
                                               std::string("б"_cp)}));
    std::vector<std::string> prefixes = {"AB", "A", ""};
    SortTexts(prefixes);
    EXPECT_EQ(prefixes, (std::vector<std::string>{"", "A", "AB"}));
}

// The plain loop the sort has to match exchange for exchange, equal keys included.
template <class T, class Less>
void QuadraticSelectionSort(std::vector<T>& items, Less less) {
    for (std::size_t a = 0; a + 1 < items.size(); ++a) {
        std::size_t smallest = a;
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            if (less(items[b], items[smallest])) {
                smallest = b;
            }
        }
        std::swap(items[a], items[smallest]);
    }
}

TEST(SelectionSort, MatchesTheQuadraticLoopWithEqualKeys) {
    std::mt19937 random(7);
    for (std::size_t size : {2u, 3u, 5u, 8u, 9u, 31u, 64u, 200u}) {
        for (int round = 0; round < 20; ++round) {
            // Few distinct keys, each element tagged with its start position, so that the order
            // of equal keys is compared too.
            std::vector<std::pair<int, std::size_t>> items;
            for (std::size_t i = 0; i < size; ++i) {
                items.emplace_back(static_cast<int>(random() % 4), i);
            }
            auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
            auto expected = items;
            QuadraticSelectionSort(expected, by_key);
            SelectionSort(items, by_key);
            ASSERT_EQ(items, expected) << "size " << size << ", round " << round;
        }
    }
}

TEST(CountWords, CountsRunsOfNonSpaces) {
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {"A", 1}, {" A B", 2}, {"A  ", 1}, {"AB  C ", 2}, {" ", 0},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(CountWords(text), words) << '"' << text << '"';
    }
}

TEST(MaskWords, MasksWholeWordsButNeverTheLastByte) {
    std::string text("ПРИКАЗ МИНФИНА РФ "_cp);
    MaskWords(text, 0, 2);
    EXPECT_EQ(text, std::string("****** ******* РФ "_cp));

    std::string tail = "AB CD";
    MaskWords(tail, 3, 5);
    EXPECT_EQ(tail, "AB *D");
}

TEST(PrepareForMatching, FramesWithSpaces) {
    std::string text("(ред. от 01.02.2002),<X>"_cp);
    PrepareForMatching(text);
    EXPECT_EQ(text, std::string(" РЕД. ОТ 01.02.2002 X "_cp));
    std::string empty;
    PrepareForMatching(empty);
    EXPECT_EQ(empty, "  ");
}

}  // namespace
}  // namespace lorvane
