#pragma once

#include "cloud/backup/BackupService.h"
#include "cloud/backup/BackupStatus.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class ProviderScope;

// Runs the backup operations and keeps BackupStatus, the state the Drive backup card shows. No
// operation raises for a Drive or file failure: its text becomes lastError. A failure of the Drive
// access request itself reaches the caller.
class BackupController : public StateNotifier<BackupStatus> {
public:
    BackupController(BackupService& service, ProviderScope& scope);

    QCoro::Task<> refreshBackups();
    // Uploads the pending images, then the database and the settings.
    QCoro::Task<> runBackup();
    // Restores the newest backup, then the settings and the images. Yes once the local database has
    // been replaced (the program must then start over on it, also when restoring the images failed).
    QCoro::Task<bool> restoreLatest();
    QCoro::Task<std::optional<LegacyImportResult>> importLegacyBackups();
    QCoro::Task<> deleteAllBackups();
    // Downloads every picture that has a Drive copy and points its row at the new file; failures are
    // counted and told in one message.
    QCoro::Task<> restoreImages();

private:
    using Self = QPointer<BackupController>;

    // Asks for Drive file access; refused: the message becomes lastError and the answer is no.
    static QCoro::Task<bool> accessGranted(Self self, QString refusal);
    void startWork();
    // Ends the work with the backups as listed, lastBackupAt from the newest unless given.
    void finishWork(std::vector<BackupDescriptor> backups, std::optional<QDateTime> lastBackupAt = std::nullopt);
    void failWork(std::exception_ptr failure);
    void setLastError(std::optional<QString> text);

    BackupService& service_;
    ProviderScope& scope_;
};

extern const Provider<BackupController> backupControllerProvider;
