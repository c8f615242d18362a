#pragma once

// Document kinds in a piece of a title, through the kind form table; a match reports the kind's
// main nominative, whichever alias or case form matched.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/attribute_set.h"
#include "recognize/dictionary_search.h"
#include "recognize/form_search.h"
#include "recognize/substring_index.h"

namespace lorvane {

class AcceptingWordList;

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
bool ContainsAcceptingWord(std::string_view tail, const AcceptingWordList& accepting_words);

// The same test, the tail read once through an index of the entries.
class AcceptingWords {
public:
    // Without an index, ContainsAcceptingWord (the reference). The dictionary must outlive this.
    AcceptingWords(const AcceptingWordList& accepting_words,
                   DictionarySearch search = kSearchBySize);

    bool In(std::string_view tail) const;

private:
    const AcceptingWordList& accepting_words_;
    std::optional<SubstringIndex> index_;  // the entries that are not blank
};

}  // namespace lorvane
