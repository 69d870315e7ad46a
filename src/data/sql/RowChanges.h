#pragma once

#include <cstdint>
#include <vector>

// Which rows a delivery of a live query changed against the delivery before it, by id, each list
// ascending. Unknown (everyRow) after a first read, after a write that did not name its rows, and for a
// result out of id order: then only comparing every row tells. A known change always comes with rows
// in id order, so a row is found by its id.
struct RowChanges {
    bool everyRow = true;
    std::vector<std::int64_t> added;
    std::vector<std::int64_t> replaced;
    std::vector<std::int64_t> removed;

    static RowChanges unknown() { return {}; }
    static RowChanges none() { return {.everyRow = false}; }

    bool isEmpty() const { return !everyRow && added.empty() && replaced.empty() && removed.empty(); }
    // The changes of this delivery and of a later one as one, for a reader that takes only the last of
    // several deliveries: a row added and then removed was never there.
    void then(const RowChanges& later);
    bool operator==(const RowChanges&) const = default;
};
