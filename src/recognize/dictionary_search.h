#pragma once

// How a stage finds the entries of one of the small dictionaries it reads in every title: through
// an index, or with one search of the text per entry (the plain scan, the reference). An index
// reads the text once whatever the number of entries, but for a handful of entries the plain
// searches, each a vectorised pass of the library, are quicker.

#include <cstddef>
#include <limits>

namespace lorvane {

struct DictionarySearch {
    std::size_t index_from;  // the number of entries from which the index is used

    bool Indexes(std::size_t entries) const { return entries >= index_from; }
};

inline constexpr DictionarySearch kPlainSearch{std::numeric_limits<std::size_t>::max()};
inline constexpr DictionarySearch kIndexedSearch{0};
inline constexpr DictionarySearch kSearchBySize{6};

}  // namespace lorvane
