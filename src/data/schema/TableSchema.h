#pragma once

#include "data/schema/Column.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

// The description of one table: its SQL name and its columns in column order.
class TableSchema {
public:
    TableSchema(const char* name, std::initializer_list<ColumnInfo> columns);

    const QString& name() const { return name_; }
    const std::vector<Column>& columns() const { return columns_; }
    // Null when the table has no column of that SQL name.
    const Column* column(const QString& sqlName) const;
    QStringList columnNames() const;
    // The same table with only the columns of those fields, in the order given, for reading lean rows.
    TableSchema withFields(std::initializer_list<const char*> fields) const;

    QString createStatement() const { return createStatement(name_); }
    // The same definition under another name, for the copy a rebuild makes.
    QString createStatement(const QString& nameInUse) const;

private:
    TableSchema(QString name, std::vector<Column> columns) : name_(std::move(name)), columns_(std::move(columns)) {}

    QString name_;
    std::vector<Column> columns_;
};
