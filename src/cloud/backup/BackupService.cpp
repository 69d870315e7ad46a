/*
 * Moves database copies and settings between the local files and Drive. Each flow is a coroutine
 * that first takes what it needs from the service into locals, then alternates Drive transfers
 * with file work on a worker, checking after waits that the service still lives. Backups go out as
 * a copy of the database followed by the settings; restores check the download before swapping it
 * in.
 */
#include "cloud/backup/BackupService.h"

#include "cloud/backup/BackupFileName.h"
#include "cloud/backup/BackupWorkFile.h"
#include "cloud/backup/ReplacedDatabaseFile.h"
#include "cloud/backup/SettingsExport.h"
#include "cloud/backup/SettingsImport.h"
#include "cloud/drive/DriveStorageService.h"
#include "data/BackupFileCheck.h"
#include "data/DatabaseFileCopy.h"
#include "data/DatabaseProvider.h"
#include "platform/core/Clock.h"
#include "platform/core/PrefixedErrors.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/WorkerTask.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The service may be disposed (the local data wipe) while a flow waits for Drive: no flow touches the
// service after a wait, and the storage and database only while the service lives (it is disposed
// before either of them).

namespace {

// The weak pointer expires when the service, owner of the only lasting shared pointer, is
// destroyed. Throwing ends the flow before it uses storage or database references that may no
// longer be valid.
template <class Life>
void requireLive(const Life& life) {
    if (life.expired()) {
        throw BadStateError(QStringLiteral("The backup was reset while it ran"));
    }
}

}  // namespace

const Provider<BackupService> backupServiceProvider{
    "backupServiceProvider", [](ProviderScope& scope) {
        return std::make_unique<BackupService>(scope.watch(driveStorageServiceProvider), scope.read(databaseProvider));
    }};

BackupService::BackupService(DriveStorageService& storage, AppDatabase& database)
    : storage_(storage), database_(database) {}

// Touches no member after its single wait, so it needs no life check.
QCoro::Task<std::vector<BackupDescriptor>> BackupService::listDescriptors() {
    std::vector<DriveFileSummary> files = co_await storage_.listBackups();
    sortNewestFirst(files);
    std::vector<BackupDescriptor> backups;
    for (const DriveFileSummary& file : files) {
        backups.push_back(BackupDescriptor::fromDriveFile(file));
    }
    co_return backups;
}

QCoro::Task<MadeBackup> BackupService::createBackup() {
    // Copied into the coroutine's frame before the first wait, because members cannot be reached
    // once the service is gone.
    DriveStorageService& storage = storage_;
    const Life life = life_;
    const QString database = database_.fileLocation();
    if (!QFileInfo::exists(database)) {
        throw BadStateError(QStringLiteral("Database file not found for backup"));
    }
    // Taken by a worker's own connection a few pages at a time, with what the write-ahead log holds: a
    // write of the program meanwhile makes the copy start over, so the copy is one consistent state.
    BackupWorkFile copy(BackupWorkFile::Kind::backupCopy);
    // The worker gets both paths by value and uses neither the service nor the database object.
    std::function<void()> copyWork = [database, copyPath = copy.path()] {
        copyDatabaseFile(database, copyPath, CopyPurpose::passing);
    };
    co_await runOnWorker(std::move(copyWork));
    requireLive(life);
    // The clock is read once, after the copy is made, so the file name and the descriptor carry
    // the same time.
    const QDateTime startedAt = appClock().now();
    const QString name = backupFileName(startedAt);
    const qint64 size = copy.size();
    const QString driveId = co_await storage.uploadToBackups(copy.readFromStart(), name);
    requireLive(life);
    // Settings follow the database upload; if they fail, the caller gets the error although the
    // database file is already on Drive.
    const SettingsExport settings = exportSettingsDocument();
    co_await storage.replaceSettings(settings.document);
    co_return MadeBackup{{driveId, name, startedAt, size, QString::number(AppDatabase::schemaVersion)},
                         settings.leftOut};
}

// The descriptor is taken by value so that it lives in the coroutine's frame across the waits.
QCoro::Task<RestoredBackup> BackupService::restoreBackupFile(BackupDescriptor backup) {
    AppDatabase& database = database_;
    DriveStorageService& storage = storage_;
    const Life life = life_;
    BackupWorkFile download(BackupWorkFile::Kind::restoreDownload);
    co_await storage.downloadFileTo(backup.driveFileId, download.writeFromStart());
    requireLive(life);
    download.finishWriting();
    std::function<void()> check = [downloadPath = download.path()] { prepareBackupFile(downloadPath); };
    // A download that fails this check ends the restore while the local database is still
    // untouched.
    co_await runOnWorker(std::move(check));
    requireLive(life);
    database.connection();
    const QString local = database.filePath();
    const QString kept = newReplacedDatabaseFile();
    // The screens of this session go with the restart that follows: none reads the restored tables.
    database.endLiveQueries();
    // The order matters: the local database is copied aside before anything overwrites it, and the
    // page sizes are matched before the final copy.
    std::function<void()> swap = [local, kept, downloadPath = download.path()] {
        copyDatabaseFile(local, kept, CopyPurpose::lasting);
        matchPageSize(downloadPath, local);
        copyDatabaseFile(downloadPath, local, CopyPurpose::lasting);
    };
    try {
        co_await runOnWorker(std::move(swap));
    } catch (...) {
        // After a failed swap no result is returned to name the kept copy, so it is removed before
        // the error goes on.
        QFile::remove(kept);
        throw;
    }
    // No life check comes before this: the database is already replaced, and the caller must learn
    // that even if the service is gone. The import is static and takes the life token for the same
    // reason.
    const bool settingsRestored = co_await importSettingsFrom(storage, life);
    co_return RestoredBackup{kept, settingsRestored};
}

QCoro::Task<> BackupService::removeOlderReplacedDatabases(QString justMade) {
    // The live path is read before the wait, and the leading :: selects the free function instead
    // of this method.
    std::function<void()> removal = [justMade, live = database_.filePath()] {
        ::removeOlderReplacedDatabases(justMade, live);
    };
    co_await runOnWorker(std::move(removal));
}

QByteArray BackupService::exportSettings() const { return exportSettingsDocument().document; }

QCoro::Task<bool> BackupService::importSettings() { return importSettingsFrom(storage_, life_); }

QCoro::Task<bool> BackupService::importSettingsFrom(DriveStorageService& storage, Life life) {
    std::optional<QByteArray> document;
    try {
        document = co_await storage.latestSettings();
    } catch (...) {
        // A restore without its settings still restored the data; the caller tells the user.
        co_return false;
    }
    // True means that Drive could be asked, not that settings were written: a missing document, or
    // a service disposed during the wait, also ends in true.
    if (document && !life.expired()) {
        importSettingsDocument(*document);
    }
    co_return true;
}

// Lists the backups folder first, then filters the candidates against it, and copies the rest
// through memory one at a time.
QCoro::Task<LegacyImportResult> BackupService::copyLegacyBackups() {
    DriveStorageService& storage = storage_;
    const Life life = life_;
    const std::vector<DriveFileSummary> present = co_await storage.listBackups();
    requireLive(life);
    QSet<QString> presentIds;
    QSet<QString> presentNames;
    for (const DriveFileSummary& file : present) {
        presentIds.insert(file.id);
        presentNames.insert(file.name);
    }
    const std::vector<DriveFileSummary> candidates = co_await storage.listLegacyBackupFiles();
    requireLive(life);
    std::vector<DriveFileSummary> kept;
    for (const DriveFileSummary& file : candidates) {
        // Only names of the form "backup-….sqlite" pass, and a match by either id or name is
        // enough to leave a file out.
        if (file.name.startsWith(QLatin1String("backup-")) && file.name.endsWith(QLatin1String(".sqlite")) &&
            !presentIds.contains(file.id) && !presentNames.contains(file.name)) {
            kept.push_back(file);
        }
    }
    LegacyImportResult result;
    // Every candidate filtered out counts as skipped: 5 candidates with 2 kept give 3.
    result.skipped = int(candidates.size() - kept.size());
    // Drive dates each copy by the time of copying: the newest candidate goes last.
    std::reverse(kept.begin(), kept.end());
    for (const DriveFileSummary& file : kept) {
        // Outside the try block, so a disposed service ends the whole import. The same check after
        // the download is inside it and counts that file as failed; the next pass then stops here.
        requireLive(life);
        try {
            QByteArray bytes = co_await storage.downloadFile(file.id);
            requireLive(life);
            // The buffer reads the bytes in place, so both must stay in scope until the upload has
            // finished.
            QBuffer content(&bytes);
            content.open(QIODevice::ReadOnly);
            co_await storage.uploadToBackups(content, file.name);
            ++result.imported;
        } catch (...) {
            // One file's failure is only counted, and the remaining files are still tried.
            ++result.failed;
        }
    }
    co_return result;
}

QCoro::Task<> BackupService::deleteAllBackups() { return storage_.deleteAllBackups(); }
