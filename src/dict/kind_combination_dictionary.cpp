#include "dict/kind_combination_dictionary.h"

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

constexpr std::string_view kEmptyPhraseMessage = "Вы должны ввести непустую фразу!"_cp;

}  // namespace

bool KindCombination::AddPair(std::string_view kind_in_text, std::string_view extracted_kind,
                              UserPrompts& prompts) {
    std::string kind = NormalizedCopy(std::string(kind_in_text));
    if (kind.empty()) {
        prompts.Warn(kEmptyPhraseMessage);
        return false;
    }
    for (const CombPair& pair : pairs_) {
        if (pair.kind_in_text == kind) {
            prompts.Warn(FormatText("Вид документа %s уже введён!"_cp, kind));
            return false;
        }
    }
    pairs_.push_back({std::move(kind), std::string(extracted_kind)});
    return true;
}

void KindCombination::RemovePair(int index) {
    if (index >= 0 && index < GetPairCount()) {
        pairs_.erase(pairs_.begin() + index);
    }
}

std::vector<std::string> KindCombination::GetKindsInText() const {
    std::vector<std::string> kinds;
    kinds.reserve(pairs_.size());
    for (const CombPair& pair : pairs_) {
        kinds.push_back(pair.kind_in_text);
    }
    return kinds;
}

std::vector<std::string> KindCombination::GetExtractedKinds() const {
    std::vector<std::string> kinds;
    kinds.reserve(pairs_.size());
    for (const CombPair& pair : pairs_) {
        kinds.push_back(pair.extracted_kind);
    }
    return kinds;
}

void KindCombination::Serialize(DictionaryArchive& archive) {
    archive.Serialize(phrase_);
    SerializeList(archive, pairs_, 0);
}

int KindCombinationDictionary::FindPhrase(std::string_view text) const {
    const std::string phrase = NormalizedCopy(std::string(text));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].GetPhrase() == phrase) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool KindCombinationDictionary::AddCombination(std::string_view phrase,
                                               std::string_view kind_in_text,
                                               std::string_view extracted_kind,
                                               UserPrompts& prompts) {
    std::string key = NormalizedCopy(std::string(phrase));
    if (key.empty() || NormalizedCopy(std::string(kind_in_text)).empty()) {
        prompts.Warn(kEmptyPhraseMessage);
        return false;
    }
    const int index = FindPhrase(key);
    if (index >= 0) {
        return records_[static_cast<std::size_t>(index)].AddPair(kind_in_text, extracted_kind,
                                                                 prompts);
    }
    KindCombination record(std::move(key));
    record.AddPair(kind_in_text, extracted_kind, prompts);
    records_.push_back(std::move(record));
    return true;
}

void KindCombinationDictionary::SortByPhrase() {
    SelectionSort(records_, [](const KindCombination& a, const KindCombination& b) {
        return ByteLess(a.GetPhrase(), b.GetPhrase());
    });
}

std::optional<std::string> KindCombinationDictionary::BuildTextReport() {
    std::string out = ReportFrame("\t\tСловарь комбинаций видов документов\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const KindCombination& record : records_) {
        out += FormatText("\n %3d  %s\n", ++number, record.GetPhrase());
        int pair_number = 0;
        for (const CombPair& pair : record.Pairs()) {
            out += FormatText("      %3d  %s\n           заменяем на %s\n"_cp, ++pair_number,
                              pair.kind_in_text, pair.extracted_kind);
        }
    }
    return out;
}

std::vector<TextRow> KindCombinationDictionary::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const KindCombination& record : records_) {
        TextRow row{record.GetPhrase()};
        for (const CombPair& pair : record.Pairs()) {
            row.push_back(pair.kind_in_text);
            row.push_back(pair.extracted_kind);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void KindCombinationDictionary::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<KindCombination> records;
    records.reserve(rows.size());
    for (const TextRow& row : rows) {
        // Pairs are taken as they stand: the text form may restore what a file held, duplicates
        // included.
        KindCombination record(FieldAt(row, 0));
        std::vector<CombPair> pairs;
        for (std::size_t j = 0; j < GroupCount(row, 1, 2); ++j) {
            pairs.push_back({FieldAt(row, 1 + 2 * j), FieldAt(row, 2 + 2 * j)});
        }
        record.SetPairs(std::move(pairs));
        records.push_back(std::move(record));
    }
    records_ = std::move(records);
}

}  // namespace lorvane
