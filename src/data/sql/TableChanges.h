#pragma once

#include "data/sql/RowChanges.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// What writes changed, per table: the rows they added, replaced and removed, by id, as the write
// functions named them, or a reset of the table when a write could not name its rows (a delete by
// condition, the wipe, a rolled back transaction) or named too many to list.
class TableChanges {
public:
    void note(const QString& table, std::int64_t id, RowChange change);
    void reset(const QString& table);
    void resetAll();
    // Takes in the changes of later writes.
    void then(const TableChanges& later);

    bool isEmpty() const { return byTable_.isEmpty(); }
    bool touches(const QString& table) const { return byTable_.contains(table); }
    QSet<QString> tables() const;
    // The table's changed rows in id order; null when the table was reset or not touched.
    const ChangesById* changedRows(const QString& table) const;

private:
    // An empty optional stands for a reset.
    QHash<QString, std::optional<ChangesById>> byTable_;
};
