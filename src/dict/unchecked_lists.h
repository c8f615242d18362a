#pragma once

// The unchecked document kinds (.ded) and issuing bodies (.deo): a document that carries one of
// these entries, in its attributes or its title, is not compared at all. No text report.

#include <string_view>

#include "dict/text_list_dictionary.h"

namespace lorvane {

class UncheckedNameList : public TextListDictionary {
public:
    std::string_view IoErrorMessage() const override;

protected:
    UncheckedNameList() = default;
    UncheckedNameList(const UncheckedNameList&) = default;
    UncheckedNameList& operator=(const UncheckedNameList&) = default;
};

class UncheckedKindList : public UncheckedNameList {
public:
    void CopyFrom(const UncheckedKindList& other) { *this = other; }

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;
};

class UncheckedBodyList : public UncheckedNameList {
public:
    void CopyFrom(const UncheckedBodyList& other) { *this = other; }

    std::optional<FileDialogRequest> CreateDialog() const override;
    std::optional<FileDialogRequest> LoadDialog() const override;
};

}  // namespace lorvane
