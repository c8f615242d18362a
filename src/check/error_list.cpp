/*
 * Stores check errors compactly. Consecutive errors that share their snapshots, file name and
 * record location form one Group, and each error keeps only its group, kind, number in base,
 * repeat count and 32-bit references to its item, date and message. An item or date is referenced
 * by its position in the group's record or title snapshot when found there, otherwise by its
 * position in the list's own texts or dates. A message that ComparisonMessage rebuilds exactly
 * from kind, item and date is not stored at all. Reading an error by index decodes these
 * references back into a full ErrorEntry.
 */
#include "check/error_list.h"

#include <bit>
#include <limits>
#include <stdexcept>

#include "base/error_kind.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// Items and dates are kept as references: a position shifted left by two with the place it
// points into in the low bits; an empty item is 0.
enum Place : std::uint32_t { kInRecord = 1, kInTitle = 2, kInList = 3 };
// Two bits are kept for the place, so a larger position would lose its top bits when shifted.
constexpr std::uint32_t kMaxPosition = std::numeric_limits<std::uint32_t>::max() >> 2;

std::uint32_t Reference(std::uint32_t position, Place place) {
    if (position > kMaxPosition) {
        throw std::length_error("too many errors to keep");
    }
    // For example, position 5 in the title snapshot gives (5 << 2) | 2 = 22. Low bits of 0 occur
    // only in the empty item reference 0.
    return (position << 2) | place;
}

}  // namespace

// The texts match those the attribute comparison builds, so an unchanged message can be rebuilt on
// reading instead of stored.
std::optional<std::string> ComparisonMessage(ErrorKind kind, std::string_view item,
                                             const OleDate& date) {
    std::string_view prefix;
    std::string_view suffix;
    using enum ErrorKind;
    switch (kind) {
        case MissingKind:
            prefix = "Недостающий вид документа: "_cp;
            break;
        case ExtraKind:
            prefix = "Лишний вид документа: "_cp;
            break;
        case MissingBody:
            prefix = "Недостающий принявший орган: "_cp;
            break;
        case ExtraBody:
            prefix = "Лишний принявший орган: "_cp;
            break;
        case MissingDate:
            // Date kinds ignore the item and use the formatted date.
            return std::string("Недостающая дата: "_cp) + date.Format();
        case ExtraDate:
            return std::string("Лишняя дата: "_cp) + date.Format();
        case MissingNumber:
            prefix = "Недостающий номер: "_cp;
            break;
        case ExtraNumber:
            prefix = "Лишний номер: "_cp;
            break;
        case MissingCombinationKind:
            prefix = "Недостающий вид документа из словаря комбинаций видов документов: "_cp;
            break;
        case UnknownKind:
            prefix = "Вид документа \""_cp;
            suffix = "\" не не найден в словаре видов документов"_cp;
            break;
        case UnknownBody:
            prefix = "Принявший орган \""_cp;
            suffix = "\" не найден в словаре принявших органов"_cp;
            break;
        case SuspiciousNumber: {
            // With an empty item there is no last character to quote, so nothing is rebuilt and
            // Append stores the message.
            if (item.empty()) {
                return std::nullopt;
            }
            std::string message("Подозрительный номер: "_cp);
            message.append(item).append(" - цифра "_cp);
            message.push_back(item.back());
            message.append(" в конце номера"_cp);
            return message;
        }
        default:
            // Kinds without a rebuilt message always have their message stored.
            return std::nullopt;
    }
    std::string message;
    message.reserve(prefix.size() + item.size() + suffix.size());
    message.append(prefix).append(item).append(suffix);
    return message;
}

std::size_t ErrorList::DateKeyHash::operator()(const DateKey& key) const {
    return std::hash<std::uint64_t>()(key.bits ^ static_cast<std::uint64_t>(key.status));
}

void ErrorList::Append(const Source& source, ErrorKind kind, std::int32_t number_in_base,
                       std::string_view message, std::string_view item, const OleDate& date) {
    // GroupFor may add a group and so grow groups_, which is why groups_[group] is looked up only
    // after it returns.
    const std::uint32_t group = GroupFor(source);
    Stored stored{};
    stored.group = group;
    stored.number_in_base = number_in_base;
    stored.kind = kind;
    stored.item = ItemReference(groups_[group], item);
    stored.date = DateReference(groups_[group], date);
    const std::optional<std::string> usual = ComparisonMessage(kind, item, date);
    // 0 marks a rebuilt message; any other value is one more than the position in own_texts_, so
    // an own text at position 0 is stored as 1.
    stored.message = usual && *usual == message ? 0 : 1 + OwnText(message);
    errors_.push_back(stored);
}

void ErrorList::clear() {
    errors_.clear();
    groups_.clear();
    own_texts_.clear();
    file_names_.clear();
    checked_files_.clear();
    dates_.clear();
    date_positions_.clear();
    // The text indexes hold snapshot copies and positions; resetting them drops those along with
    // the rest.
    for (TextIndex& index : text_index_) {
        index = TextIndex();
    }
}

ErrorEntry ErrorList::operator[](std::size_t index) const {
    const Stored& stored = errors_[index];
    const Group& group = groups_[stored.group];
    ErrorEntry entry;
    entry.FileName = file_names_[group.file_name];
    entry.RecordAttributes = group.record;
    entry.TitleAttributes = group.title;
    entry.Kind = stored.kind;
    entry.NumberInBase = stored.number_in_base;
    entry.Message = Message(index);
    entry.Item = Item(index);
    entry.ErrorDate = Date(index);
    entry.RepeatCount = stored.repeat_count;
    // checked_file is one-based, 0 meaning the group has no record location.
    if (group.checked_file != 0) {
        // A new RecordLocation is made on each call, so two reads of one error get equal but
        // separate locations.
        entry.Location = std::make_shared<const RecordLocation>(
            RecordLocation{checked_files_[group.checked_file - 1], group.ordinal, group.first_line,
                           group.record_hash});
    }
    return entry;
}

std::string_view ErrorList::Item(std::size_t index) const {
    const Stored& stored = errors_[index];
    // The high 30 bits are the position and the low two bits the place; the reference 0 falls to
    // the default and gives an empty item.
    const int position = static_cast<int>(stored.item >> 2);
    switch (stored.item & 3) {
        case kInRecord:
            return groups_[stored.group].record.Text(position);
        case kInTitle:
            return groups_[stored.group].title.Text(position);
        case kInList:
            return own_texts_[static_cast<std::size_t>(position)];
        default:
            return {};
    }
}

OleDate ErrorList::Date(std::size_t index) const {
    const Stored& stored = errors_[index];
    const int position = static_cast<int>(stored.date >> 2);
    switch (stored.date & 3) {
        case kInRecord:
            return groups_[stored.group].record.Date(position);
        case kInTitle:
            return groups_[stored.group].title.Date(position);
        // DateReference always sets a place, so the default case serves the dates kept in the list
        // itself.
        default:
            return dates_[static_cast<std::size_t>(position)];
    }
}

std::string ErrorList::Message(std::size_t index) const {
    const Stored& stored = errors_[index];
    // own_texts_ holds both stored messages and items not found in the snapshots.
    if (stored.message != 0) {
        return own_texts_[stored.message - 1];
    }
    return ComparisonMessage(stored.kind, Item(index), Date(index)).value_or(std::string());
}

const std::string& ErrorList::FileName(std::size_t index) const {
    return file_names_[groups_[errors_[index].group].file_name];
}

std::uint32_t ErrorList::GroupFor(const Source& source) {
    const CheckedFile* file = source.where ? source.where->file.get() : nullptr;
    // Only the last group is compared, so a group is reused only by consecutive errors; an error
    // coming after another document's error starts a new group.
    if (!groups_.empty()) {
        const Group& last = groups_.back();
        const CheckedFile* last_file =
            last.checked_file == 0 ? nullptr : checked_files_[last.checked_file - 1].get();
        // The snapshots must share their data, not merely be equal; for a located record, ordinal,
        // first line and hash must also match.
        if (last.record.SharesWith(source.record) && last.title.SharesWith(source.title) &&
            file_names_[last.file_name] == source.file_name && last_file == file &&
            (!file || (last.ordinal == source.where->ordinal &&
                       last.first_line == source.where->first_line &&
                       last.record_hash == source.where->hash))) {
            return static_cast<std::uint32_t>(groups_.size() - 1);
        }
    }
    // Keeps the group count within 32 bits so the returned index and Stored::group fit.
    if (groups_.size() > std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("too many errors to keep");
    }
    Group& group = groups_.emplace_back();
    group.record = source.record;
    group.title = source.title;
    // File names and checked files are deduplicated against the last entry only; a name that comes
    // back after another is stored again.
    if (file_names_.empty() || file_names_.back() != source.file_name) {
        file_names_.emplace_back(source.file_name);
    }
    group.file_name = static_cast<std::uint32_t>(file_names_.size() - 1);
    if (file) {
        if (checked_files_.empty() || checked_files_.back().get() != file) {
            checked_files_.push_back(source.where->file);
        }
        // Taken after any push, so it equals the file's index plus one.
        group.checked_file = static_cast<std::uint32_t>(checked_files_.size());
        group.ordinal = source.where->ordinal;
        group.first_line = source.where->first_line;
        group.record_hash = source.where->hash;
    }
    return static_cast<std::uint32_t>(groups_.size() - 1);
}

std::uint32_t ErrorList::ItemReference(const Group& group, std::string_view item) {
    if (item.empty()) {
        return 0;
    }
    // The item is nearly always one of the texts of the snapshots it comes with.
    const int in_record = FindText(group.record, 0, item);
    if (in_record >= 0) {
        return Reference(static_cast<std::uint32_t>(in_record), kInRecord);
    }
    const int in_title = FindText(group.title, 1, item);
    if (in_title >= 0) {
        return Reference(static_cast<std::uint32_t>(in_title), kInTitle);
    }
    // An item found in neither snapshot is copied into own_texts_ once per error, without
    // deduplication.
    return Reference(OwnText(item), kInList);
}

int ErrorList::FindText(const AttributeSnapshot& snapshot, int slot, std::string_view text) {
    // A search through a few texts costs less than a table of them.
    constexpr int kSearchedDirectly = 32;
    const int count = snapshot.TextCount();
    // Snapshots with up to 32 texts are searched directly and never touch the index.
    if (count <= kSearchedDirectly) {
        return snapshot.FindText(text);
    }
    TextIndex& index = text_index_[slot];
    // The index is rebuilt only when a snapshot not sharing with the cached one arrives; the
    // errors of one group reuse it.
    if (!index.snapshot || !index.snapshot.SharesWith(snapshot)) {
        index.positions.clear();
        index.snapshot = snapshot;
        index.positions.reserve(static_cast<std::size_t>(count));
        for (int position = 0; position < count; ++position) {
            // try_emplace keeps the first position of a repeated text. The keys view texts of the
            // copy held in index.snapshot, which stays until the next rebuild.
            index.positions.try_emplace(index.snapshot.Text(position), position);
        }
    }
    const auto found = index.positions.find(text);
    return found == index.positions.end() ? -1 : found->second;
}

std::uint32_t ErrorList::DateReference(const Group& group, const OleDate& date) {
    // The date of a date error is one of the snapshots' dates; the others carry the time of
    // the check, the same for all errors of a document.
    for (const auto& [snapshot, place] :
         {std::pair{&group.record, kInRecord}, std::pair{&group.title, kInTitle}}) {
        // The record snapshot is searched first, so a date present in both sets refers to the
        // record.
        const int position = snapshot->FindDate(date);
        if (position >= 0) {
            return Reference(static_cast<std::uint32_t>(position), place);
        }
    }
    // Keyed by status and the value's bit pattern, so the time of the check shared by many errors
    // is kept once; equal values with different statuses are kept apart.
    const DateKey key{date.status, std::bit_cast<std::uint64_t>(date.value)};
    const auto [it, added] =
        date_positions_.try_emplace(key, static_cast<std::uint32_t>(dates_.size()));
    if (added) {
        dates_.push_back(date);
    }
    return Reference(it->second, kInList);
}

std::uint32_t ErrorList::OwnText(std::string_view text) {
    // The bound leaves room for the 1 that Append adds, so a stored message reference still fits
    // in 32 bits.
    if (own_texts_.size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("too many errors to keep");
    }
    own_texts_.emplace_back(text);
    return static_cast<std::uint32_t>(own_texts_.size() - 1);
}

}  // namespace lorvane
