#pragma once

// Issuing bodies in a piece of a title, through the body form table, and the default issuing body
// of a title that names none.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date.h"
#include "check/attribute_set.h"
#include "recognize/form_search.h"

namespace lorvane {

class CDefaultOrganDict;

enum class BodyCase { kGenitive, kInstrumental };

// Today's date, for a title that names no date; replaceable so that tests need no real clock.
using TodayClock = std::function<OleDate()>;

class BodyStage {
public:
    // An empty clock reads the local date.
    BodyStage(const FormTable& bodies, const FormMatcher& matcher,
              const CDefaultOrganDict& default_bodies, TodayClock today);

    // `text` is masked where bodies were recognised.
    void FindBodies(std::string& text, AttributeSet& set, BodyCase mode);
    // `head`: the head of the title as prepared for matching, before the kind stage masked it, so
    // that the rules can still see the kind words. Adds at most one body.
    void FindDefaultBody(std::string_view head, AttributeSet& set) const;

private:
    FormSearch search_;
    const CDefaultOrganDict& default_bodies_;
    TodayClock today_;
    std::vector<std::size_t> matched_;
};

}  // namespace lorvane
