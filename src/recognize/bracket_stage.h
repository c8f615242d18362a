#pragma once

// Round brackets of a title: groups the user wants ignored are removed before anything is read;
// groups at the very end are cut off before the title is split and read last, each by what it
// holds: the "(ВМЕСТЕ С" group lists attached documents, other groups are read after the phrases
// of the phrases dictionary they contain.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/bracket_phrase_dictionary.h"
#include "document/attribute_set.h"
#include "recognize/date_stage.h"
#include "recognize/dictionary_search.h"
#include "recognize/first_word_index.h"
#include "recognize/quote_ranges.h"

namespace lorvane {

class BodyStage;
class IgnoredBracketList;
class KindStage;
class NumberStage;

class IgnoredBrackets {
public:
    // An index finds which entries occur through their first words; the plain scan searches
    // every entry in the whole title.
    explicit IgnoredBrackets(const IgnoredBracketList& dictionary,
                             DictionarySearch search = kSearchBySize);
    // The index points into the patterns.
    IgnoredBrackets(const IgnoredBrackets&) = delete;
    IgnoredBrackets& operator=(const IgnoredBrackets&) = delete;

    // Every group that opens with "(", an entry and a space, up to the first ")" after it; an
    // entry whose group has no ")" leaves the rest of the title alone.
    void Remove(std::string& title);

private:
    static void RemoveGroups(std::string& title, std::string_view pattern, std::string& kept);
    // The patterns from `first` on that occur in `title`, in dictionary order.
    void NoteOccurring(std::string_view title, std::size_t first);

    std::vector<std::string> patterns_;  // "(" entry " ", in dictionary order
    std::optional<FirstWordIndex> index_;
    std::vector<std::uint32_t> occurring_;
    std::string kept_;
};

// Cuts the bracket groups that end the title, the last one first, into `groups`. A title shorter
// than 4 bytes is left alone, as is a final ")" without its "(".
void CutTrailingGroups(std::string& title, std::vector<std::string>& groups);

// The pieces of a "(ВМЕСТЕ С" group outside double quotes and angle brackets, as views of it.
// Quotes inside `ranges` (the quoted issuing-body names of the group) neither open nor close.
void SplitWithPart(std::string_view group, const QuoteRanges& ranges,
                   std::vector<std::string_view>& parts);
// The same with the ranges found by searching every quoted body form in the group.
std::vector<std::string> SplitWithPart(std::string_view group,
                                       const std::vector<std::string>& quoted_body_forms);

struct BracketStageOptions {
    bool search_quoted_attributes = false;
    // Phrases found through their first words when `search` indexes them, else each searched in
    // the whole group.
    DictionarySearch phrase_search = kSearchBySize;
};

class BracketStage {
public:
    // Keeps its own copy of `phrases`, ordered by word count. `quoted_index`, when given, indexes
    // `quoted_body_forms` and must outlive the stage; without it each form is searched in full.
    BracketStage(const BracketPhraseDictionary& phrases,
                 const std::vector<std::string>& quoted_body_forms,
                 const QuotedFormIndex* quoted_index, KindStage& kinds, BodyStage& bodies,
                 NumberStage& numbers, const DateStage& dates, BracketStageOptions options);
    BracketStage(const BracketStage&) = delete;
    BracketStage& operator=(const BracketStage&) = delete;

    // The groups are left unchanged; each is read on a copy.
    void ProcessTrailingGroups(const std::vector<std::string>& groups, AttributeSet& set);
    // Removes the quoted names and angle-bracket parts from `group`, reading each for kinds.
    void FindQuotedParts(std::string& group, AttributeSet& set);
    void FindWithParts(const std::string& group, AttributeSet& set);

private:
    struct Phrase {
        std::string pattern;  // the phrase framed by spaces
        bool is_ot = false;
        std::vector<DateFormat> formats;
    };
    struct Noted {
        std::size_t phrase;
        std::size_t position;
    };

    void ReadPhraseGroup(std::string& group, AttributeSet& set);
    void NotePhrases(std::string_view group);

    std::vector<Phrase> phrases_;
    std::optional<FirstWordIndex> phrase_index_;
    const std::vector<std::string>& quoted_body_forms_;
    const QuotedFormIndex* quoted_index_;
    KindStage& kinds_;
    BodyStage& bodies_;
    NumberStage& numbers_;
    const DateStage& dates_;
    BracketStageOptions options_;

    // Working state of one call, kept for its buffers.
    std::string group_;
    std::string part_;
    std::string kept_;
    std::vector<Noted> noted_;
    std::vector<std::uint32_t> phrase_seen_;  // per phrase: the generation it was noted in
    std::uint32_t generation_ = 0;
    QuoteRanges ranges_;
    std::vector<std::string_view> parts_;
};

}  // namespace lorvane
