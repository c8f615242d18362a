#pragma once

// A dictionary whose records are values of one type, with the common file frame: an int32
// count, then the records. A record is appended only once it has been read completely.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dict/dictionary.h"

namespace lorvane {

inline void SerializeRecord(DictionaryArchive& archive, std::string& text) {
    archive.Serialize(text);
}

template <class Record>
void SerializeRecord(DictionaryArchive& archive, Record& record) {
    record.Serialize(archive);
}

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
            SerializeRecord(archive, element);
            list.push_back(std::move(element));
        }
    } else {
        archive.WriteInt32(list.empty() ? empty_count : static_cast<std::int32_t>(list.size()));
        for (Element& element : list) {
            SerializeRecord(archive, element);
        }
    }
}

template <class Record>
class RecordDictionary : public Dictionary {
public:
    using RecordType = Record;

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
                SerializeRecord(archive, record);
                records_.push_back(std::move(record));
            }
        } else {
            archive.WriteInt32(static_cast<std::int32_t>(records_.size()));
            for (Record& record : records_) {
                SerializeRecord(archive, record);
            }
        }
    }

protected:
    std::vector<Record> records_;
};

}  // namespace lorvane
