/*
 * Builds one message from the file path and stored version, in English for the base class and in
 * either language on request. Path and version are kept so that the text can be made again in
 * Malay after the error has been caught.
 */
#include "data/SchemaVersionError.h"

#include "data/AppDatabase.h"

#include <QDir>

// describe is static and gets its values as arguments because it runs for the base class, before
// the members are set.
SchemaVersionError::SchemaVersionError(const QString& filePath, int storedVersion)
    : DatabaseError(describe(filePath, storedVersion, false)), filePath_(filePath), storedVersion_(storedVersion) {}

QString SchemaVersionError::localizedText(bool malay) const { return describe(filePath_, storedVersion_, malay); }

QString SchemaVersionError::describe(const QString& filePath, int storedVersion, bool malay) {
    const QString file = QDir::toNativeSeparators(filePath);
    // With schemaVersion 14, a stored 15 takes this branch and -1 the text below.
    if (storedVersion > AppDatabase::schemaVersion) {
        return (malay ? QStringLiteral("Fail pangkalan data %1 mempunyai versi skema %2, yang lebih baharu daripada "
                                       "versi %3 program ini. Fail itu tidak diubah.")
                      : QStringLiteral("The database file %1 has schema version %2, which is newer than this "
                                       "program's version %3. The file was not changed."))
            .arg(file)
            .arg(storedVersion)
            .arg(AppDatabase::schemaVersion);
    }
    return (malay ? QStringLiteral("Fail pangkalan data %1 mempunyai versi skema %2, yang tidak pernah ditulis oleh "
                                   "mana-mana versi program ini. Fail itu tidak diubah.")
                  : QStringLiteral("The database file %1 has schema version %2, which no version of this program "
                                   "writes. The file was not changed."))
        .arg(file)
        .arg(storedVersion);
}
