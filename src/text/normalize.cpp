#include "text/normalize.h"

#include <array>

namespace lorvane {
namespace {

const std::array<char, 256>& UpperTable() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            t[b] = static_cast<char>(b);
        }
        for (int b = 'a'; b <= 'z'; ++b) {
            t[b] = static_cast<char>(b - 'a' + 'A');
        }
        for (int b = 0xE0; b <= 0xFF; ++b) {  // а..я
            t[b] = static_cast<char>(b - 0x20);
        }
        // The other lower-case letters of code page 1251 and their capitals.
        constexpr std::array<std::pair<unsigned char, unsigned char>, 14> pairs{{
            {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D},
            {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2}, {0xB4, 0xA5},
            {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD},
        }};
        for (auto [lower, upper] : pairs) {
            t[lower] = static_cast<char>(upper);
        }
        t[0xBF] = static_cast<char>(0xAF);  // ї -> Ї
        return t;
    }();
    return table;
}

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

char ToUpper1251(char c) { return UpperTable()[static_cast<unsigned char>(c)]; }

void UpperCase1251(std::string& text) {
    const auto& table = UpperTable();
    for (char& c : text) {
        c = table[static_cast<unsigned char>(c)];
    }
}

std::string& NormalizeText(std::string& text) {
    if (text.size() <= 2) {
        UpperCase1251(text);
        return text;
    }
    // Upper-cases and collapses runs of spaces, keeping the first space of each run, in one
    // pass: titles and dictionary forms go through here by the megabyte. Every byte is written
    // and the output position moves on unless the byte repeats a space, which spares a branch
    // that spaces, a sixth of the bytes, would mispredict.
    const auto& table = UpperTable();
    std::size_t out = 0;
    bool after_space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = table[static_cast<unsigned char>(text[i])];
        const bool space = c == ' ';
        text[out] = c;
        out += static_cast<std::size_t>(!(space && after_space));
        after_space = space;
    }
    text.resize(out);
    std::size_t begin = 0;
    while (begin < text.size() && IsTrimmed(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && IsTrimmed(text[end - 1])) {
        --end;
    }
    text.erase(end);
    text.erase(0, begin);
    return text;
}

std::string& RenormalizeText(std::string& text) {
    if (text.size() <= 2) {
        return text;
    }
    // Upper-casing a second time changes nothing, so only spaces can need work; most texts need
    // none, which two quick searches tell.
    if (text.find("  ") == std::string::npos && !IsTrimmed(text.front()) &&
        !IsTrimmed(text.back())) {
        return text;
    }
    return NormalizeText(text);
}

std::string NormalizedCopy(std::string text) {
    NormalizeText(text);
    return text;
}

std::string NormalizeWhitespace(std::string& text) {
    if (text.empty()) {
        return {};
    }
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return NormalizedCopy(text);
}

void SortTexts(std::vector<std::string>& texts) {
    SelectionSort(texts, [](const std::string& a, const std::string& b) { return ByteLess(a, b); });
}

int CountWords(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // Without a branch the loop vectorises: it runs over every form of every dictionary row
    // whenever the tables are built.
    int count = text[0] != ' ' ? 1 : 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        count += static_cast<int>(text[i] == ' ') & static_cast<int>(text[i + 1] != ' ');
    }
    return count;
}

void MaskWords(std::string& text, std::size_t start, int words) {
    for (std::size_t i = start; i + 1 < text.size() && words > 0; ++i) {
        if (text[i] != ' ') {
            text[i] = '*';
            if (text[i + 1] == ' ') {
                --words;
            }
        }
    }
}

void PrepareForMatching(std::string& text) {
    for (char& c : text) {
        if (c == '(' || c == ')' || c == ',' || c == '<' || c == '>') {
            c = ' ';
        }
    }
    NormalizeText(text);
    text.insert(text.begin(), ' ');
    text.push_back(' ');
}

}  // namespace lorvane
