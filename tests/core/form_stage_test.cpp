// The prepared form tables and the kind and body stages that search them.

#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "recognize/body_stage.h"
#include "recognize/form_matcher.h"
#include "recognize/form_tables.h"
#include "recognize/kind_stage.h"
#include "text/rank_selection_sort.h"
#include "recognizer_fixture.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

using testing::Describe;
using testing::W;

// Checks the prepared kind and body form tables and the kind and body stages that search them.
// Each fixture helper rebuilds the table and a ScanFormMatcher from the records added so far, runs
// a stage over an encoded working copy of the text and returns the described AttributeSet, plus,
// on request, the masked copy decoded back to UTF-8. The tests cover row order, patterns, matching
// per grammatical case, masking, default bodies chosen by date, and the plain-substring
// accepting-word check. The first test ties SelectionSortByRank to the generic SelectionSort,
// whose exchange order the row order tests depend on.
TEST(RankSelectionSort, LeavesTheOrderOfThePlainSelectionSort) {
    // A fixed seed makes all 500 rounds repeat exactly, so a failing round number can be rerun.
    std::mt19937 random(20240611);
    for (int round = 0; round < 500; ++round) {
        // Sizes run from 0 to 39, so empty and one-element vectors are included.
        const std::size_t size = random() % 40;
        // One to five levels give ranks from -1 up to levels - 2; with few levels most ranks tie,
        // and ties are where the exchanges of a selection sort decide the final order.
        const int levels = 1 + static_cast<int>(random() % 5);
        std::vector<int> ranks(size);
        for (int& rank : ranks) {
            rank = static_cast<int>(random() % static_cast<unsigned>(levels)) - 1;
        }
        // Both sorts start from the identity permutation 0..size-1 and permute element indices,
        // not the ranks themselves.
        std::vector<std::size_t> expected(size);
        std::iota(expected.begin(), expected.end(), std::size_t{0});
        std::vector<std::size_t> actual = expected;
        // The reference order compares the ranks of the indexed elements, which is what
        // SelectionSortByRank must reproduce tie for tie.
        SelectionSort(expected, [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
        SelectionSortByRank(actual, ranks);
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}

class FormTablesTest : public testing::RecognizerFixture {
protected:
    // Returns one "key, nominative" string per table row: the record's stored main name followed
    // by the form the row holds, which for an alias is the alias's own nominative.
    std::vector<std::string> KindRows() {
        std::vector<std::string> rows;
        const FormTable table = BuildKindForms(kinds_);
        for (const FormEntry& row : table.Rows()) {
            rows.push_back(testing::Joined({row.key, row.nominative}));
        }
        return rows;
    }
};

TEST_F(FormTablesTest, RowsFollowTheSelectionSortOfTheirWordCounts) {
    // Aliases follow their record. A nominative under 2 bytes counts no words, so Ж goes first;
    // the exchanges that bring the one-word rows forward send "два а" behind "два б".
    AddKind({"два а"}, {{"два б"}});
    AddKind({"один"});
    AddKind({"ПРИКАЗ"}, {{"Ж"}});
    // Start: ДВА А, ДВА Б, ОДИН, ПРИКАЗ, Ж. Position 0 takes Ж (0 words) and sends ДВА А to the
    // end. Position 1 takes ОДИН, position 2 takes ПРИКАЗ, and the two two-word rows tie, so ДВА Б
    // stays ahead of ДВА А.
    EXPECT_EQ(KindRows(), (std::vector<std::string>{"ПРИКАЗ, Ж", "один, ОДИН", "ПРИКАЗ, ПРИКАЗ",
                                                    "два а, ДВА Б", "два а, ДВА А"}));
}

TEST_F(FormTablesTest, PatternsOfBlankFormsAreEmpty) {
    AddKind({"ПРИКАЗ", "", "ПРИКАЗОМ"});
    AddKind({"РЕШЕНИЕ", "  ", "   "});
    const FormTable table = BuildKindForms(kinds_);
    ASSERT_EQ(table.Size(), 2u);
    // Each pattern is the encoded form with a leading space, so a match can only begin at a word
    // start; the quoted instrumental puts a quote between the space and the word.
    EXPECT_EQ(table.Pattern(0, FormPattern::kNominative), W(" ПРИКАЗ"));
    // The empty genitive gives an empty pattern, not a lone space.
    EXPECT_EQ(table.Pattern(0, FormPattern::kGenitive), "");
    EXPECT_EQ(table.Pattern(0, FormPattern::kQuotedInstrumental), W(" \"ПРИКАЗОМ"));
    // Whitespace-only forms count as blank too.
    EXPECT_EQ(table.Pattern(1, FormPattern::kGenitive), "");
    EXPECT_EQ(table.Pattern(1, FormPattern::kInstrumental), "");
}

TEST_F(FormTablesTest, QuotedBodyFormsAreCollectedAsStored) {
    AddBody({"ЗАО \"луч\"", "зао \"луч\"", "ЗАО \"ЛУЧ\""}, {{"ЛУЧ", "ЛУЧА", "ЛУЧОМ"}});
    AddBody({"МИНФИН РФ", "МИНФИНА РФ", "МИНФИНОМ РФ"}, {{"\"ФИН\"", "", "\"ФИН\"ОМ"}});
    std::vector<std::string> quoted;
    // Forms are collected in their stored case, not uppercased. A set that carries quotes
    // contributes all three of its forms in order, its empty genitive included; the unquoted alias
    // ЛУЧ and the unquoted record МИНФИН РФ add nothing.
    BuildBodyForms(bodies_, quoted);
    EXPECT_EQ(testing::Joined(quoted),
              "ЗАО \"луч\", зао \"луч\", ЗАО \"ЛУЧ\", \"ФИН\", , \"ФИН\"ОМ");
}

class FormStageTest : public testing::RecognizerFixture {
protected:
    // Runs the kind stage on the UTF-8 text; returns what it found and the masked text.
    std::string Kinds(std::string_view text, KindCase mode, std::string* masked = nullptr) {
        // The table and matcher are rebuilt on every call, so records added between calls are
        // seen.
        const FormTable table = BuildKindForms(kinds_);
        ScanFormMatcher matcher(table);
        KindStage stage(table, matcher);
        // The stage searches and masks this encoded copy in place; the caller's text is left
        // unchanged.
        std::string work = W(text);
        AttributeSet set;
        stage.FindKinds(work, set, mode);
        if (masked) {
            *masked = Cp1251ToUtf8(work);
        }
        // Describe yields an empty string when the set found nothing, which is what the no-match
        // cases expect.
        return Describe(set);
    }
    std::string Bodies(std::string_view text, BodyCase mode, std::string* masked = nullptr) {
        std::vector<std::string> quoted;
        // The quoted list is filled but not used by these helpers.
        const FormTable table = BuildBodyForms(bodies_, quoted);
        ScanFormMatcher matcher(table);
        // The clock lambda reads today_ through this at each call, so later assignments to today_
        // reach a stage that already exists.
        BodyStage stage(table, matcher, default_bodies_, [this] { return today_; });
        std::string work = W(text);
        AttributeSet set;
        stage.FindBodies(work, set, mode);
        if (masked) {
            *masked = Cp1251ToUtf8(work);
        }
        return Describe(set);
    }
};

TEST_F(FormStageTest, KindsInEachCase) {
    AddKind({"ПОСТАНОВЛЕНИЕ", "ПОСТАНОВЛЕНИЯ", "ПОСТАНОВЛЕНИЕМ"});
    AddKind({"ЗАКОН", "ЗАКОНА", "ЗАКОНОМ"});
    AddKind({"ФЕДЕРАЛЬНЫЙ ЗАКОН", "", "ФЕДЕРАЛЬНЫМ ЗАКОНОМ"}, {{"ФЗ", "", "ФЗ"}});
    AddKind({"ПОЛОЖЕНИЕ", "", "ПОЛОЖЕНИЕМ"});
    AddKind({"ПРИКАЗ", "", "ПРИКАЗОМ"});
    struct Case {
        std::string_view text;
        KindCase mode;
        std::string_view expected;
    };
    // The last three cases show that a quoted form matches only in the quoted mode, and that the
    // edges of the text act as word boundaries: a form with no surrounding spaces still matches.
    const Case cases[] = {
        {" ФЕДЕРАЛЬНЫЙ ЗАКОН ОТ ", KindCase::kNominative, "kinds: ФЕДЕРАЛЬНЫЙ ЗАКОН"},
        // An alias reports its record's main nominative.
        {" ФЗ ОТ ", KindCase::kNominative, "kinds: ФЕДЕРАЛЬНЫЙ ЗАКОН"},
        // Whole words at the end, a prefix at the start of a word.
        {" ПРИКАЗОМ ", KindCase::kNominative, ""},
        {" ПРИКАЗ", KindCase::kNominative, "kinds: ПРИКАЗ"},
        {"ПОДПРИКАЗ ", KindCase::kNominative, ""},
        {" УТВ. ПРИКАЗОМ И ЗАКОНОМ ", KindCase::kInstrumental, "kinds: ПРИКАЗ, ЗАКОН"},
        {" УТВ. ПРИКАЗОМ ", KindCase::kQuotedInstrumental, ""},
        {" \"ПОЛОЖЕНИЕМ О ", KindCase::kQuotedInstrumental, "kinds: ПОЛОЖЕНИЕ"},
        {" \"ПОЛОЖЕНИЕМ\" ", KindCase::kQuotedInstrumental, "kinds: ПОЛОЖЕНИЕ"},
        {"\"ПОЛОЖЕНИЕМ\"", KindCase::kQuotedInstrumental, "kinds: ПОЛОЖЕНИЕ"},
        {" \"ПОЛОЖЕНИЕМ\" ", KindCase::kInstrumental, ""},
    };
    for (const Case& c : cases) {
        // Streaming the text names the failing case.
        EXPECT_EQ(Kinds(c.text, c.mode), c.expected) << c.text;
    }
}

TEST_F(FormStageTest, KindsMaskTheirWordsFromTheFirstOccurrenceOfTheForm) {
    AddKind({"ПОСТАНОВЛЕНИЕ"});
    AddKind({"ПРИКАЗ"});
    std::string masked;
    EXPECT_EQ(Kinds(" ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА РФ ОТ ", KindCase::kNominative, &masked),
              "kinds: ПОСТАНОВЛЕНИЕ");
    // The mask keeps spaces and replaces each letter with one asterisk, 13 for ПОСТАНОВЛЕНИЕ.
    EXPECT_EQ(masked, " ************* ПРАВИТЕЛЬСТВА РФ ОТ ");
    // ПРИКАЗ matches as a whole word, but the masking starts where " ПРИКАЗ" first occurs.
    EXPECT_EQ(Kinds(" ПРИКАЗЫ И ПРИКАЗ ", KindCase::kNominative, &masked), "kinds: ПРИКАЗ");
    // The first " ПРИКАЗ" is the start of ПРИКАЗЫ, so the whole word ПРИКАЗЫ (7 letters) is
    // masked, while the real match later in the text is left as it is.
    EXPECT_EQ(masked, " ******* И ПРИКАЗ ");
}

TEST_F(FormStageTest, LongerKindsAreTakenFirstAndHideTheirWords) {
    AddKind({"ЗАКОН"});
    AddKind({"ФЕДЕРАЛЬНЫЙ ЗАКОН"});
    std::string masked;
    EXPECT_EQ(Kinds(" ФЕДЕРАЛЬНЫЙ ЗАКОН И ЗАКОН ", KindCase::kNominative, &masked),
              "kinds: ФЕДЕРАЛЬНЫЙ ЗАКОН, ЗАКОН");
    // The two-word row is tried first and masks both of its words; ЗАКОН then matches only the
    // later, separate occurrence.
    EXPECT_EQ(masked, " *********** ***** И ***** ");
    // With the inner ЗАКОН hidden, the one-word row finds nothing, so ЗАКОН is not reported a
    // second time.
    EXPECT_EQ(Kinds(" ФЕДЕРАЛЬНЫЙ ЗАКОН ", KindCase::kNominative), "kinds: ФЕДЕРАЛЬНЫЙ ЗАКОН");
}

TEST_F(FormStageTest, ARowCanMatchWhatAnEarlierMatchMasked) {
    // Rows are tried from the last: ПРИКАЗ is masked first, and the masked word is what the
    // next row names. A matcher that only reports rows present in the unmasked text would miss it.
    AddKind({"******"});
    AddKind({"ПРИКАЗ"});
    // Both are reported, in the order they were found: ПРИКАЗ first, then the row that matches its
    // mask.
    EXPECT_EQ(Kinds(" ПРИКАЗ ", KindCase::kNominative), "kinds: ПРИКАЗ, ******");
}

TEST_F(FormStageTest, BodiesInEachCase) {
    AddBody({"МИНФИН РФ", "МИНФИНА РФ", "МИНФИНОМ РФ"});
    AddBody({"РФ", "РФ", "РФ"});
    AddBody({"ПРАВИТЕЛЬСТВО РФ", "ПРАВИТЕЛЬСТВА РФ", "ПРАВИТЕЛЬСТВОМ РФ"},
            {{"ПРАВИТЕЛЬСТВО", "ПРАВИТЕЛЬСТВА", "ПРАВИТЕЛЬСТВОМ"}});
    struct Case {
        std::string_view text;
        BodyCase mode;
        std::string_view expected;
    };
    // Each found body masks its words, so РФ is not reported again inside МИНФИНА РФ or
    // ПРАВИТЕЛЬСТВОМ РФ; in the МИНФИН case the genitive of the longer record does not match,
    // leaving only РФ. The alias ПРАВИТЕЛЬСТВОМ reports its record's main name, and РФФ is not the
    // whole word РФ.
    const Case cases[] = {
        {" ПРИКАЗ МИНФИНА РФ ОТ 01.02.2002 N 12 ", BodyCase::kGenitive, "bodies: МИНФИН РФ"},
        {" ПРИКАЗ МИНФИН РФ ОТ ", BodyCase::kGenitive, "bodies: РФ"},
        {" УТВ. ПРАВИТЕЛЬСТВОМ РФ ", BodyCase::kInstrumental, "bodies: ПРАВИТЕЛЬСТВО РФ"},
        {" УТВ. ПРАВИТЕЛЬСТВОМ ", BodyCase::kInstrumental, "bodies: ПРАВИТЕЛЬСТВО РФ"},
        {"МИНФИНА РФ", BodyCase::kGenitive, "bodies: МИНФИН РФ"},
        {" МИНФИНА РФФ ", BodyCase::kGenitive, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bodies(c.text, c.mode), c.expected) << c.text;
    }
}

TEST_F(FormStageTest, BodiesMaskTheirFirstWholeWordOccurrence) {
    // Unlike kinds, whose masking starts at the first prefix occurrence.
    AddBody({"МИНФИН РФ", "МИНФИНА РФ", ""});
    // The same words as a kind let the two stages be compared on one text.
    AddKind({"МИНФИНА РФ"});
    std::string masked;
    EXPECT_EQ(Bodies(" МИНФИНА РФФ МИНФИНА РФ ", BodyCase::kGenitive, &masked),
              "bodies: МИНФИН РФ");
    // The body stage skips the prefix occurrence before РФФ and masks only the whole-word
    // occurrence.
    EXPECT_EQ(masked, " МИНФИНА РФФ ******* ** ");
    EXPECT_EQ(Kinds(" МИНФИНА РФФ МИНФИНА РФ ", KindCase::kNominative, &masked),
              "kinds: МИНФИНА РФ");
    // The kind stage masks two words from the prefix occurrence, covering РФФ in full, and leaves
    // the real match unmasked.
    EXPECT_EQ(masked, " ******* *** МИНФИНА РФ ");
}

TEST_F(FormStageTest, BlankFormsNeverMatch) {
    // Their pattern would be a lone space, found in every text.
    AddKind({"ПРИКАЗ", "", ""});
    // The main instrumental is a single space and the alias nominative is empty; the alias
    // instrumental and the main nominative are the only non-blank forms.
    AddKind({"УКАЗ", "", " "}, {{"", "", "УКАЗОМ"}});
    AddBody({"МИНФИН РФ", "", "МИНФИНОМ РФ"});
    AddBody({"ГОСДУМА", "   ", ""});
    EXPECT_EQ(Kinds(" УТВ. ПРИКАЗОМ ", KindCase::kInstrumental), "");
    EXPECT_EQ(Kinds(" УТВ. ПРИКАЗОМ ", KindCase::kQuotedInstrumental), "");
    // Found through the alias's instrumental and reported by the record's main name.
    EXPECT_EQ(Kinds(" УТВ. УКАЗОМ ", KindCase::kInstrumental), "kinds: УКАЗ");
    EXPECT_EQ(Kinds(" УКАЗ ", KindCase::kNominative), "kinds: УКАЗ");
    // The genitive of МИНФИН РФ is empty, and ГОСДУМА's genitive is only spaces.
    EXPECT_EQ(Bodies(" ПРИКАЗ МИНФИН РФ ", BodyCase::kGenitive), "");
    EXPECT_EQ(Bodies(" ПРИКАЗ ГОСДУМА ", BodyCase::kInstrumental), "");
}

TEST_F(FormStageTest, DefaultBodyIsAskedWithTheFirstDateOrToday) {
    AddDefaultBody("МИНФИНА", "МИНФИН РОССИИ", "ПРИКАЗ", OleDate::FromDateTime(2004, 3, 9));
    std::vector<std::string> quoted;
    const FormTable table = BuildBodyForms(bodies_, quoted);
    ScanFormMatcher matcher(table);
    BodyStage stage(table, matcher, default_bodies_, [this] { return today_; });
    // The head holds both the ПРИКАЗ and the МИНФИНА given to AddDefaultBody.
    const std::string head = W(" ПРИКАЗ МИНФИНА ОТ ");

    AttributeSet undated;  // today is 15.06.2020
    // With no date in the set, the stage uses the clock, which falls after the rule's date, so the
    // default body is added.
    stage.FindDefaultBody(head, undated);
    EXPECT_EQ(Describe(undated), "bodies: МИНФИН РОССИИ");

    AttributeSet early;
    early.AddDate(1, 2, 2002);
    early.AddDate(1, 2, 2005);
    // Only the first date counts: it falls before the rule's date, so the later second date does
    // not bring the body in.
    stage.FindDefaultBody(head, early);
    EXPECT_EQ(Describe(early), "dates: 01.02.2002, 01.02.2005");

    AttributeSet late;
    late.AddDate(1, 2, 2005);
    late.AddDate(1, 2, 2002);
    // Here the first date falls after the rule's date, so the body is added and the dates are kept
    // as they were.
    stage.FindDefaultBody(head, late);
    EXPECT_EQ(Describe(late), "bodies: МИНФИН РОССИИ; dates: 01.02.2005, 01.02.2002");

    // The stage built above sees this change through its lambda; with no dates and today before
    // the rule's date, nothing is added.
    today_ = OleDate::FromDateTime(2003, 1, 1);
    AttributeSet before_rule;
    stage.FindDefaultBody(head, before_rule);
    EXPECT_EQ(Describe(before_rule), "");
}

TEST(AcceptingWords, AnyEntryAsAPlainSubstringBlankEntriesNever) {
    AcceptingWordList words;
    words.Add(W(" "));
    words.Add("");
    words.Add(W("УТВ"));
    // УТВ is found as a plain substring inside a longer word in parentheses.
    EXPECT_TRUE(ContainsAcceptingWord(W("(УТВЕРЖДЕНО)"), words));
    // The match is case-sensitive, so the lower-case утв does not count.
    EXPECT_FALSE(ContainsAcceptingWord(W("утв. приказом"), words));
    // The blank entries are skipped, so a text full of spaces is still not accepted.
    EXPECT_FALSE(ContainsAcceptingWord(W("А Б В"), words));
    EXPECT_FALSE(ContainsAcceptingWord(W("А Б В"), AcceptingWordList{}));
}

}  // namespace
}  // namespace lorvane
