/*
 * Packs an AttributeSet into one heap block that begins with an atomic reference count and reads
 * it back in place. The constructor measures the set, picks the narrow or wide layout, and writes
 * the header, dates, end offsets and texts in one pass. Read parses the header into a View that
 * TextOf and DateOf index, and ToSet walks the same order back into a set. Copies share the block;
 * the last destructor frees it.
 */
#include "check/attribute_snapshot.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvane {

// The block: a layout byte, the number in base, the counts of kinds, bodies, numbers, title
// lines and dates, the dates, the end offset of every text (kinds, bodies, numbers, the
// combination kind, title lines) and the texts. A set with few entries and texts, as nearly
// every document has, takes one-byte counts and two-byte offsets.
struct AttributeSnapshot::View {
    bool wide = false;
    std::int32_t number_in_base = 0;
    std::uint32_t kinds = 0;
    std::uint32_t bodies = 0;
    std::uint32_t numbers = 0;
    std::uint32_t lines = 0;
    std::uint32_t dates = 0;
    const char* date_bytes = nullptr;
    const char* ends = nullptr;
    const char* text = nullptr;

    // The extra one is the combination kind, kept between the numbers and the title lines.
    std::uint32_t AttributeTexts() const { return kinds + bodies + numbers + 1; }
    std::uint32_t Texts() const { return AttributeTexts() + lines; }
};

namespace {

enum Layout : unsigned char { kNarrow = 0, kWide = 1 };

// A date takes its status and its day number, without the padding of OleDate.
constexpr std::size_t kDateBytes = sizeof(std::int32_t) + sizeof(double);
constexpr std::size_t kCounts = 5;

// memcpy because the packed fields sit at any byte offset, unaligned for their type.
template <class T>
T Load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
char* Put(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

// Narrow header: 1 + 4 + 5 = 10 bytes; wide: 1 + 4 + 20 = 25.
std::size_t HeaderBytes(bool wide) {
    return 1 + sizeof(std::int32_t) + kCounts * (wide ? sizeof(std::uint32_t) : 1);
}

std::size_t OffsetBytes(bool wide) {
    return wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
}

}  // namespace

AttributeSnapshot::AttributeSnapshot(const AttributeSet& set) {
    const std::size_t counts[kCounts] = {set.kinds_.size(), set.bodies_.size(), set.numbers_.size(),
                                         set.title_lines_.size(), set.dates_.size()};
    // Starts at 1 for the combination kind, which is stored even when empty.
    std::size_t texts = 1;
    std::size_t text_bytes = set.combination_kind_.size();
    for (const auto* list : {&set.kinds_, &set.bodies_, &set.numbers_, &set.title_lines_}) {
        texts += list->size();
        for (const std::string& text : *list) {
            text_bytes += text.size();
        }
    }
    // Narrow needs every end offset to fit 16 bits and every count 8 bits; one over either makes
    // the whole block wide.
    bool wide = text_bytes > std::numeric_limits<std::uint16_t>::max();
    for (const std::size_t count : counts) {
        wide = wide || count > std::numeric_limits<std::uint8_t>::max();
    }
    if (text_bytes > std::numeric_limits<std::uint32_t>::max() ||
        texts > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("attribute set too large to keep with its errors");
    }
    // Example: one kind "ab", one number "7", an empty combination kind and one date give 3 texts
    // of 3 bytes, so narrow 10 + 12 + 3 * 2 + 3 = 31 bytes.
    const std::size_t size =
        HeaderBytes(wide) + set.dates_.size() * kDateBytes + texts * OffsetBytes(wide) + text_bytes;
    // The count sits first, at the allocation's own alignment, and starts at 1 for this owner.
    block_ = static_cast<char*>(::operator new(sizeof(References) + size));
    new (block_) References(1);

    char* at = Put(block_ + sizeof(References), wide ? kWide : kNarrow);
    at = Put(at, set.number_in_base_);
    for (const std::size_t count : counts) {
        at = wide ? Put(at, static_cast<std::uint32_t>(count))
                  : Put(at, static_cast<std::uint8_t>(count));
    }
    for (const OleDate& date : set.dates_) {
        at = Put(at, date.status);
        at = Put(at, date.value);
    }
    // Offsets are written from `at` forward while the texts fill the area after all offsets, so
    // both advance in step.
    char* text = at + texts * OffsetBytes(wide);
    std::size_t end = 0;
    const auto put = [&](const std::string& value) {
        std::memcpy(text + end, value.data(), value.size());
        end += value.size();
        at = wide ? Put(at, static_cast<std::uint32_t>(end))
                  : Put(at, static_cast<std::uint16_t>(end));
    };
    // This order must match the positions TextOf and ToSet use: kinds, bodies, numbers, the
    // combination kind, then title lines.
    for (const auto* list : {&set.kinds_, &set.bodies_, &set.numbers_}) {
        for (const std::string& value : *list) {
            put(value);
        }
    }
    put(set.combination_kind_);
    for (const std::string& line : set.title_lines_) {
        put(line);
    }
}

AttributeSnapshot::AttributeSnapshot(const AttributeSnapshot& other) noexcept
    : block_(other.block_) {
    if (block_) {
        // A copy only raises the count; the bytes are never written after construction.
        reinterpret_cast<References*>(block_)->fetch_add(1, std::memory_order_relaxed);
    }
}

AttributeSnapshot::~AttributeSnapshot() {
    // The owner whose decrement takes the count from 1 to 0 ends the counter and frees the block;
    // acq_rel orders the other owners' reads before the free.
    if (block_ &&
        reinterpret_cast<References*>(block_)->fetch_sub(1, std::memory_order_acq_rel) == 1) {
        reinterpret_cast<References*>(block_)->~References();
        ::operator delete(block_);
    }
}

// Parsed afresh on each call; needs a block, since Bytes offsets block_.
AttributeSnapshot::View AttributeSnapshot::Read() const {
    View view;
    const char* at = Bytes();
    view.wide = static_cast<unsigned char>(*at++) == kWide;
    view.number_in_base = Load<std::int32_t>(at);
    at += sizeof(std::int32_t);
    std::uint32_t* counts[kCounts] = {&view.kinds, &view.bodies, &view.numbers, &view.lines,
                                      &view.dates};
    for (std::uint32_t* count : counts) {
        if (view.wide) {
            *count = Load<std::uint32_t>(at);
            at += sizeof(std::uint32_t);
        } else {
            *count = static_cast<unsigned char>(*at++);
        }
    }
    view.date_bytes = at;
    view.ends = at + view.dates * kDateBytes;
    // The offsets cover the title lines too, hence Texts() rather than AttributeTexts().
    view.text = view.ends + std::size_t{view.Texts()} * OffsetBytes(view.wide);
    return view;
}

std::string_view AttributeSnapshot::TextOf(const View& view, std::uint32_t position) {
    const auto end_of = [&](std::uint32_t i) -> std::size_t {
        return view.wide ? Load<std::uint32_t>(view.ends + i * sizeof(std::uint32_t))
                         : Load<std::uint16_t>(view.ends + i * sizeof(std::uint16_t));
    };
    // Each text runs from the previous end to its own: with ends 2, 3, 3, position 1 is bytes 2 to
    // 3 and position 2 is empty.
    const std::size_t begin = position == 0 ? 0 : end_of(position - 1);
    return {view.text + begin, end_of(position) - begin};
}

OleDate AttributeSnapshot::DateOf(const View& view, std::uint32_t position) {
    const char* at = view.date_bytes + position * kDateBytes;
    OleDate date;
    date.status = Load<std::int32_t>(at);
    date.value = Load<double>(at + sizeof(std::int32_t));
    return date;
}

std::string_view AttributeSnapshot::Text(int position) const {
    return TextOf(Read(), static_cast<std::uint32_t>(position));
}

OleDate AttributeSnapshot::Date(int position) const {
    return DateOf(Read(), static_cast<std::uint32_t>(position));
}

int AttributeSnapshot::TextCount() const {
    return block_ ? static_cast<int>(Read().AttributeTexts()) : 0;
}

int AttributeSnapshot::FindText(std::string_view value) const {
    if (!block_) {
        return -1;
    }
    const View view = Read();
    for (std::uint32_t i = 0; i < view.AttributeTexts(); ++i) {
        if (TextOf(view, i) == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AttributeSnapshot::FindDate(const OleDate& date) const {
    if (!block_) {
        return -1;
    }
    const View view = Read();
    for (std::uint32_t i = 0; i < view.dates; ++i) {
        const OleDate kept = DateOf(view, i);
        // A bit comparison: 0.0 and -0.0 differ, and a NaN matches a NaN with the same bits.
        if (kept.status == date.status &&
            std::bit_cast<std::uint64_t>(kept.value) == std::bit_cast<std::uint64_t>(date.value)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AttributeSet AttributeSnapshot::ToSet() const {
    AttributeSet set;
    if (!block_) {
        return set;
    }
    const View view = Read();
    set.number_in_base_ = view.number_in_base;
    set.dates_.reserve(view.dates);
    for (std::uint32_t i = 0; i < view.dates; ++i) {
        set.dates_.push_back(DateOf(view, i));
    }
    // One running position across all lists, as the texts were written in a single sequence.
    std::uint32_t position = 0;
    const auto take = [&](std::vector<std::string>& list, std::uint32_t count) {
        list.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            list.emplace_back(TextOf(view, position++));
        }
    };
    take(set.kinds_, view.kinds);
    take(set.bodies_, view.bodies);
    take(set.numbers_, view.numbers);
    set.combination_kind_ = TextOf(view, position++);
    take(set.title_lines_, view.lines);
    return set;
}

}  // namespace lorvane
