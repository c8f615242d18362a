#pragma once

// Names with grammatical case forms: the forms of one name (CaseForms), the record of an entry with
// a main name and aliases (InflectedNameRecord), and the dictionary base of the document kinds and
// the issuing bodies (InflectedNameDictionary).

#include <array>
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

// The six case forms of one name, numbered 1 to 6 in the order of Russian grammar. Only the
// nominative, genitive and instrumental are ever read; the other three are kept as they came.
class CaseForms {
public:
    static constexpr int kNominative = 1;
    static constexpr int kGenitive = 2;
    static constexpr int kInstrumental = 5;
    static constexpr int kCaseCount = 6;

    // A number outside 1..6 gives the nominative.
    const std::string& GetForm(int case_number) const;
    // A number outside 1..6 changes nothing.
    void SetForm(std::string text, int case_number);

    // The six forms, 1 to 6, as strings.
    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const CaseForms&, const CaseForms&) = default;

private:
    std::array<std::string, kCaseCount> forms_;
};

// An entry with case forms: its own name and further names (aliases) of the same thing.
class InflectedNameRecord {
public:
    const CaseForms& GetCases() const { return main_; }
    void SetCases(CaseForms cases) { main_ = std::move(cases); }
    void SetForm(std::string text, int case_number) { main_.SetForm(std::move(text), case_number); }

    int GetAliasCount() const { return static_cast<int>(aliases_.size()); }
    const CaseForms& GetAlias(int index) const {
        return aliases_.at(static_cast<std::size_t>(index));
    }
    const std::vector<CaseForms>& GetAliases() const { return aliases_; }
    void SetAliases(std::vector<CaseForms> aliases) { aliases_ = std::move(aliases); }
    // An index out of range changes nothing.
    void RemoveAlias(int index);
    void ClearAliases() { aliases_.clear(); }

    // Six main forms, the alias count (an empty list is written as -1), six forms per alias.
    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const InflectedNameRecord&, const InflectedNameRecord&) = default;

protected:
    CaseForms main_;
    std::vector<CaseForms> aliases_;
};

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

// Forms 1..6 as six text fields, and back from the six fields at `first` (missing ones empty).
void AppendCaseForms(const CaseForms& cases, TextRow& row);
CaseForms CaseFormsAt(const TextRow& row, std::size_t first);

// The text row of a case record: forms 1..6 of the main name, then forms 1..6 of each alias.
TextRow CaseRecordToRow(const InflectedNameRecord& record);
void CaseRecordFromRow(const TextRow& row, InflectedNameRecord& record);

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
            return ByteLess(a.GetCases().GetForm(CaseForms::kNominative),
                            b.GetCases().GetForm(CaseForms::kNominative));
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
            words.push_back(CountWords(record.GetCases().GetForm(CaseForms::kNominative)));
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

    // One row per record: forms 1..6 of the main name, then six fields (forms 1..6) per alias.
    std::vector<TextRow> ToTextRows() const override {
        std::vector<TextRow> rows;
        rows.reserve(this->records_.size());
        for (const Record& record : this->records_) {
            rows.push_back(CaseRecordToRow(record));
        }
        return rows;
    }

    void FromTextRows(const std::vector<TextRow>& rows) override {
        std::vector<Record> records(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            CaseRecordFromRow(rows[i], records[i]);
        }
        this->records_ = std::move(records);
    }
};

}  // namespace lorvane
