/*
 * Reads the table and column definitions of an open database into sorted maps and compares two
 * such shapes. The comparison goes through what is expected first and what was found second, so
 * something lacking is reported before something unknown, and it stops at the first difference. As
 * the maps are ordered by name, the same two shapes give the same message each time.
 */
#include "data/SchemaShape.h"

#include "data/sql/Connection.h"

SchemaShape SchemaShape::of(Connection& connection) {
    SchemaShape shape;
    QStringList names;
    {
        // An underscore matches any one character in LIKE, so it is escaped to leave out only
        // names that really start with "sqlite_".
        StatementUse tables = connection.use(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';"));
        while (tables->step()) {
            names << tables->textAt(0);
        }
    }
    for (const QString& table : names) {
        // The entry is made before any column is read, so the table counts as present whatever the
        // query returns.
        Columns& columns = shape.tables_[table];
        StatementUse info = connection.use(QStringLiteral("SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info(?);"),
                                           {table});
        while (info->step()) {
            columns[info->textAt(0)] = {info->textAt(1), info->integerAt(2) != 0, int(info->integerAt(3))};
        }
    }
    return shape;
}

std::optional<QString> SchemaShape::differenceFrom(const SchemaShape& expected) const {
    for (const auto& [table, columns] : expected.tables_) {
        const auto found = tables_.find(table);
        if (found == tables_.end()) {
            return QStringLiteral("it lacks the table \"%1\"").arg(table);
        }
        if (std::optional<QString> difference = columnDifference(table, found->second, columns)) {
            return difference;
        }
    }
    for (const auto& [table, columns] : tables_) {
        if (!expected.tables_.contains(table)) {
            return QStringLiteral("it holds a table this program does not know: \"%1\"").arg(table);
        }
    }
    return std::nullopt;
}

// Both maps have the same type, so swapping the arguments would compile and turn the messages
// round: a lacking column would be called unknown.
std::optional<QString> SchemaShape::columnDifference(const QString& table, const Columns& found, const Columns& expected) {
    for (const auto& [column, shape] : expected) {
        const auto present = found.find(column);
        if (present == found.end()) {
            return QStringLiteral("the table \"%1\" lacks the column \"%2\"").arg(table, column);
        }
        if (!(present->second == shape)) {
            return QStringLiteral("the column \"%2\" of the table \"%1\" is not defined as this program defines it")
                .arg(table, column);
        }
    }
    for (const auto& [column, shape] : found) {
        if (!expected.contains(column)) {
            return QStringLiteral("the table \"%1\" holds a column this program does not know: \"%2\"").arg(table, column);
        }
    }
    return std::nullopt;
}

// Only the exact types INTEGER and REAL match, so a column declared INT or NUMERIC is left out. An
// unknown table gives an empty list.
QStringList SchemaShape::numericColumns(const QString& table) const {
    QStringList numeric;
    const auto found = tables_.find(table);
    if (found == tables_.end()) {
        return numeric;
    }
    for (const auto& [column, shape] : found->second) {
        if (shape.type == QLatin1String("INTEGER") || shape.type == QLatin1String("REAL")) {
            numeric << column;
        }
    }
    return numeric;
}

QStringList SchemaShape::tables() const {
    QStringList names;
    for (const auto& [table, columns] : tables_) {
        names << table;
    }
    return names;
}
