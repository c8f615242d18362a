#include "check/attribute_snapshot.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvane {

struct AttributeSnapshot::Header {
    std::int32_t number_in_base = 0;
    std::uint32_t kinds = 0;
    std::uint32_t bodies = 0;
    std::uint32_t numbers = 0;
    std::uint32_t lines = 0;
    std::uint32_t dates = 0;

    // The combination kind is the one text after the numbers.
    std::uint32_t Texts() const { return kinds + bodies + numbers + 1 + lines; }
};

namespace {

// A date takes its status and its day number, without the padding of OleDate.
constexpr std::size_t kDateBytes = sizeof(std::int32_t) + sizeof(double);

template <class T>
T Load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
char* Store(char* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

std::uint32_t Count(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("attribute set too large to keep with its errors");
    }
    return static_cast<std::uint32_t>(size);
}

}  // namespace

AttributeSnapshot::AttributeSnapshot(const AttributeSet& set) {
    Header header;
    header.number_in_base = set.number_in_base_;
    header.kinds = Count(set.kinds_.size());
    header.bodies = Count(set.bodies_.size());
    header.numbers = Count(set.numbers_.size());
    header.lines = Count(set.title_lines_.size());
    header.dates = Count(set.dates_.size());

    std::size_t text_bytes = set.combination_kind_.size();
    for (const auto* list : {&set.kinds_, &set.bodies_, &set.numbers_, &set.title_lines_}) {
        for (const std::string& text : *list) {
            text_bytes += text.size();
        }
    }
    Count(text_bytes);
    const std::size_t size = sizeof(Header) + header.dates * kDateBytes +
                             std::size_t{header.Texts()} * sizeof(std::uint32_t) + text_bytes;
    auto bytes = std::make_shared<char[]>(size);

    char* at = Store(bytes.get(), header);
    for (const OleDate& date : set.dates_) {
        at = Store(at, date.status);
        at = Store(at, date.value);
    }
    char* text = at + std::size_t{header.Texts()} * sizeof(std::uint32_t);
    std::uint32_t end = 0;
    const auto put = [&](const std::string& value) {
        std::memcpy(text + end, value.data(), value.size());
        end += static_cast<std::uint32_t>(value.size());
        at = Store(at, end);
    };
    for (const auto* list : {&set.kinds_, &set.bodies_, &set.numbers_}) {
        for (const std::string& value : *list) {
            put(value);
        }
    }
    put(set.combination_kind_);
    for (const std::string& line : set.title_lines_) {
        put(line);
    }
    bytes_ = std::move(bytes);
}

AttributeSnapshot::Header AttributeSnapshot::ReadHeader() const {
    return Load<Header>(bytes_.get());
}

std::string_view AttributeSnapshot::Text(int position) const {
    const Header header = ReadHeader();
    const char* ends = bytes_.get() + sizeof(Header) + header.dates * kDateBytes;
    const char* text = ends + std::size_t{header.Texts()} * sizeof(std::uint32_t);
    const std::size_t index = static_cast<std::size_t>(position);
    const std::uint32_t begin =
        index == 0 ? 0 : Load<std::uint32_t>(ends + (index - 1) * sizeof(std::uint32_t));
    const std::uint32_t end = Load<std::uint32_t>(ends + index * sizeof(std::uint32_t));
    return {text + begin, end - begin};
}

int AttributeSnapshot::FindText(std::string_view value) const {
    if (!bytes_) {
        return -1;
    }
    const Header header = ReadHeader();
    const std::uint32_t count = header.kinds + header.bodies + header.numbers + 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (Text(static_cast<int>(i)) == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AttributeSet AttributeSnapshot::ToSet() const {
    AttributeSet set;
    if (!bytes_) {
        return set;
    }
    const Header header = ReadHeader();
    set.number_in_base_ = header.number_in_base;
    const char* at = bytes_.get() + sizeof(Header);
    set.dates_.reserve(header.dates);
    for (std::uint32_t i = 0; i < header.dates; ++i, at += kDateBytes) {
        OleDate date;
        date.status = Load<std::int32_t>(at);
        date.value = Load<double>(at + sizeof(std::int32_t));
        set.dates_.push_back(date);
    }
    int position = 0;
    const auto take = [&](std::vector<std::string>& list, std::uint32_t count) {
        list.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            list.emplace_back(Text(position++));
        }
    };
    take(set.kinds_, header.kinds);
    take(set.bodies_, header.bodies);
    take(set.numbers_, header.numbers);
    set.combination_kind_ = Text(position++);
    take(set.title_lines_, header.lines);
    return set;
}

}  // namespace lorvane
