#pragma once

// The thirteen kinds of dictionary file, told apart by their extension.

#include <memory>
#include <string_view>
#include <vector>

#include "dict/dictionary.h"

namespace lorvane {

struct DictionaryKind {
    std::string_view extension;  // without the dot
    std::string_view columns;    // the text form's columns, for people reading it
    std::unique_ptr<Dictionary> (*make)();
};

const std::vector<DictionaryKind>& DictionaryKinds();
// The kind for a file name or extension ("default.dcd", "dcd"), or nothing.
const DictionaryKind* DictionaryKindForFile(std::string_view file_name);

}  // namespace lorvane
