#pragma once

#include <QDateTime>
#include <QString>

struct DriveFileSummary;

// One backup file in the backups folder on Drive.
struct BackupDescriptor {
    QString driveFileId;
    QString fileName;
    // Drive's creation time; for a backup just made, the local time its name was taken from.
    QDateTime createdAt;
    qint64 sizeBytes = 0;
    // Always the program's schema version as text.
    QString schemaVersion;

    bool operator==(const BackupDescriptor&) const = default;

    static BackupDescriptor fromDriveFile(const DriveFileSummary& file);
};
