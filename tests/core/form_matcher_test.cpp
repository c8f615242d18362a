// The word index must give exactly the recognition of the plain scan, whatever the dictionaries
// and titles: both run side by side on random dictionaries and titles built from one vocabulary
// (quotes, one- and two-byte forms, masked forms, brackets, accepting words, options).

#include <random>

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
        static const std::vector<std::string> glue = {
            " ", " ", " ", " ОТ 12.03.2001 ", " N 5-ФЗ ", " \"", "\" ", " <", "> ", ", ",
            " (ВМЕСТЕ С ", ") ", " (", " (РЕД. ОТ 01.02.2003) ", " УТВ. ", " 7 ", "*",
            " (ВМЕСТЕ С \"", "\") ", "\", \"", " (УТВ. \""};
        std::string title;
        for (int i = static_cast<int>(random_() % 12) + 1; i > 0; --i) {
            title += Phrase() + Pick(glue);
        }
        return title;
    }

    std::mt19937 random_{16122026};
    const std::vector<std::string> vocabulary_ = {
        "ПРИКАЗ",   "ПРИКАЗОМ", "ПОЛОЖЕНИЕ", "ПОЛОЖЕНИЯ", "ПРАВИТЕЛЬСТВА", "ПРАВИТЕЛЬСТВОМ",
        "МИНФИНА",  "РФ",       "РОССИИ",    "ГАЗПРОМ",   "ОБ",            "УТВЕРЖДЕНИИ",
        "ПРАВИЛ",   "А",        "Б",         "ТЫВА",      "РЕСПУБЛИКИ",    "ЗАКОН",
        "ЗАКОНОМ",  "ПОРЯДКА",  "СОВЕТА",    "ВМЕСТЕ",    "С",             "ОТ"};
    const std::vector<std::string> odd_forms_ = {"", " ", "  ", "A", " Б", "Б ", "**",
                                                 "* РФ", "\"ГАЗПРОМ\"", "ПРИКАЗ\"", "\t"};
};

TEST_F(FormMatcherEquivalence, WordIndexRecognisesWhatTheScanRecognises) {
    for (int round = 0; round < 100; ++round) {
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
        accepting_words_.Add(W(Pick(vocabulary_)));
        options_.SearchQuotedAttributes = static_cast<std::int32_t>(random_() % 2);
        options_.SkipKindsAfterAcceptingWords = static_cast<std::int32_t>(random_() % 2);
        const RecognizerDictionaries dictionaries{
            kinds_, bodies_, phrases_, default_bodies_, combinations_, accepting_words_,
            date_formats_, ignored_brackets_};
        TitleRecognizer indexed(dictionaries, options_, [this] { return today_; },
                                FormMatcherKind::kWordIndex);
        TitleRecognizer scanned(dictionaries, options_, [this] { return today_; },
                                FormMatcherKind::kScan);
        for (int t = 0; t < 150; ++t) {
            const std::string title = W(Title());
            ASSERT_EQ(Describe(indexed.Recognize(title, {})), Describe(scanned.Recognize(title, {})))
                << Cp1251ToUtf8(title);
        }
    }
}

}  // namespace
}  // namespace lorvane::testing
