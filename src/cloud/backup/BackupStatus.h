#pragma once

#include "cloud/backup/BackupDescriptor.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the Drive backup card shows of the backups. Every change replaces the whole value.
struct BackupStatus {
    std::optional<QDateTime> lastBackupAt;
    // A refresh, backup, legacy import or delete-all is running.
    bool backupInProgress = false;
    // A restore is running; the card then starts nothing that copies or writes the database.
    bool restoreInProgress = false;
    std::optional<QString> lastError;
    // Newest first, as last listed.
    std::vector<BackupDescriptor> recentBackups;
    // A listing after a granted Drive access has run at least once.
    bool hasAttemptedInitialDiscovery = false;
    // The preferences the last backup's settings carried as absent: their stored value was of
    // another type than the settings file holds.
    QStringList settingsLeftOut;
    // Where the local database that the last restore replaced is kept.
    std::optional<QString> replacedDatabaseCopy;

    // Nothing else starts while an operation runs: a backup must not copy, nor a deletion remove,
    // what a restore is putting in place.
    bool busy() const { return backupInProgress || restoreInProgress; }

    bool operator==(const BackupStatus&) const = default;
};
