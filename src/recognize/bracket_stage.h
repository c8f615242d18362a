#pragma once

// Round brackets of a title: groups the user wants ignored are removed before anything is read;
// groups at the very end are cut off before the title is split and read last, each by what it
// holds: the "(ВМЕСТЕ С" group lists attached documents, other groups are read after the phrases
// of the phrases dictionary they contain.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/attribute_set.h"
#include "dict/dict_frase.h"
#include "recognize/date_stage.h"

namespace lorvane {

class BodyStage;
class CIgnoreBracketDict;
class KindStage;
class NumberStage;

class IgnoredBrackets {
public:
    explicit IgnoredBrackets(const CIgnoreBracketDict& dictionary);

    // Every group that opens with "(", an entry and a space, up to the first ")" after it; an
    // entry whose group has no ")" leaves the rest of the title alone.
    void Remove(std::string& title) const;

private:
    static void RemoveGroups(std::string& title, std::string_view pattern, std::string& kept);

    std::vector<std::string> patterns_;  // "(" entry " ", in dictionary order
};

// Cuts the bracket groups that end the title, the last one first, into `groups`. A title shorter
// than 4 bytes is left alone, as is a final ")" without its "(".
void CutTrailingGroups(std::string& title, std::vector<std::string>& groups);

// The pieces of a "(ВМЕСТЕ С" group outside double quotes and angle brackets. Quotes that belong
// to a quoted issuing-body name neither open nor close.
std::vector<std::string> SplitWithPart(std::string_view group,
                                       const std::vector<std::string>& quoted_body_forms);

struct BracketStageOptions {
    bool search_quoted_attributes = false;
};

class BracketStage {
public:
    // Keeps its own copy of `phrases`, ordered by word count.
    BracketStage(const CDictFrase& phrases, const std::vector<std::string>& quoted_body_forms,
                 KindStage& kinds, BodyStage& bodies, NumberStage& numbers, const DateStage& dates,
                 BracketStageOptions options);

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

    std::vector<Phrase> phrases_;
    const std::vector<std::string>& quoted_body_forms_;
    KindStage& kinds_;
    BodyStage& bodies_;
    NumberStage& numbers_;
    const DateStage& dates_;
    BracketStageOptions options_;

    std::string group_;
    std::string part_;
    std::vector<Noted> noted_;
};

}  // namespace lorvane
