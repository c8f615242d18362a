// The indexes must give exactly the recognition of the plain scans, whatever the dictionaries
// and titles: both run side by side on random dictionaries and titles built from one vocabulary
// (quotes, one- and two-byte forms, masked forms, brackets, phrases, combinations, accepting
// words, ignored brackets, options).

#include <algorithm>
#include <random>

#include "recognize/quote_ranges.h"
#include "recognizer_fixture.h"

namespace lorvane::testing {
namespace {

class FormMatcherEquivalence : public RecognizerFixture {
protected:
    std::string Pick(const std::vector<std::string>& words) {
        return words[random_() % words.size()];
    }

    // One to three vocabulary words, sometimes in quotes.
    std::string Phrase() {
        std::string phrase = Pick(vocabulary_);
        for (int extra = static_cast<int>(random_() % 3); extra > 0; --extra) {
            phrase += " " + Pick(vocabulary_);
        }
        if (random_() % 8 == 0) {
            phrase = "\"" + phrase + "\"";
        }
        return phrase;
    }

    Forms RandomForms(std::vector<std::string>& storage) {
        for (int i = 0; i < 3; ++i) {
            storage.push_back(random_() % 10 == 0 ? Pick(odd_forms_) : Phrase());
        }
        const std::size_t n = storage.size();
        return {storage[n - 3], storage[n - 2], storage[n - 1]};
    }

    std::string Title() {
        static const std::vector<std::string> glue = {" ",           " ",
                                                      " ",           " ОТ 12.03.2001 ",
                                                      " N 5-ФЗ ",    " \"",
                                                      "\" ",         " <",
                                                      "> ",          ", ",
                                                      " (ВМЕСТЕ С ", ") ",
                                                      " (",          " (РЕД. ОТ 01.02.2003) ",
                                                      " УТВ. ",      " 7 ",
                                                      "*",           " (ВМЕСТЕ С \"",
                                                      "\") ",        "\", \"",
                                                      " (УТВ. \""};
        std::string title;
        for (int i = static_cast<int>(random_() % 12) + 1; i > 0; --i) {
            title += Phrase() + Pick(glue);
        }
        // Trailing groups: a phrase group, a "(ВМЕСТЕ С" group with quoted and angled names.
        for (int i = static_cast<int>(random_() % 3); i > 0; --i) {
            static const std::vector<std::string> opening = {
                " (", " (ВМЕСТЕ С ", " (ВМЕСТЕ С \"", " (РЕД. ", " (ОТ ", " ((", " (<"};
            title += Pick(opening);
            for (int k = static_cast<int>(random_() % 5) + 1; k > 0; --k) {
                title += Phrase() + Pick(glue);
            }
            title += random_() % 3 ? ")" : "\")";
        }
        return title;
    }

    // One of the vocabulary's phrases or a troublesome entry: blank, one byte, doubled spaces,
    // an opening bracket, a quote.
    std::string Entry() {
        static const std::vector<std::string> odd = {
            "", " ", "А", "Б ", "ОТ", "А  Б", "(РЕД.", "\"", "ВМ", "С", "ПРИКАЗ ПРИКАЗ", "*"};
        return W(random_() % 4 == 0 ? Pick(odd) : Phrase());
    }

    // Phrases, combinations, accepting words, ignored brackets and default bodies, some sharing
    // first words; as often too few for an index as enough.
    void RandomWordDictionaries() {
        phrases_.Clear();
        combinations_.Clear();
        accepting_words_.Clear();
        ignored_brackets_.Clear();
        for (int i = static_cast<int>(random_() % 13); i > 0; --i) {
            BracketPhrase record{Entry(), {}};
            if (random_() % 2) {
                record.date_formats = {"DD.MM.YYYY"};
            }
            phrases_.Add(std::move(record));
        }
        for (int i = static_cast<int>(random_() % 6); i > 0; --i) {
            KindCombination record{Entry(), {}};
            std::vector<CombPair> pairs;
            for (int k = static_cast<int>(random_() % 3) + 1; k > 0; --k) {
                pairs.push_back({Entry(), W(Pick(vocabulary_))});
            }
            record.pairs = std::move(pairs);
            combinations_.Add(std::move(record));
        }
        for (int i = static_cast<int>(random_() % 11); i > 0; --i) {
            accepting_words_.Add(random_() % 2 ? Entry() : W(Pick(vocabulary_)));
        }
        for (int i = static_cast<int>(random_() % 10); i > 0; --i) {
            ignored_brackets_.Add(Entry());
        }
        default_bodies_.Clear();
        for (int i = static_cast<int>(random_() % 11); i > 0; --i) {
            DefaultBodyRule rule;
            rule.replaced_body = Entry();
            rule.doc_kind = random_() % 2 ? W(Pick(vocabulary_)) : "";
            rule.replacing_body = W(Pick(vocabulary_));
            rule.after_date = OleDate::FromDateTime(2000 + static_cast<int>(random_() % 30), 1, 1);
            rule.check_after = 1;
            default_bodies_.Add(std::move(rule));
        }
    }

    std::mt19937 random_{16122026};
    const std::vector<std::string> vocabulary_ = {"ПРИКАЗ",
                                                  "ПРИКАЗОМ",
                                                  "ПОЛОЖЕНИЕ",
                                                  "ПОЛОЖЕНИЯ",
                                                  "ПРАВИТЕЛЬСТВА",
                                                  "ПРАВИТЕЛЬСТВОМ",
                                                  "МИНФИНА",
                                                  "РФ",
                                                  "РОССИИ",
                                                  "ГАЗПРОМ",
                                                  "ОБ",
                                                  "УТВЕРЖДЕНИИ",
                                                  "ПРАВИЛ",
                                                  "А",
                                                  "Б",
                                                  "ТЫВА",
                                                  "РЕСПУБЛИКИ",
                                                  "ЗАКОН",
                                                  "ЗАКОНОМ",
                                                  "ПОРЯДКА",
                                                  "СОВЕТА",
                                                  "ВМЕСТЕ",
                                                  "С",
                                                  "ОТ"};
    const std::vector<std::string> odd_forms_ = {
        "", " ", "  ", "A", " Б", "Б ", "**", "* РФ", "\"ГАЗПРОМ\"", "ПРИКАЗ\"", "\t"};
};

TEST_F(FormMatcherEquivalence, WordIndexRecognisesWhatTheScanRecognises) {
    AddDateFormat("DD.MM.YYYY");
    for (int round = 0; round < 200; ++round) {
        kinds_.Clear();
        bodies_.Clear();
        accepting_words_.Clear();
        std::vector<std::string> storage;
        storage.reserve(2000);
        for (int i = static_cast<int>(random_() % 15) + 1; i > 0; --i) {
            AddKind(RandomForms(storage), {RandomForms(storage)});
        }
        for (int i = static_cast<int>(random_() % 15) + 1; i > 0; --i) {
            AddBody(RandomForms(storage), {RandomForms(storage)});
        }
        RandomWordDictionaries();
        options_.SearchQuotedAttributes = static_cast<std::int32_t>(random_() % 2);
        options_.SkipKindsAfterAcceptingWords = static_cast<std::int32_t>(random_() % 2);
        options_.IgnoreQuotesInCombinations = static_cast<std::int32_t>(random_() % 2);
        const RecognizerDictionaries dictionaries{
            kinds_,        bodies_,          phrases_,      default_bodies_,
            combinations_, accepting_words_, date_formats_, ignored_brackets_};
        TitleRecognizer indexed(
            dictionaries, options_, [this] { return today_; }, FormMatcherKind::kWordIndex);
        TitleRecognizer scanned(
            dictionaries, options_, [this] { return today_; }, FormMatcherKind::kScan);
        for (int t = 0; t < 150; ++t) {
            const std::string title = W(Title());
            ASSERT_EQ(Describe(indexed.Recognize(title, {})),
                      Describe(scanned.Recognize(title, {})))
                << Cp1251ToUtf8(title);
        }
    }
}

// Below the recogniser: on random tables of forms of up to six words and random texts, the index
// must report every row whose pattern is followed by a space or a quote somewhere in the text
// (what the stages accept), and only rows whose pattern occurs at all, in table order, once each.
// Small tables of a small vocabulary meet every way words share a prefix; large tables of many
// words add more words to the index than its first size holds, so that it grows while built.
TEST_F(FormMatcherEquivalence, WordIndexReportsEveryAcceptableRowAndOnlyRowsThatOccur) {
    static const std::vector<std::string> glue = {" ", " ", " ", "  ", "\" ", " \"", "\"", "*", ""};
    std::vector<std::string> many_words;
    for (int i = 0; i < 3000; ++i) {
        many_words.push_back("СЛОВО" + std::to_string(i));
    }
    // The index starts with room for 1024 word edges (two per row past 256 rows) and grows when
    // half full: 160 to 250 rows of forms of 3.5 words on average grow it.
    struct Shape {
        int rounds;
        int min_rows;
        int max_rows;
        const std::vector<std::string>* words;
    };
    for (const Shape& shape : {Shape{200, 1, 40, &vocabulary_}, Shape{6, 160, 250, &many_words}}) {
        const auto form = [&] {
            if (random_() % 12 == 0) {
                return W(Pick(odd_forms_));
            }
            std::string text = Pick(*shape.words);
            for (int extra = static_cast<int>(random_() % 6); extra > 0; --extra) {
                text += (random_() % 20 == 0 ? "  " : " ") + Pick(*shape.words);
            }
            if (random_() % 6 == 0) {
                text = "\"" + text + (random_() % 2 ? "\"" : "");
            }
            return W(text);
        };
        for (int round = 0; round < shape.rounds; ++round) {
            std::vector<FormEntry> entries;
            const int rows = shape.min_rows +
                             static_cast<int>(random_() % (shape.max_rows - shape.min_rows + 1));
            for (int i = rows; i > 0; --i) {
                entries.push_back({"K", form(), form(), form()});
            }
            const FormTable table(std::move(entries));
            const auto index = MakeFormMatcher(table, FormMatcherKind::kWordIndex);
            const auto scan = MakeFormMatcher(table, FormMatcherKind::kScan);
            for (int t = 0; t < 40; ++t) {
                std::string text = " ";
                for (int i = static_cast<int>(random_() % 14) + 1; i > 0; --i) {
                    // Among many words, whole forms of the table make matches likely.
                    const std::string_view row_form = table.Pattern(
                        random_() % table.Size(), static_cast<FormPattern>(random_() % 3));
                    text += (shape.words == &many_words && random_() % 2 && row_form.size() > 1
                                 ? std::string(row_form.substr(1))
                                 : W(Pick(*shape.words))) +
                            W(Pick(glue));
                }
                if (random_() % 2) {
                    text += ' ';
                }
                for (std::size_t p = 0; p < kFormPatternCount; ++p) {
                    const auto pattern = static_cast<FormPattern>(p);
                    std::vector<std::size_t> found;
                    std::vector<std::size_t> occurring;
                    index->FindRows(text, pattern, found);
                    scan->FindRows(text, pattern, occurring);
                    ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
                    ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
                    ASSERT_TRUE(std::includes(occurring.begin(), occurring.end(), found.begin(),
                                              found.end()))
                        << Cp1251ToUtf8(text);
                    for (const std::size_t row : occurring) {
                        const std::string_view form = table.Pattern(row, pattern);
                        bool acceptable = false;
                        for (std::size_t at = text.find(form);
                             at != std::string::npos && !acceptable; at = text.find(form, at + 1)) {
                            const std::size_t after = at + form.size();
                            acceptable =
                                after < text.size() && (text[after] == ' ' || text[after] == '"');
                        }
                        if (acceptable) {
                            ASSERT_TRUE(std::binary_search(found.begin(), found.end(), row))
                                << "row " << row << " \"" << Cp1251ToUtf8(form) << "\" in \""
                                << Cp1251ToUtf8(text) << "\"";
                        }
                    }
                }
            }
        }
    }
}

// A matcher that indexes some patterns only answers for the rest with every row that has the
// pattern (a superset, as the stages allow), and for the indexed ones as a full index does.
TEST(WordIndexFormMatcher, AnswersPatternsItDoesNotIndexWithEveryRowThatHasThem) {
    const FormTable table({{"K", W("ПРИКАЗ"), W("МИНИСТЕРСТВА ФИНАНСОВ"), W("ПРАВИТЕЛЬСТВОМ")},
                           {"K", W("РЕШЕНИЕ"), "", W("СОВЕТОМ")},
                           {"K", " ", W("СОВЕТА"), W("МИНИСТЕРСТВОМ ФИНАНСОВ")}});
    const auto partial = MakeFormMatcher(table, FormMatcherKind::kWordIndex, 1,
                                         PatternBit(FormPattern::kGenitive));
    const auto full = MakeFormMatcher(table, FormMatcherKind::kWordIndex);
    const std::string text = W(" СОВЕТА МИНИСТЕРСТВА ФИНАНСОВ ");
    const auto rows = [&](const FormMatcher& matcher, FormPattern pattern) {
        std::vector<std::size_t> found;
        matcher.FindRows(text, pattern, found);
        return found;
    };
    EXPECT_EQ(rows(*partial, FormPattern::kGenitive), rows(*full, FormPattern::kGenitive));
    EXPECT_EQ(rows(*full, FormPattern::kGenitive), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(rows(*partial, FormPattern::kNominative), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(rows(*partial, FormPattern::kInstrumental), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(rows(*full, FormPattern::kInstrumental).empty());
}

// The quote ranges through the quote index must cover exactly what the plain search of every
// quoted form covers: forms with quotes at either end or inside, several quotes, none, blank
// ones and repeats, in texts where they overlap and repeat.
TEST(QuotedFormIndex, CoversWhatThePlainSearchCovers) {
    const std::vector<std::string> pieces = {"\"", "\"", " ", "A", "B", "AB", "\"A", "B\"", "  "};
    std::mt19937 random(1612);
    const auto piece_text = [&](int most) {
        std::string text;
        for (int i = static_cast<int>(random() % most) + 1; i > 0; --i) {
            text += pieces[random() % pieces.size()];
        }
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> forms;
        for (int i = static_cast<int>(random() % 8); i > 0; --i) {
            forms.push_back(random() % 10 == 0 ? std::string(random() % 3, ' ') : piece_text(5));
        }
        const QuotedFormIndex index(forms);
        for (int t = 0; t < 10; ++t) {
            const std::string text = piece_text(14);
            QuoteRanges plain;
            QuoteRanges indexed;
            plain.Build(text, forms);
            indexed.Build(text, index);
            for (std::size_t at = 0; at <= text.size() + 1; ++at) {
                ASSERT_EQ(indexed.Contains(at), plain.Contains(at)) << at << " in " << text;
            }
        }
    }
}

}  // namespace
}  // namespace lorvane::testing
