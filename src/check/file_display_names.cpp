#include "check/file_display_names.h"

#include <cstddef>
#include <map>
#include <set>
#include <string_view>

namespace lorvane {
namespace {

// The part of the path after its last `parts` separators (the whole path when it has fewer),
// with "/" between them; separators repeated or at the end do not count as parts.
std::string LastParts(std::string_view path, int parts) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.remove_suffix(1);
    }
    std::size_t begin = path.size();
    for (int found = 0; begin > 0; --begin) {
        const char c = path[begin - 1];
        if (c == '/' || c == '\\') {
            if (++found == parts) {
                break;
            }
            // A run of separators is one.
            while (begin > 1 && (path[begin - 2] == '/' || path[begin - 2] == '\\')) {
                --begin;
            }
        }
    }
    std::string name(path.substr(begin));
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    return name;
}

}  // namespace

std::vector<std::string> DistinctFileNames(const std::vector<std::string>& paths) {
    // The different paths of each file name.
    std::map<std::string, std::set<std::string>> paths_of_name;
    for (const std::string& path : paths) {
        paths_of_name[LastParts(path, 1)].insert(path);
    }
    std::map<std::string, std::string> shown;
    for (const auto& [name, group] : paths_of_name) {
        if (group.size() == 1) {
            shown[*group.begin()] = name;
            continue;
        }
        // One more folder at a time until each path's name differs from those of all the others
        // of the group; a path that runs out of folders is shown whole.
        std::set<std::string> unresolved = group;
        for (int parts = 2; !unresolved.empty(); ++parts) {
            std::map<std::string, int> count;
            for (const std::string& path : group) {
                ++count[LastParts(path, parts)];
            }
            for (auto it = unresolved.begin(); it != unresolved.end();) {
                const std::string candidate = LastParts(*it, parts);
                if (count[candidate] == 1 || candidate == LastParts(*it, parts + 1)) {
                    shown[*it] = candidate;
                    it = unresolved.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (const std::string& path : paths) {
        names.push_back(shown[path]);
    }
    return names;
}

}  // namespace lorvane
