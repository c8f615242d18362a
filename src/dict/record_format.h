#pragma once

// The two outside forms of every dictionary record, side by side: its binary layout in the
// dictionary file (DictionaryArchive) and its row in the tab-separated text form of lorvane-dict
// (text_rows.h). RecordDictionary<Record> reads and writes a whole dictionary from these, so a
// new kind of record needs its struct (dict/records.h) and one specialisation here.
//
// RecordFormat<Record> provides
//   static void Serialize(DictionaryArchive&, Record&);  // reads or writes, by the archive
//   static TextRow ToRow(const Record&);
//   static Record FromRow(const TextRow&, std::size_t row_index);  // throws TextFormError
// The elements of lists inside records (DateRange, CombPair) have only a binary layout: in the
// text form their fields follow the record's own.
//
// A loading Serialize may leave the record half read when the archive throws; the callers
// append a record only once it has been read completely.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dict/dictionary_archive.h"
#include "dict/records.h"
#include "dict/text_rows.h"

namespace lorvane {

template <class Record>
struct RecordFormat;

// A list inside a record: an int32 count, then the elements. `empty_count` is what an empty list
// is written as (-1 or 0); any count of 0 or less reads as an empty list.
template <class Element>
void SerializeList(DictionaryArchive& archive, std::vector<Element>& list,
                   std::int32_t empty_count) {
    if (archive.IsLoading()) {
        list.clear();
        const std::int32_t count = archive.ReadInt32();
        for (std::int32_t i = 0; i < count; ++i) {
            Element element{};
            RecordFormat<Element>::Serialize(archive, element);
            list.push_back(std::move(element));
        }
    } else {
        archive.WriteInt32(list.empty() ? empty_count : static_cast<std::int32_t>(list.size()));
        for (Element& element : list) {
            RecordFormat<Element>::Serialize(archive, element);
        }
    }
}

// An entry of a text list (.ded, .deo, .daw, .dib, .dns).
// Binary: the string. Text: one field; a row of more is refused.
template <>
struct RecordFormat<std::string> {
    static void Serialize(DictionaryArchive& archive, std::string& entry) {
        archive.Serialize(entry);
    }
    static TextRow ToRow(const std::string& entry) { return {entry}; }
    static std::string FromRow(const TextRow& row, std::size_t row_index);
};

// The universal dictionary's word (.udc), and every name of an inflected-name record.
// Binary: forms 1..6 as six strings. Text: forms 1..6 as six fields (missing ones empty).
template <>
struct RecordFormat<CaseForms> {
    static void Serialize(DictionaryArchive& archive, CaseForms& cases);
    static TextRow ToRow(const CaseForms& cases);
    static CaseForms FromRow(const TextRow& row, std::size_t row_index);
};

// Document kinds (.dcd) and issuing bodies (.dco).
// Binary: the six main forms, the alias count (an empty list is written as -1), six forms per
// alias. Text: forms 1..6 of the main name, then six fields (forms 1..6) per alias.
struct InflectedNameFormat {
    static void Serialize(DictionaryArchive& archive, InflectedNameRecord& record);
    static TextRow ToRow(const InflectedNameRecord& record);
    static void ReadRow(const TextRow& row, InflectedNameRecord& record);
};

template <>
struct RecordFormat<DocumentKindRecord> : InflectedNameFormat {
    static DocumentKindRecord FromRow(const TextRow& row, std::size_t /*row_index*/) {
        DocumentKindRecord record;
        ReadRow(row, record);
        return record;
    }
};

template <>
struct RecordFormat<IssuingBodyRecord> : InflectedNameFormat {
    static IssuingBodyRecord FromRow(const TextRow& row, std::size_t /*row_index*/) {
        IssuingBodyRecord record;
        ReadRow(row, record);
        return record;
    }
};

// Binary: start date, end date.
template <>
struct RecordFormat<DateRange> {
    static void Serialize(DictionaryArchive& archive, DateRange& range) {
        archive.Serialize(range.start);
        archive.Serialize(range.end);
    }
};

// Default issuing bodies (.ddo).
// Binary: replaced body, replacing body, kind, before date, after date, the ranges (none written
// as -1), check before, check after, check between.
// Text: replaced body, replacing body, kind, before date, after date, check before, check after,
// check between, then two fields (start, end) per range. An empty flag reads as 0 and an empty
// date as the day number 0.
template <>
struct RecordFormat<DefaultBodyRule> {
    static void Serialize(DictionaryArchive& archive, DefaultBodyRule& rule);
    static TextRow ToRow(const DefaultBodyRule& rule);
    static DefaultBodyRule FromRow(const TextRow& row, std::size_t row_index);
};

// Binary: kind in text, extracted kind.
template <>
struct RecordFormat<CombPair> {
    static void Serialize(DictionaryArchive& archive, CombPair& pair) {
        archive.Serialize(pair.kind_in_text);
        archive.Serialize(pair.extracted_kind);
    }
};

// Kind combinations (.dcc).
// Binary: phrase, the pairs (none written as 0).
// Text: phrase, then kind in text and extracted kind for every pair. Pairs are taken as they
// stand: the text form may restore what a file held, duplicates included.
template <>
struct RecordFormat<KindCombination> {
    static void Serialize(DictionaryArchive& archive, KindCombination& record);
    static TextRow ToRow(const KindCombination& record);
    static KindCombination FromRow(const TextRow& row, std::size_t row_index);
};

// Correct records (.dcn).
// Binary: number in base, the error kind as an int32 (whatever its value), item, error date.
// Text: the same four fields; a row of more is refused.
template <>
struct RecordFormat<CorrectRecord> {
    static void Serialize(DictionaryArchive& archive, CorrectRecord& record);
    static TextRow ToRow(const CorrectRecord& record);
    static CorrectRecord FromRow(const TextRow& row, std::size_t row_index);
};

// Date formats (.ddt).
// Binary and text: format, year-word flags; a row of more than two fields is refused.
template <>
struct RecordFormat<DateFormatRecord> {
    static void Serialize(DictionaryArchive& archive, DateFormatRecord& record);
    static TextRow ToRow(const DateFormatRecord& record);
    static DateFormatRecord FromRow(const TextRow& row, std::size_t row_index);
};

// Phrases checked in brackets (.dfr).
// Binary: phrase, year-word flags, the date formats (none written as 0).
// Text: phrase, year-word flags (required), then one field per date format.
template <>
struct RecordFormat<BracketPhrase> {
    static void Serialize(DictionaryArchive& archive, BracketPhrase& record);
    static TextRow ToRow(const BracketPhrase& record);
    static BracketPhrase FromRow(const TextRow& row, std::size_t row_index);
};

}  // namespace lorvane
