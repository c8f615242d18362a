#pragma once

// Issuing bodies in a piece of a title, through the body form table, and the default issuing body
// of a title that names none.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date.h"
#include "dict/default_body_dictionary.h"
#include "document/attribute_set.h"
#include "recognize/dictionary_search.h"
#include "recognize/form_search.h"
#include "recognize/substring_index.h"

namespace lorvane {

enum class BodyCase { kGenitive, kInstrumental };
// The body form table's patterns that FindBodies searches for: the only ones worth indexing.
inline constexpr FormPatternSet kBodyStagePatterns = kBodyFormPatterns;

// Today's date, for a title that names no date; replaceable so that tests need no real clock.
using TodayClock = std::function<OleDate()>;

// The rules of the default-bodies dictionary by the texts they need: a rule applies only where
// the head holds both its replaced body and its kind, so only the rules whose texts the head
// holds have their dates tested, instead of every rule having its texts searched.
class DefaultBodyRules {
public:
    // Copies the rules.
    explicit DefaultBodyRules(const DefaultBodyDictionary& default_bodies);

    // As DefaultBodyDictionary::FindDefaultBody.
    std::string Find(std::string_view text, const OleDate& date);

private:
    std::vector<DefaultBodyRule> rules_;
    std::optional<SubstringIndex> texts_;  // the distinct replaced bodies and kinds
    std::vector<std::uint32_t> kind_of_;   // per rule: its kind's number among the texts
    std::vector<std::vector<std::uint32_t>> rules_of_;  // per text: the rules it is replaced in
    // Working state of one call.
    SubstringIndex::Marks marks_;
    std::vector<std::uint32_t> occurring_;
    std::vector<std::uint32_t> candidates_;
};

class BodyStage {
public:
    // An empty clock reads the local date. The default bodies are found through
    // DefaultBodyRules when `search` indexes their rules, else by the dictionary's own search.
    BodyStage(const FormTable& bodies, const FormMatcher& matcher,
              const DefaultBodyDictionary& default_bodies, TodayClock today,
              DictionarySearch search = kSearchBySize);

    // `text` is masked where bodies were recognised.
    void FindBodies(std::string& text, AttributeSet& set, BodyCase mode);
    // `head`: the head of the title as prepared for matching, before the kind stage masked it, so
    // that the rules can still see the kind words. Adds at most one body.
    void FindDefaultBody(std::string_view head, AttributeSet& set);
    // Gives the dated forms that FindBodies found in this title the body of the title's first
    // date (today's when it has none); called once, when the title has been read whole.
    void ResolveDatedForms(AttributeSet& set);

private:
    // A short form that named different bodies at different times is an alias of a body named
    // "..." (an export's empty field, which names no body) and the default-body rules without a
    // kind whose replaced body is its genitive tell which body it was at a date. Such a form is
    // found, and masked, wherever a body is, also beside other bodies; until the title's date is
    // known it stands in the set as its genitive. Bodies named "..." with other forms, and
    // dictionaries without such rules, are read as ever.
    struct DatedForm {
        std::size_t index;                      // of its stand-in among the set's bodies
        const std::vector<std::size_t>* rules;  // the rules of its genitive, in dictionary order
    };
    const std::vector<std::size_t>* DatedRules(const FormEntry& row) const;

    FormSearch search_;
    const DefaultBodyDictionary& default_bodies_;
    std::optional<DefaultBodyRules> default_rules_;
    TodayClock today_;
    std::vector<std::size_t> matched_;
    // Genitive (normalised) -> the default-body rules without a kind that replace it.
    std::map<std::string, std::vector<std::size_t>, std::less<>> dated_rules_;
    std::vector<DatedForm> dated_forms_;  // found in the current title
};

}  // namespace lorvane
