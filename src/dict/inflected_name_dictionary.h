#pragma once

// The dictionary base of the document kinds and the issuing bodies (InflectedNameDictionary), whose
// records (dict/records.h) are names with case forms and aliases, and the edit the record windows
// make on such a record.

#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dict/record_dictionary.h"
#include "text/normalize.h"
#include "text/rank_selection_sort.h"

namespace lorvane {

// One row of the alias list of the record edit windows.
struct AliasRow {
    std::string nominative;
    std::string instrumental;
    std::string genitive;  // read only for issuing bodies
};

// What the record edit window writes into the record on OK: the main instrumental form, for
// issuing bodies also the genitive (document kinds pass nothing and keep their genitive), and the
// aliases that remain in the window's list, in list order. Every text is normalised; an alias
// takes forms 1 and 5 (and 2 when a genitive is given) from its row, its other forms are empty.
void ApplyRecordEdit(InflectedNameRecord& record, std::string instrumental,
                     std::optional<std::string> genitive, const std::vector<AliasRow>& aliases);

// Dictionary of entries with case forms; `Record` is a InflectedNameRecord.
template <class Record>
class InflectedNameDictionary : public RecordDictionary<Record> {
    static_assert(std::is_base_of_v<InflectedNameRecord, Record>);

public:
    using RecordDictionary<Record>::RecordDictionary;

    // Selection sort by the main nominative in unsigned byte order; a record moves only when a
    // later one is strictly smaller, so equal nominatives do not keep their order.
    void SortByNominative() {
        SelectionSort(this->records_, [](const Record& a, const Record& b) {
            return ByteLess(a.cases.GetForm(CaseForms::kNominative),
                            b.cases.GetForm(CaseForms::kNominative));
        });
    }

    // Selection sort by the word count of the main nominative, fewest words first, with the same
    // move rule. Recognition tries entries in this order.
    void SortByNominativeWordCount() {
        std::vector<Record>& records = this->records_;
        if (records.size() < 2) {
            return;
        }
        // Counted once: the sort runs before every checked file on dictionaries of thousands.
        std::vector<int> words;
        words.reserve(records.size());
        for (const Record& record : records) {
            words.push_back(CountWords(record.cases.GetForm(CaseForms::kNominative)));
        }
        std::vector<std::size_t> order(records.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        SelectionSortByRank(order, words);
        std::vector<Record> sorted;
        sorted.reserve(records.size());
        for (std::size_t index : order) {
            sorted.push_back(std::move(records[index]));
        }
        records = std::move(sorted);
    }
};

}  // namespace lorvane
