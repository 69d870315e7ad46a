#include "data/sql/TableChanges.h"

void TableChanges::addAnyRow(const QString& table) {
    byTable_[table] = std::nullopt;
}

void TableChanges::addRow(const QString& table, std::int64_t id) {
    const auto found = byTable_.find(table);
    if (found == byTable_.end()) {
        byTable_.insert(table, QSet<std::int64_t>{id});
    } else if (found->has_value()) {
        (*found)->insert(id);
    }
}

void TableChanges::unite(const TableChanges& other) {
    for (auto entry = other.byTable_.cbegin(); entry != other.byTable_.cend(); ++entry) {
        if (!entry->has_value()) {
            addAnyRow(entry.key());
            continue;
        }
        for (std::int64_t id : **entry) {
            addRow(entry.key(), id);
        }
    }
}

QSet<QString> TableChanges::tables() const {
    QSet<QString> names;
    for (auto entry = byTable_.cbegin(); entry != byTable_.cend(); ++entry) {
        names.insert(entry.key());
    }
    return names;
}

const QSet<std::int64_t>* TableChanges::changedRows(const QString& table) const {
    const auto found = byTable_.constFind(table);
    return found != byTable_.cend() && found->has_value() ? &**found : nullptr;
}
