#pragma once

#include "cloud/backup/BackupService.h"
#include "cloud/backup/BackupStatus.h"
#include "cloud/google/ScopeAnswer.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class GoogleSignInService;
class ProviderScope;

// Whether an operation went ahead: not when Drive access was refused (lastError says so) or its
// sign-in gave way to a newer one, nor while another operation runs (the card's disabled buttons
// show it).
enum class WorkStart { started, accessRefused, busy };

// How a restore ended: the local database kept, or replaced, with or without the backup's settings.
enum class RestoreOutcome { notReplaced, replaced, replacedWithoutSettings };

// Runs the backup operations and keeps BackupStatus, the state the Drive backup card shows. No
// operation raises for a Drive or file failure: its text becomes lastError. A failure of the Drive
// access request itself reaches the caller. No operation starts while another one runs.
class BackupController : public StateNotifier<BackupStatus> {
public:
    BackupController(BackupService& service, ProviderScope& scope);

    QCoro::Task<> refreshBackups();
    // The settings screen's first look at the backups: refreshBackups, unless a first look is still
    // under way (its access request waiting for the user sets nothing the screen could go by).
    QCoro::Task<> takeFirstLook();
    // Uploads the pending images, then the database and the settings.
    QCoro::Task<> runBackup();
    // Restores the newest backup, then the settings and the images. Once the local database has been
    // replaced the program must start over on it, also when the settings or the images failed;
    // replacedDatabaseCopy then names where the replaced one is kept.
    QCoro::Task<RestoreOutcome> restoreLatest();
    QCoro::Task<std::optional<LegacyImportResult>> importLegacyBackups();
    QCoro::Task<WorkStart> deleteAllBackups();
    // Downloads every picture that has a Drive copy and points its row at the new file; failures are
    // counted and told in one message.
    QCoro::Task<> restoreImages();

private:
    using Self = QPointer<BackupController>;
    using Work = std::function<QCoro::Task<>()>;
    using DriveRequest = QCoro::Task<ScopeAnswer> (GoogleSignInService::*)();

    // What lastError says when a Drive permission is refused. Only the legacy import also reads
    // files the program did not make.
    struct Refusals {
        QString fileAccess;
        std::optional<QString> readAccess = std::nullopt;
    };

    // Asks for the permissions in turn; the first refused one's message becomes lastError and the
    // answer is no, as it is without a message when a newer sign-in took the place of the request.
    // Yes means the controller still exists.
    static QCoro::Task<bool> accessGranted(Self self, Refusals refusals);
    static QCoro::Task<bool> permissionGranted(Self self, DriveRequest request, QString refusal);
    // Once access is granted and nothing else runs: marks the work as running, runs it and records its
    // failure as lastError. The work finds the controller alive when it starts, checks it after each
    // of its own waits and ends itself on success.
    static QCoro::Task<WorkStart> runGuardedWork(Self self, Refusals refusals, Work work);
    void startWork();
    // Ends the work with the backups as listed, lastBackupAt from the newest unless given.
    void finishWork(std::vector<BackupDescriptor> backups, std::optional<QDateTime> lastBackupAt = std::nullopt);
    void failWork(std::exception_ptr failure);
    // Preferences a backup carried as absent: the card names them, and an error report keeps them
    // for whoever looks into how a value of another type got there.
    void noteSettingsLeftOut(const QStringList& keys);
    void setLastError(std::optional<QString> text);

    BackupService& service_;
    ProviderScope& scope_;
    bool takingFirstLook_ = false;
};

extern const Provider<BackupController> backupControllerProvider;
