// The small dictionaries searched in every title (accepting words, combinations, default bodies,
// the kinds of a leading "<KIND>") are read through indexes; each index must answer exactly what
// the plain scan of its dictionary answers. Texts and entries come from a few bytes that make
// entries overlap, share first words and first byte pairs, start with spaces or quotes, or be
// blank.

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "dict/default_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/word_lists.h"
#include "recognize/body_stage.h"
#include "recognize/combination_stage.h"
#include "recognize/kind_stage.h"
#include "recognize/substring_index.h"
#include "recognize/title_split.h"
#include "recognizer_fixture.h"

namespace lorvane {
namespace {

using testing::Describe;

// Fixture shared by the tests below. The generator has a fixed seed, so every run draws the same
// texts and a failing case can be reproduced.
class IndexAgainstScan : public ::testing::Test {
protected:
    // Joins between 0 and most-1 pieces, so Text(3) gives at most two pieces and any call may give
    // an empty string. A most of zero would take the remainder by zero, so callers pass at least
    // 1.
    std::string Text(int most) {
        // The single space is listed twice, so it is drawn twice as often as the other pieces.
        // Double spaces, inner spaces, quotes, angle brackets and repeated letters make the
        // entries overlap and share first bytes.
        static const std::vector<std::string> pieces = {" ", " ", "A",  "B",   "AB", "\"",
                                                        "<", ">", "  ", "A B", "BA", "*"};
        std::string text;
        for (int i = static_cast<int>(random_() % most); i > 0; --i) {
            text += pieces[random_() % pieces.size()];
        }
        return text;
    }

    std::mt19937 random_{1712};
};

TEST_F(IndexAgainstScan, Substrings) {
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> texts;
        // Zero to five texts per round; duplicates and empty texts are both possible.
        for (int i = static_cast<int>(random_() % 6); i > 0; --i) {
            texts.push_back(Text(3));
        }
        // The index holds string_views into texts, so texts must stay unchanged and alive for as
        // long as index is used.
        const SubstringIndex index(std::vector<std::string_view>(texts.begin(), texts.end()));
        // marks and found are reused across the ten queries. Occurring must therefore replace the
        // previous query's result rather than append to it, or the next comparison fails.
        SubstringIndex::Marks marks;
        std::vector<std::uint32_t> found;
        for (int t = 0; t < 10; ++t) {
            const std::string piece = Text(10);
            std::vector<std::uint32_t> expected;
            for (std::size_t k = 0; k < texts.size(); ++k) {
                // The plain scan that the index must match. find of an empty text returns 0, so an
                // empty entry occurs in every piece. Indices are pushed in ascending order, so the
                // index must report them ascending and without repeats.
                if (piece.find(texts[k]) != std::string::npos) {
                    expected.push_back(static_cast<std::uint32_t>(k));
                }
            }
            index.Occurring(piece, marks, found);
            ASSERT_EQ(found, expected) << "\"" << piece << "\"";
            // Any must agree with whether the scan found at least one entry.
            ASSERT_EQ(index.Any(piece), !expected.empty());
        }
    }
}

TEST_F(IndexAgainstScan, AcceptingWords) {
    for (int round = 0; round < 3000; ++round) {
        AcceptingWordList words;
        for (int i = static_cast<int>(random_() % 5); i > 0; --i) {
            words.Add(Text(4));
        }
        // Both search modes of AcceptingWords are held to the free function that scans the same
        // list.
        const AcceptingWords indexed(words, kIndexedSearch);
        const AcceptingWords scanned(words, kPlainSearch);
        for (int t = 0; t < 10; ++t) {
            const std::string tail = Text(8);
            ASSERT_EQ(indexed.In(tail), ContainsAcceptingWord(tail, words)) << "\"" << tail << "\"";
            ASSERT_EQ(scanned.In(tail), ContainsAcceptingWord(tail, words));
        }
    }
}

// The first pattern in dictionary order whose first occurrence starts at one of the name's first
// three positions wins, also after the quotes are taken out.
TEST_F(IndexAgainstScan, Combinations) {
    for (int round = 0; round < 3000; ++round) {
        KindCombinationDictionary combinations;
        for (int i = static_cast<int>(random_() % 5); i > 0; --i) {
            // Each pair's second text is "i.k". i falls from record to record and k falls within a
            // record, so every pair is distinct and Describe shows which pair won.
            KindCombination record{Text(3), {}};
            std::vector<CombPair> pairs;
            for (int k = static_cast<int>(random_() % 3) + 1; k > 0; --k) {
                pairs.push_back({Text(2), std::to_string(i) + "." + std::to_string(k)});
            }
            record.pairs = std::move(pairs);
            combinations.Add(std::move(record));
        }
        // Drawn per round, so both quote settings meet the same kinds of dictionaries.
        const bool ignore_quotes = random_() % 2;
        CombinationStage indexed(combinations, ignore_quotes, kIndexedSearch);
        CombinationStage scanned(combinations, ignore_quotes, kPlainSearch);
        for (int t = 0; t < 10; ++t) {
            // Half the names start with a space, which moves the first word off position 0.
            const std::string name = (random_() % 2 ? " " : "") + Text(8);
            AttributeSet by_index;
            AttributeSet by_scan;
            indexed.FindCombinationKind(name, by_index);
            scanned.FindCombinationKind(name, by_scan);
            ASSERT_EQ(Describe(by_index), Describe(by_scan)) << "\"" << name << "\"";
        }
    }
}

// The first rule in dictionary order whose texts the head holds and whose dates accept the date.
TEST_F(IndexAgainstScan, DefaultBodies) {
    // The rules and the queries draw from the same three dates, so a query date often equals a
    // rule's bound and the boundary comparisons are exercised.
    const OleDate dates[] = {OleDate::FromDateTime(1999, 1, 1), OleDate::FromDateTime(2001, 1, 1),
                             OleDate::FromDateTime(2003, 1, 1)};
    for (int round = 0; round < 2000; ++round) {
        DefaultBodyDictionary rules;
        for (int i = static_cast<int>(random_() % 6); i > 0; --i) {
            DefaultBodyRule rule;
            rule.replaced_body = Text(2);
            rule.doc_kind = Text(2);
            // Distinct per rule, so an equal answer means the same rule was chosen, not just an
            // equal body.
            rule.replacing_body = std::to_string(i);
            rule.check_before = static_cast<std::int32_t>(random_() % 2);
            rule.before_date = dates[random_() % 3];
            rule.check_after = static_cast<std::int32_t>(random_() % 2);
            rule.after_date = dates[random_() % 3];
            rules.Add(std::move(rule));
        }
        // Built once per round from the rules and compared with the dictionary's own scanning
        // lookup.
        DefaultBodyRules indexed(rules);
        for (int t = 0; t < 10; ++t) {
            const std::string head = Text(8);
            const OleDate date = dates[random_() % 3];
            ASSERT_EQ(indexed.Find(head, date), rules.FindDefaultBody(head, date))
                << "\"" << head << "\"";
        }
    }
}

TEST_F(IndexAgainstScan, LeadingKindInAngleBrackets) {
    for (int round = 0; round < 1000; ++round) {
        std::vector<FormEntry> rows;
        for (int i = static_cast<int>(random_() % 5); i > 0; --i) {
            // Every row has "K" first, a text of up to two pieces second, and the last two fields
            // empty.
            rows.push_back({"K", Text(3), "", ""});
        }
        const FormTable kinds(std::move(rows));
        // The same table is queried through its scanning overload and through this index.
        const KindNominatives nominatives(kinds);
        // No quoted ranges, so quoting plays no part in where the name starts.
        const QuoteRanges none;
        for (int t = 0; t < 10; ++t) {
            // The bracketed text may itself hold "<" or ">" or be empty, so the closing bracket is
            // not always the first ">".
            const std::string title = "<" + Text(3) + ">" + Text(6);
            const NameStart scanned = FindNameStart(title, kinds, none);
            const NameStart indexed = FindNameStart(title, nominatives, none);
            // The index must agree with the scan on both the position and the mode.
            ASSERT_EQ(indexed.position, scanned.position) << title;
            ASSERT_EQ(indexed.mode, scanned.mode) << title;
        }
    }
}

}  // namespace
}  // namespace lorvane
