#include "recognize/number_stage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "recognizer_fixture.h"

namespace lorvane {
namespace {

using testing::Describe;
using testing::Joined;
using testing::W;

std::vector<std::string> Cp1251(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        text = W(text);
    }
    return texts;
}

TEST(NumberStage, FindsEveryNumberSign) {
    struct Case {
        std::string_view text;
        std::vector<std::string> multi_word;
        std::string_view expected;
        std::string_view multi_word_left;
    };
    const Case cases[] = {
        {"ПРИКАЗ ОТ 01.02.2002 N 12", {}, "numbers: 12", ""},
        {"N  12/34-П ОТ", {}, "numbers: 12/34-П", ""},
        {"N 12, N 13", {}, "numbers: 12, 13", ""},
        // The sign at the very end gives an empty number, removed later with the repeats.
        {"ПРИЛОЖЕНИЕ N ", {}, "numbers: ", ""},
        {"ПРИЛОЖЕНИЕ N 1", {}, "numbers: 1", ""},
        // Also at the end of a word, and again inside a number.
        {"ФОРМАN 5 N 7N 8", {}, "numbers: 5, 7N, 8", ""},
        {"ПРИКАЗ N12", {}, "", ""},
        {"ПРИКАЗ № 12", {}, "", ""},
        {" N 123 ФЗ ОТ", {"123 ФЗ"}, "numbers: 123 ФЗ", ""},
        // Most words first; an entry not in the text stays for the rest of the title.
        {" N 1 2 3 И N 1 2", {"1 2", "1 2 3", "9 9"}, "numbers: 1 2 3, 1 2", "9 9"},
        // Both mentions go, and then the byte at the first one's place: "NN 1 2 5 N 1 2" becomes
        // "N 5 " and then "N5 ", which holds no sign.
        {"NN 1 2 5 N 1 2", {"1 2"}, "numbers: 1 2", ""},
        {"NN 1 2 5", {"1 2"}, "numbers: 1 2, 5", ""},
    };
    for (const Case& c : cases) {
        NumberStage stage;
        stage.Reset(Cp1251(c.multi_word));
        AttributeSet set;
        const std::string text = W(c.text);
        stage.FindNumbers(text, set);
        EXPECT_EQ(Describe(set), c.expected) << c.text;
        EXPECT_EQ(Joined(stage.MultiWordNumbers()), c.multi_word_left) << c.text;
        EXPECT_EQ(text, W(c.text)) << "the caller's text is never changed";
    }
}

TEST(NumberStage, AMultiWordNumberIsFoundOncePerTitle) {
    NumberStage stage;
    stage.Reset({W("123 ФЗ")});
    AttributeSet set;
    stage.FindNumbers(W(" ЗАКОН N 123 ФЗ "), set);
    stage.FindNumbers(W(" СМ. N 123 ФЗ "), set);
    EXPECT_EQ(Describe(set), "numbers: 123 ФЗ, 123");
    // A new title starts from the record's list again.
    stage.Reset({W("123 ФЗ")});
    AttributeSet next;
    stage.FindNumbers(W(" N 123 ФЗ "), next);
    EXPECT_EQ(Describe(next), "numbers: 123 ФЗ");
}

}  // namespace
}  // namespace lorvane
