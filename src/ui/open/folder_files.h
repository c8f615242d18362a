#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lorvane::ui {

// The files of `folder` that the file type at `filter_index` (from 1, as the open dialogs list
// them) selects, as folder path plus name in name order. Names are matched case-insensitively;
// the type "all files" takes every file, with or without an extension. Nothing when no entry
// of the folder matches at all (a matching subfolder counts as an entry but is not listed).
std::optional<std::vector<std::string>> ListSourceFolder(const std::string& folder,
                                                         int filter_index);

}  // namespace lorvane::ui
