#include "dict/name_declension.h"

#include "dict/case_form_dictionary.h"

namespace lorvane {

// Placeholder until the rules land: every form is the nominative.
DeclinedName DeclineName(const CaseFormDictionary& /*words*/, std::string_view nominative) {
    const std::string same(nominative);
    return {same, same, same, same, same, false};
}

}  // namespace lorvane
