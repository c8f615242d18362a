#pragma once

// The issuing-bodies dictionary (.dco): bodies that adopt documents, with their nominative,
// genitive and instrumental forms and aliases.

#include <optional>
#include <string>
#include <string_view>

#include "dict/inflected_name_dictionary.h"

namespace lorvane {

class IssuingBodyRecord : public InflectedNameRecord {};

class IssuingBodyDictionary : public InflectedNameDictionary<IssuingBodyRecord> {
public:
    void CopyFrom(const IssuingBodyDictionary& other) { *this = other; }

    // Sorts the dictionary by nominative first.
    std::optional<std::string> BuildTextReport() override;
    std::optional<TextReportSpec> TextReport() const override;

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;

    std::string_view IoErrorMessage() const override;
};

}  // namespace lorvane
