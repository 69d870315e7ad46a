/*
 * Runs a candidate file through three gates on one connection: its content, an upgrade in place,
 * then its shape. The order matters: the migration should meet only known tables at a version it
 * handles, and shapes can be compared only once both sides are at the current version. The
 * expected shape comes from migrating an empty in-memory database. A gate that fails throws, and
 * the later ones do not run.
 */
#include "data/BackupFileCheck.h"

#include "data/AppDatabase.h"
#include "data/SchemaMigrator.h"
#include "data/SchemaShape.h"
#include "data/sql/Connection.h"
#include "platform/core/AppError.h"

namespace {

bool isKnownTable(const QString& name) {
    if (name.startsWith(QLatin1String("sqlite_"))) {
        return true;  // the engine's own (id sequences, statistics)
    }
    for (const TableSchema* table : AppDatabase::allTables()) {
        if (table->name() == name) {
            return true;
        }
    }
    return false;
}

void checkContent(Connection& file) {
    {
        // A healthy file answers with the single row "ok"; otherwise the first row, which
        // describes a problem, goes into the message. No row at all leaves the verdict empty,
        // which is refused too.
        StatementUse check = file.use(QStringLiteral("PRAGMA quick_check;"));
        const QString verdict = check->step() ? check->textAt(0) : QString();
        if (verdict != QLatin1String("ok")) {
            throw AppError(QStringLiteral("The backup file is damaged: %1").arg(verdict));
        }
    }
    // SQLite reports 0 for a file whose version was never set, so such a file falls below 1 and is
    // refused.
    const int version = int(file.integerQuery(QStringLiteral("PRAGMA user_version;")).value_or(0));
    if (version < 1 || version > AppDatabase::schemaVersion) {
        throw AppError(QStringLiteral("The backup file has schema version %1; this program restores versions 1 to %2.")
                           .arg(version)
                           .arg(AppDatabase::schemaVersion));
    }
    StatementUse objects = file.use(
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger');"));
    while (objects->step()) {
        const QString type = objects->textAt(0);
        const QString name = objects->textAt(1);
        if (type != QLatin1String("table") || !isKnownTable(name)) {
            throw AppError(QStringLiteral("The backup file holds a %1 this program does not know: \"%2\".").arg(type, name));
        }
    }
}

void upgrade(Connection& file) {
    try {
        SchemaMigrator(file).migrate();
    } catch (const DatabaseError& error) {
        throw AppError(QStringLiteral("The backup file cannot be upgraded to this program's version: %1").arg(error.text()));
    }
}

SchemaShape newFileShape() {
    Connection fresh(QStringLiteral(":memory:"));
    SchemaMigrator(fresh).migrate();
    return SchemaShape::of(fresh);
}

// One pass over each table finds a value a reader of numbers would fail on.
void checkNumbers(Connection& file, const SchemaShape& shape) {
    for (const QString& table : shape.tables()) {
        QStringList tests;
        for (const QString& column : shape.numericColumns(table)) {
            // A numeric column of an ordinary SQLite table can still store text, so each stored
            // value is tested. NULL passes, since its typeof is 'null'.
            tests << QStringLiteral("typeof(\"%1\") IN ('text', 'blob')").arg(column);
        }
        // Without tests the WHERE clause would be empty and the SQL invalid.
        if (tests.isEmpty()) {
            continue;
        }
        const QString sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE %2 LIMIT 1;").arg(table, tests.join(" OR "));
        if (file.integerQuery(sql)) {
            throw AppError(QStringLiteral("The backup file holds text where the table \"%1\" keeps numbers.").arg(table));
        }
    }
}

void checkShape(Connection& file) {
    const SchemaShape expected = newFileShape();
    if (const std::optional<QString> difference = SchemaShape::of(file).differenceFrom(expected)) {
        throw AppError(QStringLiteral("The backup file does not fit this program: %1.").arg(*difference));
    }
    // These queries take their names from the expected shape, which the file is known to share
    // only after the comparison above.
    checkNumbers(file, expected);
}

}  // namespace

void prepareBackupFile(const QString& path) {
    try {
        Connection file(path);
        checkContent(file);
        upgrade(file);
        checkShape(file);
    } catch (const DatabaseError& error) {
        throw AppError(QStringLiteral("The backup file is not a readable database: %1").arg(error.text()));
    }
}
