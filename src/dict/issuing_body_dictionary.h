#pragma once

// The issuing-bodies dictionary (.dco): bodies that adopt documents, with their nominative,
// genitive and instrumental forms and aliases.

#include <optional>
#include <string>
#include <string_view>

#include "dict/inflected_name_dictionary.h"

namespace lorvane {
class IssuingBodyDictionary : public InflectedNameDictionary<IssuingBodyRecord> {
public:
    IssuingBodyDictionary() : InflectedNameDictionary<IssuingBodyRecord>(kBodiesSlot) {}

    // Sorts the dictionary by nominative first.
    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
