#include "recognize/word_index_matcher.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "base/run_concurrently.h"

namespace lorvane {
namespace {

// Words are short (a dozen bytes): eight bytes at a time with a multiply and a shift mixes them
// well enough for an open-addressing table at half load, at a fraction of a general hash's cost.
std::uint32_t HashOf(std::uint32_t parent, std::string_view word) {
    std::uint64_t hash = (std::uint64_t{parent} * 0x9E3779B97F4A7C15ULL) ^ word.size();
    const char* bytes = word.data();
    std::size_t left = word.size();
    while (left >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, bytes, 8);
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 31;
        bytes += 8;
        left -= 8;
    }
    if (left > 0) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes, left);
        hash = (hash ^ chunk) * 0x94D049BB133111EBULL;
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

std::uint32_t WordIndexFormMatcher::Trie::Child(std::uint32_t parent, std::string_view word) const {
    return Child(parent, word, HashOf(parent, word));
}

std::uint32_t WordIndexFormMatcher::Trie::Child(std::uint32_t parent, std::string_view word,
                                                std::uint32_t hash) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.child == kNone) {
            return kNone;
        }
        if (slot.parent == parent && slot.length == word.size() &&
            std::memcmp(words + slot.word, word.data(), word.size()) == 0) {
            return slot.child;
        }
    }
}

void WordIndexFormMatcher::Trie::Grow(std::size_t at_least) {
    std::size_t size = std::max<std::size_t>(slots.size() * 2, 1024);
    while (size < at_least) {
        size *= 2;
    }
    std::vector<Slot> old(size);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.child == kNone) {
            continue;
        }
        std::size_t at =
            HashOf(slot.parent, std::string_view(words + slot.word, slot.length)) & mask;
        while (slots[at].child != kNone) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
}

std::uint32_t WordIndexFormMatcher::Trie::AddChild(std::uint32_t parent, std::string_view word) {
    const std::uint32_t hash = HashOf(parent, word);
    if (const std::uint32_t child = Child(parent, word, hash); child != kNone) {
        return child;
    }
    if ((edges + 1) * 2 > slots.size()) {
        Grow(0);
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    while (slots[at].child != kNone) {
        at = (at + 1) & mask;
    }
    const auto child = static_cast<std::uint32_t>(nodes.size());
    slots[at] = {static_cast<std::uint32_t>(word.data() - words),
                 static_cast<std::uint32_t>(word.size()), parent, child};
    ++edges;
    nodes[parent].has_children = true;
    nodes.emplace_back();
    return child;
}

void WordIndexFormMatcher::Trie::Build(const FormTable& table, FormPattern kind) {
    indexed = true;
    words = table.PatternBlock();
    nodes.emplace_back();
    // The table stays at most half full, and rows share their first words (most bodies begin
    // with a handful of nouns), so about half the patterns' words become edges: starting at that
    // size skips the smaller tables that would each be filled and moved again (growing once
    // more cost a tenth of an empty check's start).
    std::size_t words = 0;
    for (std::size_t row = 0; row < table.Size(); ++row) {
        words += static_cast<std::size_t>(table.PatternWords(row, kind));
    }
    Grow(words);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ends;  // node, row, in row order
    for (std::size_t row = 0; row < table.Size(); ++row) {
        const std::string_view pattern = table.Pattern(row, kind);
        if (pattern.empty()) {
            continue;
        }
        // Every pattern starts with the space that stands for a word boundary; the words are
        // split at every space, so doubled spaces give empty words as they do in a text.
        std::uint32_t node = 0;
        std::size_t begin = 1;
        while (true) {
            const std::size_t end = std::min(pattern.find(' ', begin), pattern.size());
            node = AddChild(node, pattern.substr(begin, end - begin));
            if (end == pattern.size()) {
                break;
            }
            begin = end + 1;
        }
        ends.emplace_back(node, static_cast<std::uint32_t>(row));
    }
    // The rows of each node in one run, in row order: counted per node, then placed.
    for (const auto& [node, row] : ends) {
        ++nodes[node].rows_end;
    }
    std::uint32_t start = 0;
    for (Node& node : nodes) {
        node.rows_begin = start;
        start += node.rows_end;
        node.rows_end = node.rows_begin;
    }
    rows.resize(ends.size());
    for (const auto& [node, row] : ends) {
        rows[nodes[node].rows_end++] = row;
    }
}

WordIndexFormMatcher::WordIndexFormMatcher(const FormTable& table, int threads,
                                           FormPatternSet indexed)
    : table_(table) {
    std::vector<std::function<void()>> builds;
    for (std::size_t kind = 0; kind < kFormPatternCount; ++kind) {
        if (!indexed.test(kind)) {
            continue;
        }
        builds.emplace_back(
            [this, &table, kind] { tries_[kind].Build(table, static_cast<FormPattern>(kind)); });
    }
    RunConcurrently(threads, builds);
}

void WordIndexFormMatcher::FindRows(std::string_view text, FormPattern pattern,
                                    std::vector<std::size_t>& rows) const {
    const Trie& trie = tries_[static_cast<std::size_t>(pattern)];
    if (!trie.indexed) {
        for (std::size_t row = 0; row < table_.Size(); ++row) {
            if (!table_.Pattern(row, pattern).empty()) {
                rows.push_back(row);
            }
        }
        return;
    }
    if (!trie.nodes.front().has_children) {
        return;
    }
    const std::size_t first_new = rows.size();
    const auto append = [&](std::uint32_t node) {
        const Node& ending = trie.nodes[node];
        rows.insert(rows.end(), trie.rows.begin() + ending.rows_begin,
                    trie.rows.begin() + ending.rows_end);
    };
    // Words start after each space and run to the next space; doubled spaces give empty words.
    for (std::size_t space = text.find(' '); space != std::string_view::npos;
         space = text.find(' ', space + 1)) {
        std::uint32_t node = 0;
        std::size_t begin = space + 1;
        while (true) {
            const std::size_t end = std::min(text.find(' ', begin), text.size());
            const std::string_view word = text.substr(begin, end - begin);
            // The last word of a form may be followed by a quote inside the text's word; only
            // this word is searched for quotes, which keeps a search linear in the text.
            for (const char* quote =
                     static_cast<const char*>(std::memchr(word.data(), '"', word.size()));
                 quote != nullptr;
                 quote = static_cast<const char*>(std::memchr(
                     quote + 1, '"',
                     static_cast<std::size_t>(word.data() + word.size() - (quote + 1))))) {
                const std::uint32_t ending =
                    trie.Child(node, word.substr(0, static_cast<std::size_t>(quote - word.data())));
                if (ending != kNone) {
                    append(ending);
                }
            }
            const std::uint32_t next = trie.Child(node, word);
            if (next == kNone) {
                break;
            }
            append(next);
            if (!trie.nodes[next].has_children || end == text.size()) {
                break;
            }
            node = next;
            begin = end + 1;
        }
    }
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end());
    rows.erase(std::unique(rows.begin() + static_cast<std::ptrdiff_t>(first_new), rows.end()),
               rows.end());
}

}  // namespace lorvane
