#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class Connection;

// The tables of a database file and, per column, what readers rely on: its declared type, whether it
// may hold NULL and its place in the key. Column order and defaults are left out: files upgraded from
// older versions differ there from new ones, and nothing reads by position or default.
class SchemaShape {
public:
    // Every table but the engine's own.
    static SchemaShape of(Connection& connection);

    // The first way this shape differs from the expected one, in words for a message; none when equal.
    std::optional<QString> differenceFrom(const SchemaShape& expected) const;
    // The table's columns declared INTEGER or REAL.
    QStringList numericColumns(const QString& table) const;
    QStringList tables() const;

private:
    struct ColumnShape {
        QString type;
        bool notNull = false;
        int keyPosition = 0;

        bool operator==(const ColumnShape&) const = default;
    };
    using Columns = std::map<QString, ColumnShape>;

    static std::optional<QString> columnDifference(const QString& table, const Columns& found, const Columns& expected);

    std::map<QString, Columns> tables_;
};
