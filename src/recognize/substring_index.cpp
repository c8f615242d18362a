/*
 * Indexes a list of texts so that one pass over a piece of a title tells which of them occur in it
 * as substrings. The constructor splits the texts into empty, single-byte and longer ones, and
 * orders the longer ones by their first two bytes. Scan visits each position of the piece, tests
 * the byte and pair bitsets before comparing any candidate, and reports each text number it meets.
 * Occurring gathers the distinct numbers with the caller's Marks, and Any stops at the first hit.
 */
#include "recognize/substring_index.h"

#include <algorithm>

namespace lorvane {

SubstringIndex::SubstringIndex(const std::vector<std::string_view>& texts) : count_(texts.size()) {
    std::vector<std::uint32_t> longer;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string_view text = texts[k];
        const auto number = static_cast<std::uint32_t>(k);
        if (text.empty()) {
            empty_.push_back(number);
        } else if (text.size() == 1) {
            const auto byte = static_cast<unsigned char>(text[0]);
            singles_.set(byte);
            single_texts_[byte].push_back(number);
        } else {
            pairs_.set(PairOf(text[0], text[1]));
            longer.push_back(number);
        }
    }
    // The stable sort puts texts with equal first pairs in one run, which lower_bound finds in
    // Scan, and keeps them in their original number order.
    std::stable_sort(longer.begin(), longer.end(), [&](std::uint32_t a, std::uint32_t b) {
        return PairOf(texts[a][0], texts[a][1]) < PairOf(texts[b][0], texts[b][1]);
    });
    for (const std::uint32_t k : longer) {
        pair_keys_.push_back(static_cast<std::uint32_t>(PairOf(texts[k][0], texts[k][1])));
        texts_.emplace_back(texts[k]);
        numbers_.push_back(k);
    }
}

template <class Found>
bool SubstringIndex::Scan(std::string_view piece, Found found) const {
    for (std::size_t at = 0; at < piece.size(); ++at) {
        // Single-byte texts are tested at every position, the last one included, before the pair
        // test.
        if (singles_.test(static_cast<unsigned char>(piece[at]))) {
            for (const std::uint32_t k : single_texts_[static_cast<unsigned char>(piece[at])]) {
                if (found(k)) {
                    return true;
                }
            }
        }
        // The last byte cannot start a pair, so the scan ends here once its single-byte texts have
        // been tested.
        if (at + 1 == piece.size()) {
            break;
        }
        const std::size_t pair = PairOf(piece[at], piece[at + 1]);
        if (!pairs_.test(pair)) {
            continue;
        }
        const auto first = std::lower_bound(pair_keys_.begin(), pair_keys_.end(), pair);
        for (auto i = static_cast<std::size_t>(first - pair_keys_.begin());
             i < pair_keys_.size() && pair_keys_[i] == pair; ++i) {
            // The pair only selects the candidates; the whole text is compared from this position.
            if (piece.substr(at).starts_with(texts_[i]) && found(numbers_[i])) {
                return true;
            }
        }
    }
    return false;
}

void SubstringIndex::Occurring(std::string_view piece, Marks& marks,
                               std::vector<std::uint32_t>& found) const {
    // This is the same generation scheme as in QuoteRanges: the marks are reset only on first use,
    // for an index of another size, or when the counter wraps to 0.
    if (marks.call.size() != count_ || ++marks.current == 0) {
        marks.call.assign(count_, 0);
        marks.current = 1;
    }
    // Empty texts are reported without scanning, even for an empty piece.
    found.assign(empty_.begin(), empty_.end());
    Scan(piece, [&](std::uint32_t k) {
        if (marks.call[k] != marks.current) {
            marks.call[k] = marks.current;
            found.push_back(k);
        }
        // Returning false keeps Scan going, so that every occurrence is visited.
        return false;
    });
    // Scan reports texts by position, after the empties. With texts "b" (0) and "ab" (1) and the
    // piece "ab", text 1 is met at 0 and text 0 at 1, so found holds [1,0] and is sorted to [0,1].
    std::sort(found.begin(), found.end());
}

bool SubstringIndex::Any(std::string_view piece) const {
    // Any empty text makes the answer true without scanning.
    return !empty_.empty() || Scan(piece, [](std::uint32_t) { return true; });
}

}  // namespace lorvane
