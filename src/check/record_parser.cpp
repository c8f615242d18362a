#include "check/record_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "text/normalize.h"

namespace lorvane {
namespace {

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading white space, an optional sign, then digits up to the first other character; no digits
// give 0 and values beyond 32 bits stop at the limit.
std::int32_t ReadInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulated as a magnitude that stops just past the 32-bit range.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kLimit);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

// Reads the fields of "%02d.%02d.%04d" the way the C library scans them: white space before a
// number is skipped, then at most `width` characters of an optional sign and digits.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    bool Number(int width, int& value) {
        while (at_ < text_.size() && IsCSpace(text_[at_])) {
            ++at_;
        }
        const std::size_t end = std::min(text_.size(), at_ + static_cast<std::size_t>(width));
        bool negative = false;
        if (at_ < end && (text_[at_] == '+' || text_[at_] == '-')) {
            negative = text_[at_] == '-';
            ++at_;
        }
        const std::size_t first_digit = at_;
        int magnitude = 0;
        for (; at_ < end && IsDigit(text_[at_]); ++at_) {
            magnitude = magnitude * 10 + (text_[at_] - '0');
        }
        value = negative ? -magnitude : magnitude;
        return at_ > first_digit;
    }

    bool Literal(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A value line of the date section: dd.mm.yyyy, anything after the year ignored. A line of
// another shape gives no date.
void AddDateLine(std::string_view line, AttributeSet& set) {
    const std::string text = NormalizedCopy(std::string(line));
    if (text.size() <= 6 || text[2] != '.' || text[5] != '.') {
        return;
    }
    DateScanner scan(text);
    int day = 0;
    int month = 0;
    int year = 0;
    if (scan.Number(2, day) && scan.Literal('.') && scan.Number(2, month) && scan.Literal('.') &&
        scan.Number(4, year)) {
        set.AddDate(day, month, year);
    }
}

}  // namespace

void SetSourceFormat(bool rla, SourceFormat& format, SourceReader& reader) {
    format = SourceFormat::ForLayout(rla);
    reader.SetSeparator(rla);
}

AttributeIndex MatchAttributeName(std::string_view line, const AttributeNames& names) {
    if (!line.empty() && line.front() == '$') {
        const std::size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            line.remove_prefix(space);
            const std::size_t name = line.find_first_not_of(" \t");
            line.remove_prefix(name == std::string_view::npos ? line.size() : name);
        }
    }
    for (int index = 0; index < kAttributeCount; ++index) {
        if (line == names.names[index]) {
            return static_cast<AttributeIndex>(index);
        }
    }
    return kAttrNone;
}

bool ParseRecord(const SourceRecord& record, const SourceFormat& format,
                 const AttributeNames& names, AttributeSet& set) {
    set.Clear();
    std::array<bool, kAttributeCount> found{};
    const auto all_found = [&] { return std::all_of(found.begin(), found.end(), std::identity()); };
    std::size_t next = 0;
    // Hands the value lines that follow a header to `take`, up to the next header line.
    const auto take_values = [&](auto take) {
        for (; next < record.size() && format.IsValueLine(record[next]); ++next) {
            take(record[next]);
        }
    };
    // Once all six are known the rest of the record is not looked at.
    while (!all_found() && next < record.size()) {
        const std::string_view line = record[next++];
        if (format.IsValueLine(line)) {
            continue;  // outside any attribute section
        }
        const AttributeIndex index = MatchAttributeName(line, names);
        switch (index) {
            case kAttrNone:
                continue;
            case kAttrNumberInBase:
                // The next line is the value whatever it is; a header that ends the record
                // gives 0.
                set.SetNumberInBase(next < record.size() ? ReadInteger(record[next++]) : 0);
                break;
            case kAttrKind:
                take_values([&](std::string_view value) { set.AddKind(value); });
                break;
            case kAttrBody:
                take_values([&](std::string_view value) { set.AddBody(value); });
                break;
            case kAttrDate:
                take_values([&](std::string_view value) { AddDateLine(value, set); });
                break;
            case kAttrNumber:
                take_values([&](std::string_view value) { set.AddNumber(value); });
                break;
            case kAttrTitle: {
                // A repeated title section replaces the earlier one.
                std::vector<std::string> lines;
                take_values([&](std::string_view value) { lines.emplace_back(value); });
                set.SetTitleLines(std::move(lines));
                break;
            }
        }
        found[index] = true;
    }
    return all_found();
}

bool HoldsAttributeHeader(const SourceRecord& record, const SourceFormat& format,
                          const AttributeNames& names) {
    return std::any_of(record.begin(), record.end(), [&](std::string_view line) {
        return !format.IsValueLine(line) && MatchAttributeName(line, names) != kAttrNone;
    });
}

}  // namespace lorvane
