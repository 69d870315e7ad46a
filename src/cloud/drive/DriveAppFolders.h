#pragma once

#include <QString>

// The Drive ids of the program's root folder and of "images" and "backups" inside it.
struct DriveAppFolders {
    QString rootFolderId;
    QString imagesFolderId;
    QString backupsFolderId;

    bool operator==(const DriveAppFolders&) const = default;
    QString toString() const {
        return QStringLiteral("DriveAppFolders(rootFolderId: %1, imagesFolderId: %2, backupsFolderId: %3)")
            .arg(rootFolderId, imagesFolderId, backupsFolderId);
    }
};
