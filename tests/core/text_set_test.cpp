/*
 * Checks that a TextSet built from string views answers membership exactly: embedded NUL bytes,
 * leading and trailing spaces and case all count, and repeated texts are kept once. A randomised
 * test then compares its size and answers against std::unordered_set.
 */
#include "text/text_set.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace lorvane {
namespace {

TEST(TextSet, HoldsExactlyTheTextsItWasGiven) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL bytes, which a plain literal would cut off.
    const std::vector<std::string> given = {"МИНИСТЕРСТВО", "", "A", "a", "A ", " A",
                                            "МИНИСТЕРСТВО", "\0x"s, "\0"s, "x\0"s};
    const std::vector<std::string_view> views(given.begin(), given.end());
    const TextSet set(views);
    // Ten texts with one repeat give nine.
    EXPECT_EQ(set.Size(), 9U);  // the repeat is kept once
    for (const std::string& text : given) {
        EXPECT_TRUE(set.Contains(text)) << text;
    }
    // Near misses: a prefix, an added space, a doubled letter, two NULs, and "x" without its NUL.
    for (const std::string& text : {"МИНИСТЕРСТВ"s, "МИНИСТЕРСТВО "s, "AA"s, "\0\0"s, "x"s}) {
        EXPECT_FALSE(set.Contains(text)) << text;
    }
    EXPECT_FALSE(TextSet().Contains(""));
}

// Many short texts over a small alphabet collide often: the answers must match a plain set's.
TEST(TextSet, AnswersAsAPlainSetDoes) {
    // A fixed seed makes every run test the same texts.
    std::mt19937 random(7);
    const auto text = [&] {
        // Lengths 0 to 4 over four bytes, one above 0x7F, so the empty text and repeats come up
        // often.
        std::string t(random() % 5, ' ');
        for (char& c : t) {
            c = "AB \xC0"[random() % 4];
        }
        return t;
    };
    for (int round = 0; round < 50; ++round) {
        // Up to 199 texts, so some rounds build an empty set.
        std::vector<std::string> given(random() % 200);
        for (std::string& t : given) {
            t = text();
        }
        const std::unordered_set<std::string> plain(given.begin(), given.end());
        // The views point into given, which lives for the whole round.
        const TextSet set(std::vector<std::string_view>(given.begin(), given.end()));
        ASSERT_EQ(set.Size(), plain.size());
        for (int probe = 0; probe < 200; ++probe) {
            const std::string t = text();
            ASSERT_EQ(set.Contains(t), plain.count(t) != 0) << t;
        }
    }
}

}  // namespace
}  // namespace lorvane
