#include "data/BackupFileCheck.h"

#include "data/AppDatabase.h"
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
        StatementUse check = file.use(QStringLiteral("PRAGMA quick_check;"));
        const QString verdict = check->step() ? check->textAt(0) : QString();
        if (verdict != QLatin1String("ok")) {
            throw AppError(QStringLiteral("The backup file is damaged: %1").arg(verdict));
        }
    }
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

}  // namespace

void checkBackupFile(const QString& path) {
    try {
        Connection file(path);
        checkContent(file);
    } catch (const DatabaseError& error) {
        throw AppError(QStringLiteral("The backup file is not a readable database: %1").arg(error.text()));
    }
}
