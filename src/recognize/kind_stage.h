#pragma once

// Document kinds in a piece of a title, through the kind form table; a match reports the kind's
// main nominative, whichever alias or case form matched.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/attribute_set.h"
#include "recognize/form_search.h"

namespace lorvane {

class CAcceptWordDict;

enum class KindCase {
    kNominative,          // the document's own kind
    kInstrumental,        // kinds after УТВ., ВМЕСТЕ С and the like
    kQuotedInstrumental,  // a kind that opens a quoted name
};

class KindStage {
public:
    KindStage(const FormTable& kinds, const FormMatcher& matcher) : search_(kinds, matcher) {}

    // `text` is masked where kinds were recognised.
    void FindKinds(std::string& text, AttributeSet& set, KindCase mode);

private:
    FormSearch search_;
    std::vector<std::size_t> matched_;
};

// True when an entry of the dictionary occurs in `tail` as a plain substring. Blank entries are
// passed over: they would make every tail accepting.
bool ContainsAcceptingWord(std::string_view tail, const CAcceptWordDict& accepting_words);

// The same test, reading the tail once: an entry can only start where the tail holds its first
// two bytes (or its only byte), so only the entries of the byte pairs found there are compared.
class AcceptingWords {
public:
    // `indexed` false: ContainsAcceptingWord (the reference). The dictionary must outlive this.
    AcceptingWords(const CAcceptWordDict& accepting_words, bool indexed = true);

    bool In(std::string_view tail) const;

private:
    static std::size_t PairOf(char first, char second) {
        return static_cast<unsigned char>(first) << 8 | static_cast<unsigned char>(second);
    }

    const CAcceptWordDict& accepting_words_;
    bool indexed_;
    std::bitset<256> single_;   // entries of one byte
    std::bitset<65536> pairs_;  // the first two bytes of the longer entries
    // The longer entries ordered by their first two bytes, pair_keys_[k] being those of
    // pair_words_[k]; copies, so that the index stays as built whatever becomes of the dictionary.
    std::vector<std::uint32_t> pair_keys_;
    std::vector<std::string> pair_words_;
};

}  // namespace lorvane
