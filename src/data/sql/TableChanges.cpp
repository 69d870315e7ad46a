/*
 * Merges row changes into one record per table. A table goes from listed rows to a reset and never
 * back through these functions, so notes after a reset add nothing.
 */
#include "data/sql/TableChanges.h"

#include "data/DataPathSizes.h"

void TableChanges::note(const QString& table, std::int64_t id, RowChange change) {
    const auto found = byTable_.find(table);
    std::optional<ChangesById>& rows =
        found != byTable_.end() ? *found : *byTable_.insert(table, ChangesById());
    if (!rows) {
        return;
    }
    noteChange(*rows, id, change);
    // The row that takes the list past the bound turns the whole table into a reset.
    if (rows->size() > DataPathSizes::mostListedRows) {
        rows.reset();
    }
}

void TableChanges::reset(const QString& table) {
    byTable_[table] = std::nullopt;
}

// Only tables already noted are reset; others stay untouched.
void TableChanges::resetAll() {
    for (std::optional<ChangesById>& rows : byTable_) {
        rows.reset();
    }
}

// Later changes are replayed through note, so they combine by id and meet the same bound.
void TableChanges::then(const TableChanges& later) {
    for (auto entry = later.byTable_.cbegin(); entry != later.byTable_.cend(); ++entry) {
        if (!entry->has_value()) {
            reset(entry.key());
            continue;
        }
        for (const auto& [id, change] : **entry) {
            note(entry.key(), id, change);
        }
    }
}

const ChangesById* TableChanges::changedRows(const QString& table) const {
    const auto found = byTable_.constFind(table);
    return found != byTable_.cend() && found->has_value() ? &**found : nullptr;
}

QSet<QString> TableChanges::tables() const {
    return QSet<QString>(byTable_.keyBegin(), byTable_.keyEnd());
}
