/*
 * Reads and writes the little-endian primitives of dictionary files. A loading archive checks
 * every request against remaining_, the bytes left of the size it was given, and pulls the stream
 * in blocks of up to 64 KiB into buffer_. A storing archive appends to stored_ or, when comparing,
 * only checks the bytes against expected_. The Serialize overloads pick the direction with
 * IsLoading, so one dictionary routine both reads and writes a file, and WriteString emits the
 * same length prefix that ReadLength decodes.
 */
#include "dict/dictionary_archive.h"

#include <algorithm>
#include <cstring>

#include "text/code_page.h"

namespace lorvane {

// remaining_ counts the bytes still owed to ReadBytes, and unread_ counts those still in the
// stream; both start at size, and remaining_ always equals unread_ plus the part of buffer_ not
// yet handed out.
DictionaryArchive::DictionaryArchive(std::istream& input, std::int64_t size)
    : input_(&input), remaining_(size), unread_(size) {}

DictionaryArchive::DictionaryArchive() = default;

DictionaryArchive::DictionaryArchive(std::string_view expected)
    : comparing_(true), expected_(expected) {}

void DictionaryArchive::ReadBytes(void* out, std::int64_t count) {
    // The check comes before any copy, so a count past the end throws with nothing consumed; a
    // count that passes can always be served by refills, by the equality kept between remaining_,
    // unread_ and the buffer.
    if (count < 0 || count > remaining_) {
        throw ArchiveError("unexpected end of file");
    }
    auto* target = static_cast<char*>(out);
    std::size_t wanted = static_cast<std::size_t>(count);
    while (wanted > 0) {
        // This also holds at the start, when buffer_ and buffered_ are both empty.
        if (buffered_ == buffer_.size()) {
            FillBuffer();
        }
        const std::size_t taken = std::min(wanted, buffer_.size() - buffered_);
        std::memcpy(target, buffer_.data() + buffered_, taken);
        buffered_ += taken;
        target += taken;
        wanted -= taken;
    }
    remaining_ -= count;
}

// A dictionary is a long run of short fields: reading each through the stream cost more than
// the rest of loading together, so the stream is read a block at a time. The block never goes
// past the size the archive was given, so a reader behind the archive sees no extra bytes taken.
void DictionaryArchive::FillBuffer() {
    constexpr std::int64_t kBlock = 64 * 1024;
    // With 100000 bytes unread, the blocks are 65536 and then 34464 bytes.
    buffer_.resize(static_cast<std::size_t>(std::min(kBlock, unread_)));
    unread_ -= static_cast<std::int64_t>(buffer_.size());
    buffered_ = 0;
    input_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (static_cast<std::size_t>(input_->gcount()) != buffer_.size()) {
        // A short read empties the buffer, so nothing half-read is handed out afterwards.
        buffer_.clear();
        throw ArchiveError("unexpected end of file");
    }
}

std::uint64_t DictionaryArchive::ReadUnsigned(int width) {
    unsigned char bytes[8] = {};
    ReadBytes(bytes, width);
    std::uint64_t value = 0;
    // The value is built from the last byte down, so bytes 01 02 give 0x0201.
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

std::int32_t DictionaryArchive::ReadInt32() {
    // The 32 bits are reinterpreted as signed, so 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadUnsigned(4)));
}

// The length prefix: one byte below 0xFF, else two bytes below 0xFFFF, else four bytes below
// 0xFFFFFFFF, else eight bytes. Two bytes 0xFFFE after the first 0xFF mark a UTF-16 string,
// whose length in code units follows in the same scheme.
std::uint64_t DictionaryArchive::ReadLength(bool& wide) {
    wide = false;
    std::uint64_t length = ReadUnsigned(1);
    if (length < 0xFF) {
        return length;
    }
    length = ReadUnsigned(2);
    // The wide marker restarts the scheme for the count of code units: FF FE FF 05 is a UTF-16
    // string of five units.
    if (length == 0xFFFE) {
        wide = true;
        length = ReadUnsigned(1);
        if (length < 0xFF) {
            return length;
        }
        length = ReadUnsigned(2);
    }
    if (length < 0xFFFF) {
        return length;
    }
    length = ReadUnsigned(4);
    if (length < 0xFFFFFFFF) {
        return length;
    }
    length = ReadUnsigned(8);
    // Only values below 0x80000000 are accepted from the eight-byte form.
    if ((length >> 32) != 0 || (length & 0x80000000u) != 0) {
        throw ArchiveError("impossible string length");
    }
    return length;
}

std::string DictionaryArchive::ReadString() {
    bool wide = false;
    const std::uint64_t length = ReadLength(wide);
    const std::uint64_t bytes = wide ? length * 2 : length;
    // This is checked before the string is allocated, so a damaged length fails without a huge
    // allocation; doubling a length below 2^32 cannot overflow 64 bits.
    if (bytes > static_cast<std::uint64_t>(remaining_)) {
        throw ArchiveError("string longer than the rest of the file");
    }
    if (wide) {
        std::string raw(bytes, '\0');
        ReadBytes(raw.data(), static_cast<std::int64_t>(bytes));
        std::u16string units(length, u'\0');
        for (std::uint64_t i = 0; i < length; ++i) {
            // Each code unit is two little-endian bytes.
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                             (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
        }
        std::string text = Utf16ToCp1251(units);
        // The text is cut at the first NUL, if any; substr with npos keeps the whole text.
        return text.substr(0, text.find('\0'));
    }
    std::string text(bytes, '\0');
    ReadBytes(text.data(), static_cast<std::int64_t>(bytes));
    const auto zero = text.find('\0');
    if (zero != std::string::npos) {
        text.resize(zero);
    }
    return text;
}

OleDate DictionaryArchive::ReadDate() {
    OleDate date;
    date.status = ReadInt32();
    const std::uint64_t bits = ReadUnsigned(8);
    // The eight bytes are copied bit for bit into value, the same bits WriteDate took out.
    std::memcpy(&date.value, &bits, sizeof date.value);
    return date;
}

void DictionaryArchive::Put(std::string_view bytes) {
    if (!comparing_) {
        stored_.append(bytes);
        return;
    }
    // Once a mismatch or an overrun past expected_ is seen, differs_ stays set; Matches also needs
    // every expected byte consumed, so a shorter output does not match.
    if (differs_ || expected_.size() - compared_ < bytes.size() ||
        expected_.compare(compared_, bytes.size(), bytes) != 0) {
        differs_ = true;
        return;
    }
    compared_ += bytes.size();
}

void DictionaryArchive::WriteUnsigned(std::uint64_t value, int width) {
    char bytes[8];
    for (int i = 0; i < width; ++i) {
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    Put(std::string_view(bytes, static_cast<std::size_t>(width)));
}

void DictionaryArchive::WriteInt32(std::int32_t value) {
    WriteUnsigned(static_cast<std::uint32_t>(value), 4);
}

void DictionaryArchive::WriteString(std::string_view text) {
    const std::uint64_t n = text.size();
    // This mirrors ReadLength but writes narrow strings only. Two-byte lengths stop below 0xFFFE
    // because FF FE FF would read as the wide marker. A 300-byte string gets FF 2C 01.
    if (n < 0xFF) {
        WriteUnsigned(n, 1);
    } else if (n < 0xFFFE) {
        WriteUnsigned(0xFF, 1);
        WriteUnsigned(n, 2);
    } else if (n < 0xFFFFFFFF) {
        WriteUnsigned(0xFF, 1);
        WriteUnsigned(0xFFFF, 2);
        WriteUnsigned(n, 4);
    } else {
        WriteUnsigned(0xFF, 1);
        WriteUnsigned(0xFFFF, 2);
        WriteUnsigned(0xFFFFFFFF, 4);
        WriteUnsigned(n, 8);
    }
    Put(text);
}

void DictionaryArchive::WriteDate(const OleDate& date) {
    WriteInt32(date.status);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &date.value, sizeof bits);
    WriteUnsigned(bits, 8);
}

void DictionaryArchive::Serialize(std::int32_t& value) {
    // A comparing archive has no input, so it counts as storing.
    if (IsLoading()) {
        value = ReadInt32();
    } else {
        WriteInt32(value);
    }
}

void DictionaryArchive::Serialize(std::string& text) {
    if (IsLoading()) {
        text = ReadString();
    } else {
        WriteString(text);
    }
}

void DictionaryArchive::Serialize(OleDate& date) {
    if (IsLoading()) {
        date = ReadDate();
    } else {
        WriteDate(date);
    }
}

}  // namespace lorvane
