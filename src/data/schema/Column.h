#pragma once

#include "data/schema/ColumnInfo.h"

#include <QString>

// One column of a table with everything derived from its description: SQL name, definition, rules.
struct Column {
    explicit Column(const ColumnInfo& info);

    QString name;   // SQL name
    QString field;  // name of the row's field, used in messages
    SqlKind kind;
    bool nullable;
    QString defaultSql;  // empty when the column has no default
    QString constraint;  // empty when the column has none
    int minLength;
    int maxLength;

    bool hasLengthRule() const { return maxLength > 0; }
    // A partial row must carry it on insert: NOT NULL without a default, the key excepted.
    bool isRequiredOnInsert() const;
    QString sqlType() const;
    // As it stands in CREATE TABLE and ALTER TABLE ADD COLUMN.
    QString definition() const;
};
