#include "recognize/title_recognizer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "recognize/combination_stage.h"
#include "recognize/quote_ranges.h"
#include "recognize/title_split.h"
#include "recognizer_fixture.h"

namespace lorvane {
namespace {

using testing::W;

struct TitleCase {
    std::string_view title;
    std::string_view expected;
};

class TitleRecognizerTest : public testing::RecognizerFixture {
protected:
    TitleRecognizerTest() {
        AddKind({"ПОСТАНОВЛЕНИЕ", "ПОСТАНОВЛЕНИЯ", "ПОСТАНОВЛЕНИЕМ"});
        AddKind({"ПРИКАЗ", "ПРИКАЗА", "ПРИКАЗОМ"});
        AddKind({"ПИСЬМО", "ПИСЬМА", "ПИСЬМОМ"});
        AddKind({"ПОЛОЖЕНИЕ", "ПОЛОЖЕНИЯ", "ПОЛОЖЕНИЕМ"});
        AddKind({"ПРАВИЛА", "ПРАВИЛ", "ПРАВИЛАМИ"});
        AddKind({"ФЕДЕРАЛЬНЫЙ ЗАКОН", "", "ФЕДЕРАЛЬНЫМ ЗАКОНОМ"});
        AddKind({"ЗАКОН", "ЗАКОНА", "ЗАКОНОМ"});
        // Every body has two words, so they are tried from the last to the first.
        AddBody({"ПРАВИТЕЛЬСТВО РФ", "ПРАВИТЕЛЬСТВА РФ", "ПРАВИТЕЛЬСТВОМ РФ"});
        AddBody({"МИНФИН РФ", "МИНФИНА РФ", "МИНФИНОМ РФ"});
        AddBody({"ЗАО \"ЛУЧ\"", "ЗАО \"ЛУЧ\"", "ЗАО \"ЛУЧ\""});
        AddDateFormat("DD.MM.YYYY");
        AddDateFormat("D MMMM YYYY", kYearWordGDot | kYearWordGoda);
        AddDefaultBody("МИНФИНА", "МИНФИН РОССИИ", "ПРИКАЗ", OleDate::FromDateTime(2004, 3, 9));
        accepting_words_.Add(W("УТВ."));
        AddCombination("ОБ УТВЕРЖДЕНИИ", "ПОЛОЖЕНИЯ", "ПОЛОЖЕНИЕ");
        AddPhrase("ОТ");
        AddPhrase("УТВ.", {"DD.MM.YYYY"});
        AddPhrase("РЕД.");
    }

    void ExpectTitles(const std::vector<TitleCase>& cases) {
        for (const TitleCase& c : cases) {
            EXPECT_EQ(Recognize(c.title), c.expected) << c.title;
        }
    }
};

TEST_F(TitleRecognizerTest, HeadNameAndTail) {
    ExpectTitles({
        {"ПРИКАЗ МИНФИНА РФ ОТ 01.02.2002 N 12н \"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О СЧЕТАХ\"",
         "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2002; numbers: 12Н; "
         "combination: ПОЛОЖЕНИЕ"},
        // No quote: all head.
        {"постановление правительства рф от 1 февраля 2002 г. N 5",
         "kinds: ПОСТАНОВЛЕНИЕ; bodies: ПРАВИТЕЛЬСТВО РФ; dates: 01.02.2002; numbers: 5"},
        // The head is searched in the genitive only.
        {"ПРИКАЗ МИНФИН РФ N 5", "kinds: ПРИКАЗ; numbers: 5"},
        // A body in the tail, when the head had none.
        {"ПРИКАЗ ОТ 01.02.2002 \"О СЧЕТАХ\" МИНФИНА РФ",
         "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2002"},
        // One quote after the first byte: head and tail, no name. The tail is searched in the
        // instrumental, a name would not be.
        {"О ПРАВИЛАХ \"УТВ. ПРИКАЗОМ", "kinds: ПРИКАЗ"},
        // One quote at the first byte: the name is all but the last byte.
        {"\"ПРАВИЛА УТВ. ПРИКАЗОМ X", "kinds: ПРАВИЛА"},
        {"\"ПРАВИЛА", ""},
        // The quotes of a body's name are not the document's name.
        {"ПИСЬМО ЗАО \"ЛУЧ\" ОТ 01.02.2002 N 3 \"О ЦЕНАХ\" ПРАВИТЕЛЬСТВА РФ",
         "kinds: ПИСЬМО; bodies: ЗАО \"ЛУЧ\"; dates: 01.02.2002; numbers: 3"},
        // A leading kind in angle brackets stays in the head...
        {"<ПИСЬМО> МИНФИНА РФ ОТ 01.02.2002 N 7 <О НАЛОГАХ>",
         "kinds: ПИСЬМО; bodies: МИНФИН РФ; dates: 01.02.2002; numbers: 7"},
        // ... anything else starts the name at position 0, which reads no dates or numbers.
        {"<ПИСЬМЕЦО> МИНФИНА РФ ОТ 01.02.2002 N 7 <О НАЛОГАХ>", "bodies: МИНФИН РФ"},
        // An angle bracket wins over an earlier quote.
        {"ПРИКАЗ \"О ФОРМЕ\" <ПИСЬМО МИНФИНА РФ> N 5",
         "kinds: ПРИКАЗ; bodies: МИНФИН РФ; numbers: 5"},
        // The name is searched again when the tail holds an accepting word.
        {"ПРИКАЗ МИНФИНА РФ \"ОБ ИЗМЕНЕНИИ ПОЛОЖЕНИЕ ПРАВИТЕЛЬСТВОМ РФ\" УТВ.",
         "kinds: ПРИКАЗ, ПОЛОЖЕНИЕ; bodies: МИНФИН РФ, ПРАВИТЕЛЬСТВО РФ"},
        {"ПРИКАЗ МИНФИНА РФ \"ОБ ИЗМЕНЕНИИ ПОЛОЖЕНИЕ ПРАВИТЕЛЬСТВОМ РФ\"",
         "kinds: ПРИКАЗ; bodies: МИНФИН РФ"},
        // The name ends before "(ВМЕСТЕ С" even when the group is not at the end.
        {"ПИСЬМО \"О ЦЕНАХ\" (ВМЕСТЕ С \"ПРАВИЛАМИ\") И ПРОЧЕЕ \"X\"", "kinds: ПИСЬМО"},
        {"ЗАКОН (ОТ 01.02.2002) N 5", "kinds: ЗАКОН; dates: 01.02.2002; numbers: 5"},
    });
}

TEST_F(TitleRecognizerTest, DefaultBodyTakesTheFirstDateOrToday) {
    ExpectTitles({
        // Today (15.06.2020) is after the rule's date; the rule sees the unmasked kind word.
        {"ПРИКАЗ МИНФИНА N 7", "kinds: ПРИКАЗ; bodies: МИНФИН РОССИИ; numbers: 7"},
        {"ПРИКАЗ МИНФИНА ОТ 01.02.2002", "kinds: ПРИКАЗ; dates: 01.02.2002"},
        {"ПРИКАЗ МИНФИНА ОТ 01.02.2005 И ОТ 01.02.2002",
         "kinds: ПРИКАЗ; bodies: МИНФИН РОССИИ; dates: 01.02.2005, 01.02.2002"},
        // A body found in the name comes too late to prevent the default.
        {"ПРИКАЗ МИНФИНА \"О ПРАВИЛАХ\" <МИНФИНОМ РФ>", "kinds: ПРИКАЗ; bodies: МИНФИН РОССИИ"},
    });
}

// МИНТРУДА РФ named three bodies in turn, with a gap between the second and the third: an alias
// of a body named "..." and rules without a kind that give it the body of the title's date.
class DatedFormTest : public TitleRecognizerTest {
protected:
    void AddDatedRule(std::string_view replaced, std::string_view replacing, std::string_view kind,
                      OleDate first, OleDate last) {
        DefaultBodyRule rule;
        rule.replaced_body = W(replaced);
        rule.replacing_body = W(replacing);
        rule.doc_kind = W(kind);
        if (first.status != OleDate::kValid) {
            rule.before_date = last;  // the day after the last
            rule.check_before = 1;
        } else if (last.status != OleDate::kValid) {
            rule.after_date = first;  // the day before the first
            rule.check_after = 1;
        } else {
            rule.ranges.push_back({first, last});
            rule.check_between = 1;
        }
        default_bodies_.Add(std::move(rule));
    }
    void AddLabourRules(std::string_view kind) {
        const OleDate none = OleDate::Null();
        AddDatedRule(" МИНТРУДА РФ ", "МИНТРУД", kind, none, OleDate::FromDateTime(1996, 8, 14));
        AddDatedRule(" МИНТРУДА РФ ", "МИНТРУДСОЦРАЗВИТИЯ", kind,
                     OleDate::FromDateTime(1996, 8, 14), OleDate::FromDateTime(2004, 3, 8));
        AddDatedRule(" МИНТРУДА РФ ", "МИНТРУДСОЦЗАЩИТЫ", kind, OleDate::FromDateTime(2012, 5, 20),
                     none);
    }
};

TEST_F(DatedFormTest, ShortFormGetsTheBodyOfTheDateBesideOtherBodies) {
    AddBody({"...", "", ""}, {{"МИНТРУД РФ", "МИНТРУДА РФ", "МИНТРУДОМ РФ"}});
    AddLabourRules("");
    ExpectTitles({
        {"ПРИКАЗ МИНТРУДА РФ ОТ 01.02.2000 N 5",
         "kinds: ПРИКАЗ; bodies: МИНТРУДСОЦРАЗВИТИЯ; dates: 01.02.2000; numbers: 5"},
        // a joint act: the form keeps its place among the bodies
        {"ПРИКАЗ МИНТРУДА РФ N 1, МИНФИНА РФ N 2 ОТ 01.02.2015",
         "kinds: ПРИКАЗ; bodies: МИНТРУДСОЦЗАЩИТЫ, МИНФИН РФ; dates: 01.02.2015; numbers: 1, 2"},
        // no body of that date: the form names none, the other body stays
        {"ПРИКАЗ МИНТРУДА РФ N 1, МИНФИНА РФ N 2 ОТ 01.02.2008",
         "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2008; numbers: 1, 2"},
        // in a bracket group, dated by the group's date, which is read after the body
        {"ПОЛОЖЕНИЕ \"О ЛУЧЕ\" (УТВ. ПРИКАЗОМ МИНТРУДА РФ 01.02.1995 N 5)",
         "kinds: ПОЛОЖЕНИЕ, ПРИКАЗ; bodies: МИНТРУД; dates: 01.02.1995; numbers: 5"},
        // in the instrumental; no date: today's body
        {"ПОЛОЖЕНИЕ \"О ЛУЧЕ\" УТВ. МИНТРУДОМ РФ", "kinds: ПОЛОЖЕНИЕ; bodies: МИНТРУДСОЦЗАЩИТЫ"},
    });
}

// A body named "..." whose form has no rule without a kind, and rules without a kind whose form
// belongs to a real body, are read as the dictionaries say of any body and any rule: a body named
// "..." masks its forms and names none, and the default bodies apply only where the title names
// no body.
TEST_F(DatedFormTest, OtherDictionariesReadAsBefore) {
    const std::vector<std::string_view> titles = {
        "ПРИКАЗ МИНТРУДА РФ ОТ 01.02.2015",
        "ПРИКАЗ МИНТРУДА РФ N 1, МИНФИНА РФ N 2 ОТ 01.02.2015",
        "ПОЛОЖЕНИЕ \"О ЛУЧЕ\" УТВ. МИНТРУДОМ РФ",
    };
    struct Dictionaries {
        std::string_view what;
        std::string_view owner;  // of the form
        std::string_view rule_kind;
        std::vector<std::string_view> expected;  // per title
    };
    const std::vector<Dictionaries> variants = {
        {"rules with a kind",
         "...",
         "ПРИКАЗ",
         {"kinds: ПРИКАЗ; bodies: МИНТРУДСОЦЗАЩИТЫ; dates: 01.02.2015",
          "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2015; numbers: 1, 2",
          "kinds: ПОЛОЖЕНИЕ"}},
        {"no rules",
         "...",
         "",
         {"kinds: ПРИКАЗ; dates: 01.02.2015",
          "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2015; numbers: 1, 2",
          "kinds: ПОЛОЖЕНИЕ"}},
        {"the form a real body's",
         "МИНТРУД РОССИИ",
         "",
         {"kinds: ПРИКАЗ; bodies: МИНТРУД РОССИИ; dates: 01.02.2015",
          "kinds: ПРИКАЗ; bodies: МИНТРУД РОССИИ, МИНФИН РФ; dates: 01.02.2015; numbers: 1, 2",
          "kinds: ПОЛОЖЕНИЕ; bodies: МИНТРУД РОССИИ"}},
    };
    const IssuingBodyDictionary plain_bodies = bodies_;
    const DefaultBodyDictionary plain_rules = default_bodies_;
    for (const Dictionaries& variant : variants) {
        bodies_ = plain_bodies;
        default_bodies_ = plain_rules;
        AddBody({variant.owner, "", ""}, {{"МИНТРУД РФ", "МИНТРУДА РФ", "МИНТРУДОМ РФ"}});
        if (variant.what != "no rules") {
            AddLabourRules(variant.rule_kind.empty() ? "" : " ПРИКАЗ ");
        }
        for (std::size_t t = 0; t < titles.size(); ++t) {
            EXPECT_EQ(Recognize(titles[t]), variant.expected[t])
                << variant.what << ": " << titles[t];
        }
    }
}

TEST_F(TitleRecognizerTest, TrailingGroups) {
    ExpectTitles({
        // Kinds opening the quoted names, in table order (ПРАВИЛА is tried before ПОЛОЖЕНИЕ).
        {"ПРИКАЗ \"О РЕЕСТРЕ\" (ВМЕСТЕ С \"ПОЛОЖЕНИЕМ О ЛУЧЕ\", \"ПРАВИЛАМИ ВЕДЕНИЯ\")",
         "kinds: ПРИКАЗ, ПРАВИЛА, ПОЛОЖЕНИЕ"},
        {"ПОЛОЖЕНИЕ \"О ЛУЧЕ\" (ВМЕСТЕ С ПИСЬМОМ МИНФИНА РФ ОТ 01.02.2002 N 4 \"О СРОКАХ\", "
         "\"О ЦЕНАХ\" ОТ 03.04.2005 N 6)",
         "kinds: ПОЛОЖЕНИЕ, ПИСЬМО; bodies: МИНФИН РФ; dates: 01.02.2002, 03.04.2005; "
         "numbers: 4, 6"},
        // The title is a single group: nothing in head, name or tail, the group is read.
        {"(ВМЕСТЕ С ПОЛОЖЕНИЕМ)", "kinds: ПОЛОЖЕНИЕ"},
        // Groups are read last group first.
        {"ЗАКОН \"О ЛУЧЕ\" (ОТ 01.02.2002) (ОТ 03.04.2005)",
         "kinds: ЗАКОН; dates: 03.04.2005, 01.02.2002"},
        {"ЗАКОН \"О ЛУЧЕ\" (РЕД. ОТ 03.04.2005)", "kinds: ЗАКОН; dates: 03.04.2005"},
        // ОТ alone, after the group's first word at most.
        {"ПРАВИЛА \"О ЛУЧЕ\" (ОТ 01.02.2002 N 5)", "kinds: ПРАВИЛА; dates: 01.02.2002; numbers: 5"},
        {"ПРАВИЛА \"О ЛУЧЕ\" (А ОТ 01.02.2002)", "kinds: ПРАВИЛА; dates: 01.02.2002"},
        {"ПРАВИЛА \"О ЛУЧЕ\" (СМ. ОТ 01.02.2002)", "kinds: ПРАВИЛА"},
        {"ПРАВИЛА \"О ЛУЧЕ\" (ОТ 01.02.2002, УТВ. N 5)", "kinds: ПРАВИЛА"},
        {"ПРАВИЛА \"О ЛУЧЕ\" (ДОКУМЕНТ 01.02.2002)", "kinds: ПРАВИЛА"},
        // A phrase with own formats reads one date, the first after it.
        {"ПРАВИЛА \"О ЛУЧЕ\" (УТВ. ПРИКАЗОМ МИНФИНА РФ 01.02.2002 N 5 И 03.04.2005)",
         "kinds: ПРАВИЛА, ПРИКАЗ; bodies: МИНФИН РФ; dates: 01.02.2002; numbers: 5"},
        // Each phrase reads its own segment, in the order they stand.
        {"ПРАВИЛА \"О ЛУЧЕ\" (УТВ. ПРИКАЗОМ МИНФИНА РФ РЕД. ПИСЬМОМ 01.02.2002)",
         "kinds: ПРАВИЛА, ПРИКАЗ, ПИСЬМО; bodies: МИНФИН РФ; dates: 01.02.2002"},
    });
}

TEST_F(TitleRecognizerTest, SearchQuotedAttributesReadsQuotedNamesInTheirOrder) {
    options_.SearchQuotedAttributes = 1;
    ExpectTitles({
        {"ПРИКАЗ \"О РЕЕСТРЕ\" (ВМЕСТЕ С \"ПОЛОЖЕНИЕМ О ЛУЧЕ\", \"ПРАВИЛАМИ ВЕДЕНИЯ\")",
         "kinds: ПРИКАЗ, ПОЛОЖЕНИЕ, ПРАВИЛА"},
        // The quoted parts are gone before the phrase search.
        {"ПРАВИЛА \"О ЛУЧЕ\" (УТВ. \"ПРИКАЗОМ\" <ПИСЬМОМ> И ПОЛОЖЕНИЕМ)",
         "kinds: ПРАВИЛА, ПРИКАЗ, ПИСЬМО, ПОЛОЖЕНИЕ"},
    });
}

TEST_F(TitleRecognizerTest, IgnoredBracketsAreRemovedFirst) {
    ignored_brackets_.Add(W("РЕД."));
    ExpectTitles({
        {"ЗАКОН \"О ЛУЧЕ\" (РЕД. ОТ 03.04.2005)", "kinds: ЗАКОН"},
        {"ЗАКОН (РЕД. ОТ 03.04.2005) ОТ 01.02.2002", "kinds: ЗАКОН; dates: 01.02.2002"},
    });
}

// A title of a quarter of a megabyte: many ignored groups, dates with year words and no quote
// until the name at the very end. Every stage must stay linear in the title's length for this to
// take milliseconds.
TEST_F(TitleRecognizerTest, LongTitleIsReadWhole) {
    ignored_brackets_.Add(W("РЕД."));
    constexpr int kRepeats = 5000;
    std::string title = "ПРИКАЗ МИНФИНА РФ ОТ 01.02.2002";
    std::string dates = "01.02.2002";
    for (int i = 0; i < kRepeats; ++i) {
        title += " (РЕД. ОТ 03.04.2005) 1 ФЕВРАЛЯ 2002 Г.";
        dates += ", 01.02.2002";
    }
    title += " \"О ЛУЧЕ\"";
    EXPECT_EQ(Recognize(title), "kinds: ПРИКАЗ; bodies: МИНФИН РФ; dates: " + dates);
}

TEST_F(TitleRecognizerTest, SkipKindsAfterAcceptingWords) {
    const std::vector<TitleCase> skipped = {
        {"О ФОРМЕ \"ОТЧЕТА\" УТВ. ПРИКАЗОМ МИНФИНА РФ", "bodies: МИНФИН РФ"},
        {"О ФОРМЕ \"ОТЧЕТА\" УТВ. ПРИКАЗОМ И ПИСЬМО", "kinds: ПИСЬМО"},
    };
    const std::vector<TitleCase> not_skipped = {
        {"О ФОРМЕ \"ОТЧЕТА\" УТВ. ПРИКАЗОМ МИНФИНА РФ", "kinds: ПРИКАЗ; bodies: МИНФИН РФ"},
        {"О ФОРМЕ \"ОТЧЕТА\" УТВ. ПРИКАЗОМ И ПИСЬМО", "kinds: ПРИКАЗ, ПИСЬМО"},
        // Without an accepting word the option changes nothing.
        {"О ФОРМЕ \"ОТЧЕТА\" ПРИКАЗОМ", "kinds: ПРИКАЗ"},
    };
    ExpectTitles(not_skipped);
    options_.SkipKindsAfterAcceptingWords = 1;
    ExpectTitles(skipped);
    ExpectTitles({not_skipped.back()});
}

TEST_F(TitleRecognizerTest, RequireOtBeforeDate) {
    options_.RequireOtBeforeDate = 1;
    ExpectTitles({
        {"ПРИКАЗ N 12 01.02.2002", "kinds: ПРИКАЗ; numbers: 12"},
        {"ПРИКАЗ N 12 ОТ 01.02.2002", "kinds: ПРИКАЗ; dates: 01.02.2002; numbers: 12"},
        // Phrase segments without formats read dates anywhere.
        {"ПРАВИЛА \"О ЛУЧЕ\" (РЕД. 01.02.2002)", "kinds: ПРАВИЛА; dates: 01.02.2002"},
        {"ПРАВИЛА \"О ЛУЧЕ\" (ВМЕСТЕ С ПИСЬМОМ 01.02.2002)", "kinds: ПРАВИЛА, ПИСЬМО"},
    });
}

TEST_F(TitleRecognizerTest, MultiWordNumbersAreFoundOncePerTitle) {
    EXPECT_EQ(Recognize("ЗАКОН ОТ 01.02.2002 N 123 ФЗ \"О ЛУЧЕ\" СМ. N 123 ФЗ", {"123 ФЗ"}),
              "kinds: ЗАКОН; dates: 01.02.2002; numbers: 123 ФЗ, 123");
    // Each title starts again from the record's list.
    TitleRecognizer recognizer = MakeRecognizer();
    const std::vector<std::string> numbers = {W("123 ФЗ")};
    for (int title = 0; title < 2; ++title) {
        EXPECT_EQ(testing::Describe(recognizer.Recognize(W("ЗАКОН N 123 ФЗ"), numbers)),
                  "kinds: ЗАКОН; numbers: 123 ФЗ");
    }
}

TEST_F(TitleRecognizerTest, EmptyTitleReadsNothing) {
    // A rule that applies to any text, dated or not.
    AddDefaultBody("", "ГОСОРГАН", "", OleDate::FromDateTime(1950, 1, 1));
    default_bodies_.Records().insert(default_bodies_.Records().begin(),
                                     default_bodies_.Records().back());
    EXPECT_EQ(Recognize(""), "");
    EXPECT_EQ(Recognize(" "), "bodies: ГОСОРГАН");
}

TEST_F(TitleRecognizerTest, BlankDictionaryEntriesMatchNothing) {
    // A kind without its instrumental, a body without its genitive, an empty accepting word and
    // a quoted body with an empty genitive.
    AddKind({"СПРАВКА", "", ""});
    AddBody({"ГОСДУМА", "", "ГОСДУМОЙ"});
    AddBody({"\"ВЕСНА\"", "", "\"ВЕСНОЙ\""});
    accepting_words_.Add("");
    options_.SkipKindsAfterAcceptingWords = 1;
    ExpectTitles({
        {"О ФОРМЕ \"ОТЧЕТА\" ДЛЯ БАНКОВ", ""},
        {"ЗАКОН ОТ 01.02.2002", "kinds: ЗАКОН; dates: 01.02.2002"},
        {"О ФОРМЕ \"ОТЧЕТА\" ПРИКАЗОМ", "kinds: ПРИКАЗ"},
        {"\"О ЛУЧЕ\" ПРАВИТЕЛЬСТВА РФ", "bodies: ПРАВИТЕЛЬСТВО РФ"},
    });
}

TEST_F(TitleRecognizerTest, CombinationKindAtTheStartOfTheName) {
    struct Case {
        std::string_view name;  // as prepared: framed by spaces
        bool ignore_quotes;
        std::string_view expected;
    };
    const Case cases[] = {
        {" ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О СЧЕТАХ ", false, "combination: ПОЛОЖЕНИЕ"},
        {" \"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ", false, "combination: ПОЛОЖЕНИЕ"},
        {" \"\"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ", false, ""},
        {" \"\"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ", true, "combination: ПОЛОЖЕНИЕ"},
        {" ОБ УТВЕРЖДЕНИИ \"ПОЛОЖЕНИЯ\" ", false, ""},
        {" ОБ УТВЕРЖДЕНИИ \"ПОЛОЖЕНИЯ\" ", true, "combination: ПОЛОЖЕНИЕ"},
        {" О ПОРЯДКЕ ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ", true, ""},
        // Only the first occurrence counts.
        {" X ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ ", false, ""},
        // Names of up to 4 bytes are not searched without their quotes.
        {" \"\"ОБ", true, ""},
    };
    for (const Case& c : cases) {
        CombinationStage stage(combinations_, c.ignore_quotes);
        AttributeSet set;
        stage.FindCombinationKind(W(c.name), set);
        EXPECT_EQ(testing::Describe(set), c.expected) << c.name;
    }
    // Not set when it is already one of the kinds.
    EXPECT_EQ(Recognize("ПОЛОЖЕНИЕ \"ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О ЛУЧЕ\""), "kinds: ПОЛОЖЕНИЕ");
}

TEST_F(TitleRecognizerTest, NameSplit) {
    // Positions of name start, mode and name end for titles as normalised.
    struct Case {
        std::string_view title;
        std::size_t start;
        NameMode mode;
        std::ptrdiff_t end;
    };
    const Case cases[] = {
        {"", 0, NameMode::kQuote, -1},
        {"ABC", 3, NameMode::kQuote, 2},
        {"A \"B\" C", 2, NameMode::kQuote, 4},
        {"A \"B", 2, NameMode::kQuote, 2},
        {"\"AB", 0, NameMode::kQuote, 2},
        {"A \"B\" C <D> E", 8, NameMode::kAngle, 10},
        // The name ends before "(ВМЕСТЕ С"; position 0 is never an end.
        {"\"A\" (ВМЕСТЕ С \"B\")", 0, NameMode::kQuote, 2},
        {"\"A (ВМЕСТЕ С \"B\")", 0, NameMode::kQuote, 16},
        {"<ПИСЬМО> A <B>", 11, NameMode::kAngle, 13},
        {"<ПИСЬМЕЦО> A <B>", 0, NameMode::kAngle, 15},
        {"<ПИСЬМО> A \"B\"", 11, NameMode::kQuote, 13},
        // A body's quotes and the byte after them are skipped.
        {"ЗАО \"ЛУЧ\"\" \"B\"", 11, NameMode::kQuote, 13},
    };
    const FormTable kinds = BuildKindForms(kinds_);
    std::vector<std::string> quoted;
    BuildBodyForms(bodies_, quoted);
    for (const Case& c : cases) {
        const std::string title = W(c.title);
        QuoteRanges ranges;
        ranges.Build(title, quoted);
        const NameStart start = FindNameStart(title, kinds, ranges);
        EXPECT_EQ(start.position, c.start) << c.title;
        EXPECT_EQ(start.mode, c.mode) << c.title;
        EXPECT_EQ(FindNameEnd(title, start.mode, ranges), c.end) << c.title;
    }
}

}  // namespace
}  // namespace lorvane
