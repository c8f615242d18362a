#pragma once

// The document-kinds dictionary (.dcd): kinds of legal documents with their nominative and
// instrumental forms and aliases.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dict/case_form_dictionary.h"
#include "dict/inflected_name_dictionary.h"

namespace lorvane {
enum class AddAliasResult { kAdded = 1, kEmpty = 2, kAlreadyAlias = 3, kCancelled = 4 };

// Shows the nominative of a new alias with a proposed instrumental form and returns the
// instrumental the user confirmed, or nothing when the user cancelled.
using InstrumentalEditor = std::function<std::optional<std::string>(const std::string& nominative,
                                                                    const std::string& suggestion)>;

// Adds an alias named by the normalised text, its instrumental proposed by the universal
// dictionary and confirmed through `edit`. Only the aliases are checked for a duplicate.
AddAliasResult AddAlias(DocumentKindRecord& record, std::string_view text,
                        const CaseFormDictionary& universal, const InstrumentalEditor& edit);

class DocumentKindDictionary : public InflectedNameDictionary<DocumentKindRecord> {
public:
    DocumentKindDictionary() : InflectedNameDictionary<DocumentKindRecord>(kKindsSlot) {}

    // Sorts the dictionary by nominative first.
    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
