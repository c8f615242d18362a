#pragma once

// Reader and writer of the primitives every dictionary file is made of: little-endian int32,
// length-prefixed strings and dates. A loading archive reads from a stream whose size it knows,
// so that no length read from a damaged file can make it allocate more than the file holds.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/ole_date.h"
#include "text/cp1251_literal.h"

namespace lorvane {

// A file that ends early or holds an impossible length.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a file that ArchiveError stopped could not be read, for the line after the message.
inline constexpr std::string_view kDamagedFileReason = "файл повреждён или обрывается"_cp;

class DictionaryArchive {
public:
    // Loading from `input`, which holds `size` bytes from its current position on.
    DictionaryArchive(std::istream& input, std::int64_t size);
    // Storing into memory; Bytes() gives the result.
    DictionaryArchive();
    // Storing, but instead of keeping the bytes compares them with `expected`, which must stay
    // alive: Matches() tells whether exactly those bytes were written. Cheaper than storing and
    // comparing when all that matters is whether anything changed.
    explicit DictionaryArchive(std::string_view expected);

    bool IsLoading() const { return input_ != nullptr; }
    // A loading archive's bytes not read yet: fields added at the end of a file are optional.
    std::int64_t Remaining() const { return remaining_; }

    std::int32_t ReadInt32();
    std::string ReadString();
    OleDate ReadDate();

    void WriteInt32(std::int32_t value);
    void WriteString(std::string_view text);
    void WriteDate(const OleDate& date);

    // Reads into or writes from the value, by the archive's direction.
    void Serialize(std::int32_t& value);
    void Serialize(std::string& text);
    void Serialize(OleDate& date);

    const std::string& Bytes() const { return stored_; }
    // The stored bytes, moved out: a dictionary of bodies stores megabytes.
    std::string TakeBytes() { return std::move(stored_); }
    bool Matches() const { return !differs_ && compared_ == expected_.size(); }

private:
    void ReadBytes(void* out, std::int64_t count);
    void FillBuffer();
    std::uint64_t ReadUnsigned(int width);
    std::uint64_t ReadLength(bool& wide);
    void WriteUnsigned(std::uint64_t value, int width);
    void Put(std::string_view bytes);

    std::istream* input_ = nullptr;
    std::int64_t remaining_ = 0;
    // Read ahead from `input_`, not yet handed out from `buffered_` on; `unread_` bytes of the
    // stream's `size` are still in the stream.
    std::string buffer_;
    std::size_t buffered_ = 0;
    std::int64_t unread_ = 0;
    std::string stored_;
    bool comparing_ = false;
    bool differs_ = false;
    std::string_view expected_;
    std::size_t compared_ = 0;
};

}  // namespace lorvane
