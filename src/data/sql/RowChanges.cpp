#include "data/sql/RowChanges.h"

#include <map>

namespace {

enum class Change { added, replaced, removed };

}  // namespace

void RowChanges::then(const RowChanges& later) {
    if (everyRow || later.everyRow) {
        *this = unknown();
        return;
    }
    std::map<std::int64_t, Change> byId;
    for (std::int64_t id : added) {
        byId[id] = Change::added;
    }
    for (std::int64_t id : replaced) {
        byId[id] = Change::replaced;
    }
    for (std::int64_t id : removed) {
        byId[id] = Change::removed;
    }
    for (std::int64_t id : later.added) {
        const auto found = byId.find(id);
        // Removed, then there again: to whoever held the rows before, it was replaced.
        byId[id] = found != byId.end() && found->second == Change::removed ? Change::replaced : Change::added;
    }
    for (std::int64_t id : later.replaced) {
        byId.try_emplace(id, Change::replaced);  // an added row stays added
    }
    for (std::int64_t id : later.removed) {
        const auto found = byId.find(id);
        if (found != byId.end() && found->second == Change::added) {
            byId.erase(found);
        } else {
            byId[id] = Change::removed;
        }
    }
    added.clear();
    replaced.clear();
    removed.clear();
    for (const auto& [id, change] : byId) {
        (change == Change::added ? added : change == Change::replaced ? replaced : removed).push_back(id);
    }
}
