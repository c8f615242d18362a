#pragma once

// A dictionary whose records are values of one type, read and written through the record's
// format (dict/record_format.h): the file is an int32 count, then the records; the text form is
// one row per record. A record is appended only once it has been read completely, and a text
// form replaces the records only when every row is well formed.
//
// RecordDictionary<Record> is a complete dictionary for any record with a RecordFormat; a
// subclass adds only searches, sorts, edit operations and the text report of its kind.

#include <cstdint>
#include <utility>
#include <vector>

#include "dict/dictionary.h"
#include "dict/record_format.h"

namespace lorvane {

template <class Record>
class RecordDictionary : public Dictionary {
public:
    using RecordType = Record;
    using Format = RecordFormat<Record>;

    explicit RecordDictionary(DictSlot slot) : Dictionary(slot) {}

    int GetCount() const override { return static_cast<int>(records_.size()); }
    const Record& GetAt(int index) const { return records_.at(static_cast<std::size_t>(index)); }
    Record& GetAt(int index) { return records_.at(static_cast<std::size_t>(index)); }
    void Add(Record record) { records_.push_back(std::move(record)); }
    void RemoveAt(int index) override {
        if (index >= 0 && index < GetCount()) {
            records_.erase(records_.begin() + index);
        }
    }
    void Clear() override { records_.clear(); }

    const std::vector<Record>& Records() const { return records_; }
    std::vector<Record>& Records() { return records_; }

    void Serialize(DictionaryArchive& archive) override {
        if (archive.IsLoading()) {
            records_.clear();
            const std::int32_t count = archive.ReadInt32();
            for (std::int32_t i = 0; i < count; ++i) {
                Record record{};
                Format::Serialize(archive, record);
                records_.push_back(std::move(record));
            }
        } else {
            archive.WriteInt32(static_cast<std::int32_t>(records_.size()));
            for (Record& record : records_) {
                Format::Serialize(archive, record);
            }
        }
    }

    std::vector<TextRow> ToTextRows() const override {
        std::vector<TextRow> rows;
        rows.reserve(records_.size());
        for (const Record& record : records_) {
            rows.push_back(Format::ToRow(record));
        }
        return rows;
    }

    void FromTextRows(const std::vector<TextRow>& rows) override {
        std::vector<Record> records;
        records.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            records.push_back(Format::FromRow(rows[i], i));
        }
        records_ = std::move(records);
    }

protected:
    std::vector<Record> records_;
};

}  // namespace lorvane
