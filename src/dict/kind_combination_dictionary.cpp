/*
 * Provides lookup, adding and sorting for the document-kind combinations dictionary, and builds
 * its text report. A phrase is normalised before any comparison, so FindPhrase and AddCombination
 * agree on when two phrases are the same. AddCombination adds a pair to the record FindPhrase
 * finds, or else appends a new record that carries this first pair.
 */
#include "dict/kind_combination_dictionary.h"

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

constexpr std::string_view kEmptyPhraseMessage = "Вы должны ввести непустую фразу!"_cp;

}  // namespace

// A linear scan that returns the first matching index; -1 means not found, which is why the result
// is an int.
int KindCombinationDictionary::FindPhrase(std::string_view text) const {
    const std::string phrase = NormalizedCopy(std::string(text));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].phrase == phrase) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AddOutcome KindCombinationDictionary::AddCombination(std::string_view phrase,
                                                     std::string_view kind_in_text,
                                                     std::string_view extracted_kind) {
    std::string key = NormalizedCopy(std::string(phrase));
    // Both the phrase and the kind in text must be non-empty after normalising; an empty extracted
    // kind is not refused here.
    if (key.empty() || NormalizedCopy(std::string(kind_in_text)).empty()) {
        return AddOutcome::Refused(kEmptyPhraseMessage);
    }
    const int index = FindPhrase(key);
    if (index >= 0) {
        // For a known phrase, the outcome of AddPair is returned unchanged.
        return AddPair(records_[static_cast<std::size_t>(index)], kind_in_text, extracted_kind);
    }
    // A new record has no pair yet, and the kind in text is not empty: this pair goes in.
    KindCombination record{std::move(key), {}};
    AddPair(record, kind_in_text, extracted_kind);
    records_.push_back(std::move(record));
    return AddOutcome::Added();
}

void KindCombinationDictionary::SortByPhrase() {
    // Records are ordered by their normalised phrases, using the same SelectionSort and ByteLess
    // comparison as the nominative sorts of the name dictionaries.
    SelectionSort(records_, [](const KindCombination& a, const KindCombination& b) {
        return ByteLess(a.phrase, b.phrase);
    });
}

std::optional<std::string> KindCombinationDictionary::BuildTextReport() {
    // Unlike the name dictionaries' reports, this one does not sort first: records appear in their
    // stored order.
    std::string out = ReportFrame("\t\tСловарь комбинаций видов документов\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const KindCombination& record : records_) {
        out += FormatText("\n %3d  %s\n", ++number, record.phrase);
        int pair_number = 0;
        // Pair numbers restart at 1 for each record: a record with two pairs lists them as 1 and 2
        // under its own number.
        for (const CombPair& pair : record.pairs) {
            out += FormatText("      %3d  %s\n           заменяем на %s\n"_cp, ++pair_number,
                              pair.kind_in_text, pair.extracted_kind);
        }
    }
    return out;
}

}  // namespace lorvane
