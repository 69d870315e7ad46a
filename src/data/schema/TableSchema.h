#pragma once

#include "data/schema/Column.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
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

    QString createStatement() const { return createStatement(name_); }
    // The same definition under another name, for the copy a rebuild makes.
    QString createStatement(const QString& nameInUse) const;

private:
    QString name_;
    std::vector<Column> columns_;
};
