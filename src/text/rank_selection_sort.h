#pragma once

// The selection sort of text/normalize.h, for keys that are small integers (word counts), at a
// fraction of its cost: the dictionaries and form tables of issuing bodies hold tens of thousands
// of rows and are sorted again whenever the dictionaries change.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace lorvane {

// Leaves `items` in exactly the order SelectionSort(items, rank of a < rank of b) leaves them,
// the unstable exchanges included. `ranks[i]` is the rank of items[i].
//
// At position a, a selection sort picks the first remaining item of the lowest remaining rank and
// exchanges it with the item at a, which thereby moves to the picked item's place. Keeping, per
// rank, the positions of the unplaced items in a min-heap reproduces both steps: the item at a
// always holds the smallest unplaced position, so it is the top of its rank's heap.
template <class T>
void SelectionSortByRank(std::vector<T>& items, const std::vector<int>& ranks) {
    const std::size_t count = items.size();
    if (count < 2) {
        return;
    }
    std::vector<int> levels(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(count));
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    using PositionHeap =
        std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<std::size_t>>;
    std::vector<PositionHeap> heaps(levels.size());
    std::vector<std::size_t> level_at(count);
    for (std::size_t i = 0; i < count; ++i) {
        level_at[i] = static_cast<std::size_t>(
            std::lower_bound(levels.begin(), levels.end(), ranks[i]) - levels.begin());
        heaps[level_at[i]].push(i);
    }

    std::size_t lowest = 0;
    for (std::size_t a = 0; a + 1 < count; ++a) {
        // A rank whose items are all placed never gains one again.
        while (heaps[lowest].empty()) {
            ++lowest;
        }
        const std::size_t picked = heaps[lowest].top();
        heaps[lowest].pop();
        if (picked != a) {
            const std::size_t displaced = level_at[a];
            heaps[displaced].pop();
            heaps[displaced].push(picked);
            level_at[picked] = displaced;
            std::swap(items[a], items[picked]);
        }
    }
}

}  // namespace lorvane
