#include "data/sql/DatabaseFailure.h"

#include "data/sql/DatabaseError.h"
#include "platform/core/StorageError.h"

#include <sqlite3.h>

namespace {

std::optional<StorageFailure> storageFailureOf(sqlite3* db, int resultCode, int callErrno) {
    switch (resultCode & 0xff) {
        case SQLITE_FULL:
            return StorageFailure::diskFull;
        case SQLITE_READONLY:
            return StorageFailure::readOnly;
        case SQLITE_PERM:
            return StorageFailure::permissionDenied;
        // The engine waited for another program's lock on the file and gave up.
        case SQLITE_BUSY:
            return StorageFailure::fileInUse;
        // The engine passes on what the system said: a full disk, a read-only folder, no permission.
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        {
            const int kept = db ? sqlite3_system_errno(db) : 0;
            return storageFailureOfSystemError(kept != 0 ? kept : callErrno);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

void throwDatabaseFailure(sqlite3* db, int resultCode, const QString& message, int callErrno) {
    if (const std::optional<StorageFailure> failure = storageFailureOf(db, resultCode, callErrno)) {
        throw StorageError(*failure, message);
    }
    throw DatabaseError(message);
}
