#pragma once

// The unchecked document kinds (.ded) and issuing bodies (.deo): a document that carries one of
// these entries, in its attributes or its title, is not compared at all. No text report.

#include <string_view>

#include "dict/text_list_dict.h"

namespace lorvane {

class CExeptionDict : public CTextListDict {
public:
    std::string_view IoErrorMessage() const override;

protected:
    CExeptionDict() = default;
    CExeptionDict(const CExeptionDict&) = default;
    CExeptionDict& operator=(const CExeptionDict&) = default;
};

class CExeptionDocDict : public CExeptionDict {
public:
    void CopyFrom(const CExeptionDocDict& other) { *this = other; }

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;
};

class CExeptionOrganDict : public CExeptionDict {
public:
    void CopyFrom(const CExeptionOrganDict& other) { *this = other; }

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;
};

}  // namespace lorvane
