#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// What one change report says was written: per table, the ids of the changed rows when every write
// to it named its row, or "any row" when one did not (a delete by condition, the wipe).
class TableChanges {
public:
    void addAnyRow(const QString& table);
    void addRow(const QString& table, std::int64_t id);
    void unite(const TableChanges& other);

    bool isEmpty() const { return byTable_.isEmpty(); }
    bool touches(const QString& table) const { return byTable_.contains(table); }
    QSet<QString> tables() const;
    // The ids of the table's changed rows; null when any row may have changed or the table was not
    // touched.
    const QSet<std::int64_t>* changedRows(const QString& table) const;

private:
    // An empty optional stands for "any row".
    QHash<QString, std::optional<QSet<std::int64_t>>> byTable_;
};
