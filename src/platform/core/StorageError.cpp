#include "platform/core/StorageError.h"

#include <cerrno>

std::optional<StorageFailure> storageFailureOfSystemError(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        // A size limit on files (a quota, a limit set for the process) refuses the write as a full disk does.
        case EFBIG:
            return StorageFailure::diskFull;
        case EROFS:
            return StorageFailure::readOnly;
        case EACCES:
        case EPERM:
            return StorageFailure::permissionDenied;
        default:
            return std::nullopt;
    }
}

void throwWriteFailure(int systemError, const QString& detail) {
    if (const std::optional<StorageFailure> failure = storageFailureOfSystemError(systemError)) {
        throw StorageError(*failure, detail);
    }
    throw AppError(detail);
}
