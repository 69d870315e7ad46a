#pragma once

#include <QString>
#include <QStringList>

class Connection;
class TableSchema;

// Brings a freshly opened file to the current schema: creates the tables in a new file, or runs the
// upgrade steps from the stored version. Everything, the new user_version included, happens in one
// transaction, so an interrupted or failed upgrade leaves the file exactly as it was.
class SchemaMigrator {
public:
    explicit SchemaMigrator(Connection& connection) : connection_(connection) {}

    // Throws when a step fails, and for a file of a newer or an unknown (negative) version, which is left
    // untouched.
    void migrate();
    // The indexes of the columns the program looks rows up by, made when missing. They leave the
    // schema version as it is: any reader of this version reads a file with or without them.
    void createIndexes();

private:
    void createAllTables();
    void upgradeFrom(int storedVersion);
    void runStep(int toVersion);
    void createTable(const TableSchema& table);
    // Adds those of the columns the table lacks, in the order given.
    void addMissingColumns(const TableSchema& table, const QStringList& columns);
    void fillOrderItemsFromOrders();
    void rebuildQuantityTables();

    Connection& connection_;
};
