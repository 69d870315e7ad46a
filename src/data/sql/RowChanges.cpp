/*
 * Folds successive writes into one net change per id, converting between the map used for merging
 * and the id lists a delivery carries. Merging two deliveries falls back to a reset when the later
 * does not follow the earlier.
 */
#include "data/sql/RowChanges.h"

void noteChange(ChangesById& changes, std::int64_t id, RowChange change) {
    const auto [entry, first] = changes.try_emplace(id, change);
    if (first) {
        return;
    }
    RowChange& noted = entry->second;
    if (change == RowChange::removed) {
        if (noted == RowChange::added) {
            changes.erase(entry);
        } else {
            noted = RowChange::removed;
        }
    } else if (noted == RowChange::removed) {
        // The row existed before these writes, so its return is a replacement. An added row
        // replaced later stays added, since earlier holders never had it.
        noted = RowChange::replaced;
    }
}

RowChanges RowChanges::of(const ChangesById& changes) {
    RowChanges rows{.reset = false};
    for (const auto& [id, change] : changes) {
        (change == RowChange::added ? rows.added : change == RowChange::replaced ? rows.replaced : rows.removed)
            .push_back(id);
    }
    return rows;
}

ChangesById RowChanges::byId() const {
    ChangesById changes;
    for (const auto& [ids, change] : {std::pair{&added, RowChange::added},
                                      {&replaced, RowChange::replaced},
                                      {&removed, RowChange::removed}}) {
        for (std::int64_t id : *ids) {
            changes.emplace(id, change);
        }
    }
    return changes;
}

void RowChanges::then(const RowChanges& later) {
    if (reset || !later.leadFrom(delivery)) {
        *this = unknown();
    } else {
        ChangesById changes = byId();
        for (const auto& [id, change] : later.byId()) {
            noteChange(changes, id, change);
        }
        // The assignment below zeroes both numbers: merging delivery 4, which follows 3, with 5
        // must give 5 following 3.
        const std::uint64_t first = follows;
        *this = of(changes);
        follows = first;
    }
    delivery = later.delivery;
}
