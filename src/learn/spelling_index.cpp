/*
 * Stores names by their SpellingKey and says which heavier stored name a given name most probably
 * misspells. Add appends an Entry and records its position both under its exact key and under its
 * key length. ProbableOriginal looks up the exact key first; only when nothing heavier is there
 * and `letters` is set does it scan the length buckets within LetterSlips of the key, screening by
 * letter counts before the costlier EditDistance.
 */
#include "learn/spelling_index.h"

#include <cstdlib>

#include "learn/name_words.h"

namespace lorvane {
namespace {

// Each byte is counted in bin byte % 64, so letters may share a bin. Sharing bins and the 255 cap
// can only shrink the count distance, which is at most twice the edit distance (a substitution
// moves two counts, an insertion or deletion one). The screen with 2 × slips therefore never
// rejects a key within `slips` edits.
constexpr std::size_t kLetterBins = 64;

std::vector<unsigned char> LetterCounts(std::string_view key) {
    std::vector<unsigned char> counts(kLetterBins, 0);
    for (const char c : key) {
        unsigned char& count = counts[static_cast<unsigned char>(c) % kLetterBins];
        if (count < 255) {
            ++count;
        }
    }
    return counts;
}

// Stops adding once the sum passes `limit`, so the result is exact only up to `limit`.
int LetterCountDistance(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                        int limit) {
    int distance = 0;
    for (std::size_t i = 0; i < kLetterBins && distance <= limit; ++i) {
        distance += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    }
    return distance;
}

}  // namespace

// Keys of 10 bytes or more allow 2 slips, 6 to 9 allow 1, shorter ones none.
int LetterSlips(std::size_t key_length) {
    if (key_length >= 10) {
        return 2;
    }
    return key_length >= 6 ? 1 : 0;
}

// A name whose key is empty is not stored. Duplicate keys are all kept, and indices stay valid
// because entries_ only grows.
void SpellingIndex::Add(std::string_view name, std::int64_t weight, std::string original) {
    Entry entry;
    entry.key = SpellingKey(name);
    if (entry.key.empty()) {
        return;
    }
    entry.weight = weight;
    entry.original = std::move(original);
    entry.letters = LetterCounts(entry.key);
    const std::size_t index = entries_.size();
    by_key_[entry.key].push_back(index);
    by_length_[entry.key.size()].push_back(index);
    entries_.push_back(std::move(entry));
}

// First pass: among entries with the same key that weigh strictly more and report another
// original, the heaviest wins; on equal weight the first added stays.
std::string SpellingIndex::ProbableOriginal(std::string_view name, std::int64_t weight,
                                            bool letters) const {
    const std::string key = SpellingKey(name);
    const Entry* best = nullptr;
    if (const auto it = by_key_.find(key); it != by_key_.end()) {
        for (const std::size_t index : it->second) {
            const Entry& entry = entries_[index];
            if (entry.weight > weight && entry.original != name &&
                (!best || entry.weight > best->weight)) {
                best = &entry;
            }
        }
    }
    // An exact hit ends the search; without `letters` the result is empty when there is none.
    if (best || !letters) {
        return best ? best->original : std::string();
    }
    const int slips = LetterSlips(key.size());
    if (slips == 0) {
        return {};
    }
    const std::vector<unsigned char> counts = LetterCounts(key);
    // Starts above any allowed distance, so the tie branch below dereferences `best` only after an
    // entry has been picked in this loop.
    int best_distance = slips + 1;
    // Lengths from key.size() − slips (clamped at 0) to key.size() + slips; the edit distance is
    // at least the length difference, so no other bucket can hold a match.
    for (std::size_t length = key.size() >= static_cast<std::size_t>(slips) ? key.size() - slips
                                                                            : 0;
         length <= key.size() + static_cast<std::size_t>(slips); ++length) {
        const auto bucket = by_length_.find(length);
        if (bucket == by_length_.end()) {
            continue;
        }
        for (const std::size_t index : bucket->second) {
            const Entry& entry = entries_[index];
            if (entry.weight <= weight || entry.original == name ||
                LetterCountDistance(entry.letters, counts, 2 * slips) > 2 * slips) {
                continue;
            }
            const int distance = EditDistance(key, entry.key, slips);
            // distance > 0 skips entries with the same key, already settled in the first pass. A
            // smaller distance wins, then the heavier entry; further ties keep the first found,
            // shorter lengths first.
            if (distance <= slips && distance > 0 &&
                (distance < best_distance ||
                 (distance == best_distance && entry.weight > best->weight))) {
                best = &entry;
                best_distance = distance;
            }
        }
    }
    return best ? best->original : std::string();
}

}  // namespace lorvane
