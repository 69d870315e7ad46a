#pragma once

#include "cloud/backup/BackupDescriptor.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <vector>

class AppDatabase;
class DriveStorageService;

struct LegacyImportResult {
    int imported = 0;
    int skipped = 0;
    int failed = 0;

    bool operator==(const LegacyImportResult&) const = default;
};

// A backup just uploaded, and the preferences its settings carried as absent (stored with another type).
struct MadeBackup {
    BackupDescriptor descriptor;
    QStringList settingsLeftOut;
};

// A restore that replaced the local database: where the replaced one is kept, and whether the
// settings came back (not when they could not be read from Drive; a backup without them is no failure).
struct RestoredBackup {
    QString replacedDatabaseCopy;
    bool settingsRestored = false;
};

// The work on files and Drive behind the backup card: backing the database up with the settings
// export, listing the backups, restoring one, copying older backup files into the backups folder,
// deleting them all. Failures reach the caller.
class BackupService {
public:
    BackupService(DriveStorageService& storage, AppDatabase& database);

    // Every file of the backups folder, whatever its name, newest first.
    QCoro::Task<std::vector<BackupDescriptor>> listDescriptors();
    // Uploads a consistent copy of the database, then replaces "settings.json".
    QCoro::Task<MadeBackup> createBackup();
    // Downloads the backup, refuses it unless it is a database of this program (upgraded to this
    // version, prepareBackupFile), keeps a copy of the local database, ends the live queries of the
    // screens about to be replaced, puts the backup's content in place of the local database (nothing
    // local changes before), then imports the settings.
    QCoro::Task<RestoredBackup> restoreBackupFile(BackupDescriptor backup);
    // Once the restore is over (its pictures too, so the live database names what it keeps): drops
    // the copies of replaced databases older than the newest three, with the pictures only they named.
    // Never raises.
    QCoro::Task<> removeOlderReplacedDatabases(QString justMade);
    QByteArray exportSettings() const;
    // The newest "settings.json" written back; never raises. No when it could not be read from Drive.
    QCoro::Task<bool> importSettings();
    // Backup files anywhere in the Drive that the backups folder lacks (by id and by name), copied
    // into it oldest first, so the newest of them is the newest backup afterwards.
    QCoro::Task<LegacyImportResult> copyLegacyBackups();
    QCoro::Task<> deleteAllBackups();

private:
    using Life = std::weak_ptr<const int>;

    static QCoro::Task<bool> importSettingsFrom(DriveStorageService& storage, Life life);

    DriveStorageService& storage_;
    AppDatabase& database_;
    // Flows that outlive a wait check it before they touch the service's storage or database again.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

extern const Provider<BackupService> backupServiceProvider;
