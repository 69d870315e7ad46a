#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

class Connection;
class TableSchema;

// Rebuilds a table under its current definition, copying every row with some columns transformed.
// Runs inside a savepoint; keeps the table's AUTOINCREMENT sequence, so an id once handed out is
// never handed out again; puts back only the table's indexes (never triggers or views).
class TableRebuilder {
public:
    explicit TableRebuilder(Connection& connection) : connection_(connection) {}

    // transforms: column name to the SQL expression that replaces it in the copy.
    void rebuild(const TableSchema& table, const QHash<QString, QString>& transforms);

private:
    void copyRows(const TableSchema& table, const QString& copyName, const QHash<QString, QString>& transforms);
    void renameLegacy(const QString& from, const QString& to);
    void keepSequenceAtLeast(const QString& table, std::int64_t sequence);

    Connection& connection_;
};
