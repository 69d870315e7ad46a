/*
 * Maps a Drive listing entry to a descriptor; the schema version comes from the program, not the
 * file.
 */
#include "cloud/backup/BackupDescriptor.h"

#include "cloud/drive/DriveFileSummary.h"
#include "data/AppDatabase.h"

BackupDescriptor BackupDescriptor::fromDriveFile(const DriveFileSummary& file) {
    return {file.id, file.name, file.createdAt, file.sizeBytes, QString::number(AppDatabase::schemaVersion)};
}
