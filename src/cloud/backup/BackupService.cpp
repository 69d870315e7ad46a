#include "cloud/backup/BackupService.h"

#include "cloud/backup/BackupFileName.h"
#include "cloud/backup/BackupWorkFile.h"
#include "cloud/backup/SettingsExport.h"
#include "cloud/backup/SettingsImport.h"
#include "cloud/drive/DriveStorageService.h"
#include "data/BackupFileCheck.h"
#include "data/DatabaseProvider.h"
#include "platform/core/Clock.h"
#include "platform/core/PrefixedErrors.h"
#include "platform/core/ProviderScope.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The service may be disposed (the local data wipe) while a flow waits for Drive: no flow touches the
// service after a wait, and the storage and database only while the service lives (it is disposed
// before either of them).

namespace {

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
    DriveStorageService& storage = storage_;
    const Life life = life_;
    if (!QFileInfo::exists(database_.fileLocation())) {
        throw BadStateError(QStringLiteral("Database file not found for backup"));
    }
    // The copy is taken in one step on this thread, so no write of the program falls inside it.
    QByteArray bytes;
    {
        BackupWorkFile copy(BackupWorkFile::Kind::backupCopy);
        database_.saveCopyTo(copy.path());
        bytes = copy.readAll();
    }
    const QDateTime startedAt = appClock().now();
    const QString name = backupFileName(startedAt);
    const QString driveId = co_await storage.uploadToBackups(bytes, name);
    requireLive(life);
    const SettingsExport settings = exportSettingsDocument();
    co_await storage.replaceSettings(settings.document);
    co_return MadeBackup{{driveId, name, startedAt, bytes.size(), QString::number(AppDatabase::schemaVersion)},
                         settings.leftOut};
}

QCoro::Task<bool> BackupService::restoreBackupFile(BackupDescriptor backup) {
    AppDatabase& database = database_;
    DriveStorageService& storage = storage_;
    const Life life = life_;
    {
        BackupWorkFile download(BackupWorkFile::Kind::restoreDownload);
        {
            const std::unique_ptr<QIODevice> file = download.openForWriting();
            co_await storage.downloadFileTo(backup.driveFileId, *file);
        }
        requireLive(life);
        checkBackupFile(download.path());
        database.replaceContentWith(download.path());
    }
    co_return co_await importSettingsFrom(storage, life);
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
    if (document && !life.expired()) {
        importSettingsDocument(*document);
    }
    co_return true;
}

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
        if (file.name.startsWith(QLatin1String("backup-")) && file.name.endsWith(QLatin1String(".sqlite")) &&
            !presentIds.contains(file.id) && !presentNames.contains(file.name)) {
            kept.push_back(file);
        }
    }
    LegacyImportResult result;
    result.skipped = int(candidates.size() - kept.size());
    // Drive dates each copy by the time of copying: the newest candidate goes last.
    std::reverse(kept.begin(), kept.end());
    for (const DriveFileSummary& file : kept) {
        requireLive(life);
        try {
            const QByteArray bytes = co_await storage.downloadFile(file.id);
            requireLive(life);
            co_await storage.uploadToBackups(bytes, file.name);
            ++result.imported;
        } catch (...) {
            ++result.failed;
        }
    }
    co_return result;
}

QCoro::Task<> BackupService::deleteAllBackups() { return storage_.deleteAllBackups(); }
