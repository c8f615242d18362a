#pragma once

// The issuing-bodies dictionary (.dco): bodies that adopt documents, with their nominative,
// genitive and instrumental forms and aliases.

#include <optional>
#include <string>
#include <string_view>

#include "dict/case_dict.h"

namespace lorvane {

class COrganRec : public CCaseRec {};

class COrganDict : public CCaseDict<COrganRec> {
public:
    void CopyFrom(const COrganDict& other) { *this = other; }

    // Sorts the dictionary by nominative first.
    std::optional<std::string> BuildTextReport() override;
    std::optional<TextReportSpec> TextReport() const override;

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;

    std::string_view IoErrorMessage() const override;
};

}  // namespace lorvane
