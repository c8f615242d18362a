#include "dict/bracket_phrase_dictionary.h"

#include <algorithm>
#include <utility>

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

void AppendJoined(std::string& out, const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += items[i];
    }
}

}  // namespace

int PhraseWordCount(std::string_view phrase) {
    if (phrase.size() < 2) {
        return 0;
    }
    int count = phrase[0] != ' ' ? 1 : 0;
    for (std::size_t k = 0; k + 1 < phrase.size(); ++k) {
        if (phrase[k] == ' ' && phrase[k + 1] != ' ') {
            ++count;
        }
    }
    return count;
}

AddOutcome BracketPhraseDictionary::AddPhrase(std::string_view text, const PhraseEditor& edit) {
    std::string phrase = NormalizedCopy(std::string(text));
    if (phrase.empty()) {
        return AddOutcome::Refused("Вы должны ввести непустое слово!"_cp);
    }
    for (const BracketPhrase& record : records_) {
        if (record.phrase == phrase) {
            return AddOutcome::Refused(FormatText("Слово %s уже есть в словаре!"_cp, phrase));
        }
    }
    std::optional<BracketPhrase> edited = edit(BracketPhrase{phrase, {}});
    if (!edited) {
        return AddOutcome::Cancelled();
    }
    // The window shows the phrase but cannot change it; keeping the key here keeps phrases
    // unique whatever the editor returns.
    edited->phrase = std::move(phrase);
    records_.push_back(std::move(*edited));
    return AddOutcome::Added();
}

void BracketPhraseDictionary::SortByPhrase() {
    SelectionSort(records_, [](const BracketPhrase& a, const BracketPhrase& b) {
        return ByteLess(a.phrase, b.phrase);
    });
}

void BracketPhraseDictionary::SortByWordCount() {
    std::vector<std::pair<int, BracketPhrase>> counted;
    counted.reserve(records_.size());
    for (BracketPhrase& record : records_) {
        counted.emplace_back(PhraseWordCount(record.phrase), std::move(record));
    }
    SelectionSort(counted, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < counted.size(); ++i) {
        records_[i] = std::move(counted[i].second);
    }
}

std::optional<std::string> BracketPhraseDictionary::BuildTextReport() {
    std::string out = ReportFrame("\t\tСловарь фраз для проверки в скобках\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const BracketPhrase& record : records_) {
        out += FormatText("\n  %3d   ", ++number);
        out += record.phrase;
        out += "\n          Форматы дат:  "_cp;
        AppendJoined(out, record.date_formats);
        out += "\n          Форматы года:  "_cp;
        AppendJoined(out, YearWordsOf(record.year_flags));
    }
    return out;
}

}  // namespace lorvane
