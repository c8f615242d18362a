#pragma once

// Which of a few texts occur in a piece of a title as plain substrings (no word boundaries),
// the piece read once. A text can only start where the piece holds its first two bytes (or its
// only byte), so only the texts of the byte pairs met are compared; the others are never looked
// for.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

class SubstringIndex {
public:
    // Copies the texts. An empty text occurs in every piece.
    explicit SubstringIndex(const std::vector<std::string_view>& texts);

    // Which texts were met in the current call, so that each is reported once however often it
    // occurs; kept by the caller between calls.
    struct Marks {
        std::vector<std::uint32_t> call;  // per text: the call it was last met in
        std::uint32_t current = 0;
    };

    // Sets `found` to the numbers of the texts that occur, in ascending order.
    void Occurring(std::string_view piece, Marks& marks, std::vector<std::uint32_t>& found) const;
    // Whether any text occurs; stops at the first found.
    bool Any(std::string_view piece) const;

private:
    static std::size_t PairOf(char first, char second) {
        return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 |
               static_cast<unsigned char>(second);
    }
    // Calls found(k) for each occurrence of a non-empty text k; stops when it returns true.
    template <class Found>
    bool Scan(std::string_view piece, Found found) const;

    std::size_t count_ = 0;
    std::vector<std::uint32_t> empty_;  // the empty texts
    std::bitset<256> singles_;          // the bytes that are a text of their own
    std::vector<std::uint32_t> single_texts_[256];
    std::bitset<65536> pairs_;  // the first two bytes of the longer texts
    // The longer texts ordered by their first two bytes: pair_keys_[i] are those of texts_[i],
    // which is text number numbers_[i].
    std::vector<std::uint32_t> pair_keys_;
    std::vector<std::string> texts_;
    std::vector<std::uint32_t> numbers_;
};

}  // namespace lorvane
