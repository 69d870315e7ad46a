#pragma once

#include <cstdint>
#include <vector>

// How a list of rows, each known by a unique id, turns into a newer list: the rows that stay (in
// their order) and, by elimination, the rows that leave and the rows that join. A row that moved
// leaves and joins again at its new place. The work is linear in the rows both lists share at their
// start and end, so a list in which one row changed is compared at once.
struct RowDiff {
    std::vector<bool> oldRowStays;   // per row of the old list
    std::vector<bool> newRowStayed;  // per row of the new list: it is an old row that stays
};

RowDiff diffRows(const std::vector<std::int64_t>& oldIds, const std::vector<std::int64_t>& newIds);
