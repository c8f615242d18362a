#pragma once

// The errors of one check, kept compactly: a check of a large export keeps hundreds of thousands
// of them for as long as the list shows them. What the errors of one document share (file name,
// attribute snapshots, place in the export) is kept once per run of such errors; an error keeps
// its kind and number, a reference to its item (mostly a text of one of the snapshots), its date
// among the distinct dates of the check, and its message only when the message is not the one
// the comparison writes for its kind and item or date. Errors read back as whole ErrorEntry
// values.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ole_date.h"
#include "check/attribute_snapshot.h"
#include "check/error_entry.h"
#include "check/record_location.h"

namespace lorvane {

// The message that the comparison gives an error of `kind` about `item` (or, for date errors,
// about `date`); none for a kind outside the twelve.
std::optional<std::string> ComparisonMessage(ErrorKind kind, std::string_view item,
                                             const OleDate& date);

class ErrorList {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ErrorEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ErrorEntry;

        const_iterator() = default;
        ErrorEntry operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

    private:
        friend class ErrorList;
        const_iterator(const ErrorList* list, std::size_t index) : list_(list), index_(index) {}

        const ErrorList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    // What is shared by the errors of one document; `where.file` is empty outside a check run.
    struct Source {
        std::string_view file_name;
        AttributeSnapshot record;
        AttributeSnapshot title;
        const RecordLocation* where = nullptr;
    };

    void Append(const Source& source, ErrorKind kind, std::int32_t number_in_base,
                std::string_view message, std::string_view item, const OleDate& date);
    void clear();

    std::size_t size() const { return errors_.size(); }
    bool empty() const { return errors_.empty(); }
    // The whole error, made up on each call.
    ErrorEntry operator[](std::size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The parts of an error without making the rest.
    ErrorKind Kind(std::size_t index) const { return errors_[index].kind; }
    std::int32_t NumberInBase(std::size_t index) const { return errors_[index].number_in_base; }
    std::string_view Item(std::size_t index) const;
    std::string Message(std::size_t index) const;
    OleDate Date(std::size_t index) const;
    const std::string& FileName(std::size_t index) const;
    void SetRepeatCount(std::size_t index, std::int32_t count) {
        errors_[index].repeat_count = count;
    }

private:
    struct Stored {
        std::uint32_t group;
        std::int32_t number_in_base;
        ErrorKind kind;
        std::int32_t repeat_count;
        std::uint32_t item;     // a reference (see the .cpp)
        std::uint32_t message;  // 0: the comparison's; else 1 + its position in own_texts_
        std::uint32_t date;     // a reference
    };
    struct Group {
        AttributeSnapshot record;
        AttributeSnapshot title;
        std::int64_t ordinal = 0;
        std::int64_t first_line = 0;
        std::uint64_t record_hash = 0;
        std::uint32_t file_name = 0;     // position in file_names_
        std::uint32_t checked_file = 0;  // 0: none; else 1 + its position in checked_files_
    };
    struct DateKey {
        std::int32_t status;
        std::uint64_t bits;
        friend bool operator==(const DateKey&, const DateKey&) = default;
    };
    struct DateKeyHash {
        std::size_t operator()(const DateKey& key) const;
    };

    std::uint32_t GroupFor(const Source& source);
    std::uint32_t ItemReference(const Group& group, std::string_view item);
    std::uint32_t DateReference(const Group& group, const OleDate& date);
    std::uint32_t OwnText(std::string_view text);
    int FindText(const AttributeSnapshot& snapshot, int slot, std::string_view text);

    // Chunked rather than doubling: the lists grow through the whole check and stay.
    std::deque<Stored> errors_;
    std::deque<Group> groups_;
    std::deque<std::string> own_texts_;
    std::vector<std::string> file_names_;
    std::vector<std::shared_ptr<const CheckedFile>> checked_files_;
    std::vector<OleDate> dates_;
    std::unordered_map<DateKey, std::uint32_t, DateKeyHash> date_positions_;
    // The first position of each text of the last record and title snapshot that holds many:
    // the errors of a document with a hundred thousand bodies would otherwise search them all
    // once each. The copy of the snapshot keeps the texts the keys point into.
    struct TextIndex {
        AttributeSnapshot snapshot;
        std::unordered_map<std::string_view, int> positions;
    };
    TextIndex text_index_[2];
};

}  // namespace lorvane
