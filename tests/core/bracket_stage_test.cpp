#include "recognize/bracket_stage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "recognize/body_stage.h"
#include "recognize/form_matcher.h"
#include "recognize/kind_stage.h"
#include "recognize/number_stage.h"
#include "recognizer_fixture.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

using testing::Describe;
using testing::Joined;
using testing::W;

TEST(IgnoredBrackets, RemoveEachGroupUpToItsFirstClosingBracket) {
    struct Case {
        std::vector<std::string_view> entries;
        std::string_view title;
        std::string_view expected;
    };
    const Case cases[] = {
        {{"РЕД."}, "ЗАКОН (РЕД. ОТ 01.02.2002) И (РЕД. ОТ 03.04.2005)", "ЗАКОН  И "},
        // The entry must be followed by a space inside the bracket.
        {{"РЕД."}, "ЗАКОН (РЕД.) И (В РЕД. ОТ 1)", "ЗАКОН (РЕД.) И (В РЕД. ОТ 1)"},
        // A "(" inside does not extend the group.
        {{"РЕД."}, "А (РЕД. ОТ (Б) В) Г", "А  В) Г"},
        // Without a ")" after it the group stays, and so do later ones of the same entry.
        {{"РЕД."}, "А (РЕД. ОТ 1", "А (РЕД. ОТ 1"},
        // Entries are tried in dictionary order.
        {{"РЕД.", "СМ."}, "(РЕД. А (СМ. Б) В)", " В)"},
        {{"СМ.", "РЕД."}, "(РЕД. А (СМ. Б) В)", ""},
        {{}, "А (РЕД. Б)", "А (РЕД. Б)"},
    };
    for (const Case& c : cases) {
        IgnoredBracketList dictionary;
        for (std::string_view entry : c.entries) {
            dictionary.Add(W(entry));
        }
        std::string title = W(c.title);
        IgnoredBrackets(dictionary).Remove(title);
        EXPECT_EQ(Cp1251ToUtf8(title), c.expected) << c.title;
    }
}

// Removal copies the title once instead of deleting in place and searching from the start, and
// tries only the entries found through their first words; on random titles and entries (entries
// with brackets of their own included, so that a deletion can join a new group across its ends)
// it must leave what the plain loop leaves.
TEST(IgnoredBrackets, RemovalInOnePassLeavesWhatThePlainLoopLeaves) {
    const auto plain = [](std::string title, const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::string pattern = '(' + entry + ' ';
            for (std::size_t open = title.find(pattern); open != std::string::npos;
                 open = title.find(pattern)) {
                const std::size_t close = title.find(')', open);
                if (close == std::string::npos) {
                    break;
                }
                title.erase(open, close - open + 1);
            }
        }
        return title;
    };
    const std::vector<std::string> pieces = {"(", ")", "A", "B", " ", "(A ", "A)", "((", "(A) "};
    const std::vector<std::string> entry_pool = {"A", "A)", "(A", "B A", "", "A (A", ")"};
    std::mt19937 random(2026);
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::string> entries;
        for (int i = static_cast<int>(random() % 3); i > 0; --i) {
            entries.push_back(entry_pool[random() % entry_pool.size()]);
        }
        IgnoredBracketList dictionary;
        for (const std::string& entry : entries) {
            dictionary.Add(entry);
        }
        std::string title;
        for (int i = static_cast<int>(random() % 16); i > 0; --i) {
            title += pieces[random() % pieces.size()];
        }
        const std::string expected = plain(title, entries);
        for (const DictionarySearch search : {kIndexedSearch, kPlainSearch}) {
            std::string removed = title;
            IgnoredBrackets(dictionary, search).Remove(removed);
            ASSERT_EQ(removed, expected)
                << "title \"" << title << "\", index from " << search.index_from;
        }
    }
}

TEST(CutTrailingGroups, CutsTheGroupsThatEndTheTitleLastFirst) {
    struct Case {
        std::string_view title;
        std::string_view left;
        std::string_view groups;
    };
    const Case cases[] = {
        {"ПОЛОЖЕНИЕ (ВМЕСТЕ С А) (РЕД. Б)", "ПОЛОЖЕНИЕ ", "(РЕД. Б), (ВМЕСТЕ С А)"},
        {"X ((A))", "X ", "((A))"},
        {"X (A (B) C)", "X ", "(A (B) C)"},
        {"XYZ A)", "XYZ A)", ""},
        {"X (A) Y", "X (A) Y", ""},
        {"(ВМЕСТЕ С А)", "", "(ВМЕСТЕ С А)"},
        {"(A)", "(A)", ""},  // under 4 bytes
        {"X (A)  (B)", "X ", "(B), (A)"},
        // The spaces before a ")" that has no "(" are still dropped.
        {"A) (B)", "A)", "(B)"},
        {"A (B) C) (D)", "A (B) C)", "(D)"},
    };
    for (const Case& c : cases) {
        std::string title = W(c.title);
        std::vector<std::string> groups;
        CutTrailingGroups(title, groups);
        EXPECT_EQ(Cp1251ToUtf8(title), c.left) << c.title;
        EXPECT_EQ(Joined(groups), c.groups) << c.title;
    }
}

TEST(SplitWithPart, KeepsWhatLiesOutsideQuotesAndAngleBrackets) {
    struct Case {
        std::string_view group;
        std::string_view parts;  // joined with "|"
    };
    const Case cases[] = {
        {"(ВМЕСТЕ С \"А\", \"Б\")", "(ВМЕСТЕ С |, |)"},
        {"(ВМЕСТЕ С <А> И <Б>)", "(ВМЕСТЕ С | И |)"},
        {"(ВМЕСТЕ С ПИСЬМОМ)", "(ВМЕСТЕ С ПИСЬМОМ)"},
        // A quote opens after a space and before a non-space, and closes after a non-space.
        {"(ВМЕСТЕ С \" А\")", "(ВМЕСТЕ С \" А\")"},
        {"(ВМЕСТЕ С \"А \"Б\" В\" Г)", "(ВМЕСТЕ С | В\" Г)"},
        // Still inside at the end: the text from the last start is added once more.
        {"(ВМЕСТЕ С \"А", "(ВМЕСТЕ С |(ВМЕСТЕ С \"А"},
        {"(ВМЕСТЕ С \"А\" <Б", "(ВМЕСТЕ С | | <Б"},
        // An empty last part is kept.
        {"(ВМЕСТЕ С <А>", "(ВМЕСТЕ С |"},
        // The quotes of a quoted body's name neither open nor close.
        {"(ВМЕСТЕ С ПИСЬМОМ ЗАО \"ЛУЧ\" И \"А\")", "(ВМЕСТЕ С ПИСЬМОМ ЗАО \"ЛУЧ\" И |)"},
    };
    const std::vector<std::string> quoted_body_forms = {W("ЗАО \"ЛУЧ\"")};
    for (const Case& c : cases) {
        const std::vector<std::string> parts = SplitWithPart(W(c.group), quoted_body_forms);
        std::string joined;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            joined += (k == 0 ? "" : "|") + Cp1251ToUtf8(parts[k]);
        }
        EXPECT_EQ(joined, c.parts) << c.group;
    }
}

class BracketStageTest : public testing::RecognizerFixture {
protected:
    BracketStageTest() {
        AddKind({"ПОЛОЖЕНИЕ", "", "ПОЛОЖЕНИЕМ"});
        AddKind({"ПРАВИЛА", "", "ПРАВИЛАМИ"});
        AddKind({"ПРИКАЗ", "", "ПРИКАЗОМ"});
        AddKind({"ПИСЬМО", "", "ПИСЬМОМ"});
    }

    // Runs `run` on a bracket stage over the fixture's dictionaries; the kinds and bodies found.
    template <class Run>
    std::string WithStages(Run run) {
        const FormTable kinds = BuildKindForms(kinds_);
        std::vector<std::string> quoted;
        const FormTable bodies = BuildBodyForms(bodies_, quoted);
        ScanFormMatcher kind_matcher(kinds);
        ScanFormMatcher body_matcher(bodies);
        KindStage kind_stage(kinds, kind_matcher);
        BodyStage body_stage(bodies, body_matcher, default_bodies_, {});
        NumberStage number_stage;
        DateStage date_stage(date_formats_, false);
        BracketStage stage(phrases_, quoted, nullptr, kind_stage, body_stage, number_stage,
                           date_stage, {true});
        AttributeSet set;
        run(stage, kind_stage, set);
        return Describe(set);
    }

    // FindQuotedParts on the UTF-8 group: the kinds found, and the group as it is left.
    std::string QuotedParts(std::string_view group, std::string* left) {
        std::string work = W(group);
        const std::string found =
            WithStages([&](BracketStage& stage, KindStage&, AttributeSet& set) {
                stage.FindQuotedParts(work, set);
            });
        *left = Cp1251ToUtf8(work);
        return found;
    }
};

// The rule read literally: each part taken out of the group in place, and the group searched
// again from its start.
void QuotedPartsInPlace(std::string& group, KindStage& kinds, AttributeSet& set) {
    std::string part;
    for (std::size_t open = group.find(" \""); open != std::string::npos;
         open = group.find(" \"")) {
        const std::size_t last = group.size() - 1;
        std::size_t at = open + 2;
        for (int depth = 1; depth > 0 && at < last;) {
            if (group[at] == ' ' && group[at + 1] == '"') {
                ++depth;
                at += 2;
            } else {
                depth -= group[at] == '"' ? 1 : 0;
                ++at;
            }
        }
        const std::size_t end = std::min(at, last);
        part.assign(group, open + 1, end - open);
        group.erase(open, end - open + 1);
        group.insert(open, 1, ' ');
        PrepareForMatching(part);
        kinds.FindKinds(part, set, KindCase::kQuotedInstrumental);
    }
    for (std::size_t open = group.find('<'); open != std::string::npos; open = group.find('<')) {
        if (open + 1 == group.size()) {
            break;
        }
        const std::size_t close = group.find('>', open + 1);
        const std::size_t end = close == std::string::npos ? group.size() : close;
        part.assign(group, open, end - open);
        group.erase(open, close == std::string::npos ? std::string::npos : end - open + 1);
        PrepareForMatching(part);
        kinds.FindKinds(part, set, KindCase::kInstrumental);
    }
}

TEST_F(BracketStageTest, QuotedPartsAreReadToTheirOwnClosingQuote) {
    struct Case {
        std::string_view group;
        std::string_view found;
        std::string_view left;
    };
    const Case cases[] = {
        // A nested name raises the depth; the part takes the byte after its closing quote.
        {"(ВМЕСТЕ С \"ПОЛОЖЕНИЕМ О \"ЛУЧЕ\" И ПРОЧЕМ\", \"ПРАВИЛАМИ\")",
         "kinds: ПОЛОЖЕНИЕ, ПРАВИЛА", "(ВМЕСТЕ С  "},
        // Kinds open the quoted name or are not taken.
        {"(СМ. \"О ПОЛОЖЕНИЕМ\")", "", "(СМ. "},
        // An unclosed name runs to the end of the group.
        {"(СМ. \"ПРАВИЛАМИ И", "kinds: ПРАВИЛА", "(СМ. "},
        {"(СМ. \"", "", "(СМ. "},
        {"(СМ. <ПРИКАЗОМ> И <ПИСЬМОМ", "kinds: ПРИКАЗ, ПИСЬМО", "(СМ.  И "},
        {"(СМ. <ПРИКАЗОМ> <", "kinds: ПРИКАЗ", "(СМ.  <"},
    };
    for (const Case& c : cases) {
        std::string left;
        EXPECT_EQ(QuotedParts(c.group, &left), c.found) << c.group;
        EXPECT_EQ(left, c.left) << c.group;
    }
}

// Parts are cut out in one pass over the group: on random groups (nested and unclosed names, a
// name right after the space that replaced the one before, "<" at the end) the group left and the
// kinds found, in their order, are those of the in-place reading.
TEST_F(BracketStageTest, QuotedPartsInOnePassAsInPlace) {
    kinds_.Clear();
    AddKind({"А", "", "А"});
    AddKind({"Б", "", "А Б"});
    AddKind({"В", "", "Б"});
    const std::vector<std::string> pieces = {" \"", " \"", "\"", " ", "А",
                                             "Б",   "<",   ">",  ")", "\" "};
    std::mt19937 random(1812);
    for (int round = 0; round < 20000; ++round) {
        std::string group = "(";
        for (int i = static_cast<int>(random() % 12); i > 0; --i) {
            group += W(pieces[random() % pieces.size()]);
        }
        std::string one_pass = group;
        std::string in_place = group;
        const std::string found =
            WithStages([&](BracketStage& stage, KindStage&, AttributeSet& set) {
                stage.FindQuotedParts(one_pass, set);
            });
        const std::string expected =
            WithStages([&](BracketStage&, KindStage& kinds, AttributeSet& set) {
                QuotedPartsInPlace(in_place, kinds, set);
            });
        ASSERT_EQ(Cp1251ToUtf8(one_pass), Cp1251ToUtf8(in_place)) << Cp1251ToUtf8(group);
        ASSERT_EQ(found, expected) << Cp1251ToUtf8(group);
    }
}

// Taking each of many names out in place moved the rest of the group every time, a cost growing
// with the square of their number: 50,000 names took seconds. Each name here also swallows the
// space before the next one, so the next name opens on the space that replaced it.
TEST_F(BracketStageTest, GroupOfManyQuotedNames) {
    constexpr int kNames = 50000;
    std::string group = W("(СМ.");
    std::string angled = W("(СМ.");
    for (int i = 0; i < kNames; ++i) {
        group += W(" \"ПРАВИЛАМИ\"");
        angled += W("<ПРИКАЗОМ>");
    }
    group += ')';
    angled += ')';
    std::size_t kinds = 0;
    WithStages([&](BracketStage& stage, KindStage&, AttributeSet& set) {
        stage.FindQuotedParts(group, set);
        stage.FindQuotedParts(angled, set);
        kinds = set.GetKinds().size();
    });
    EXPECT_EQ(kinds, 2 * kNames);
    EXPECT_EQ(Cp1251ToUtf8(group), "(СМ. ");
    EXPECT_EQ(Cp1251ToUtf8(angled), "(СМ.)");
}

}  // namespace
}  // namespace lorvane
