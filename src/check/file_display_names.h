#pragma once

// The names under which the checked files are shown in the error list, the detail window, the
// statistics and the text report: the file's name alone, as long as no other file of the check
// has that name; otherwise as many of its last folders as tell the files apart.

#include <string>
#include <vector>

namespace lorvane {

// One name per path (UTF-8, "/" between the folders and the name). The same path given twice
// gets the same name.
std::vector<std::string> DistinctFileNames(const std::vector<std::string>& paths);

}  // namespace lorvane
