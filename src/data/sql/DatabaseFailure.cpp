#include "data/sql/DatabaseFailure.h"

#include "data/sql/DatabaseError.h"
#include "platform/core/StorageError.h"

#include <sqlite3.h>

namespace {

std::optional<StorageFailure> storageFailureOf(sqlite3* db, int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_FULL:
            return StorageFailure::diskFull;
        case SQLITE_READONLY:
            return StorageFailure::readOnly;
        case SQLITE_PERM:
            return StorageFailure::permissionDenied;
        // The engine passes on what the system said: a full disk, a read-only folder, no permission.
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return db ? storageFailureOfSystemError(sqlite3_system_errno(db)) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void throwDatabaseFailure(sqlite3* db, int resultCode, const QString& message) {
    if (const std::optional<StorageFailure> failure = storageFailureOf(db, resultCode)) {
        throw StorageError(*failure, message);
    }
    throw DatabaseError(message);
}
