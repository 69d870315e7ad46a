/*
 * Runs the backup operations one at a time and publishes their progress as a BackupStatus. Each
 * operation packs its steps into a Work and gives it to runGuardedWork, which asks for Drive
 * access, refuses when something is already running, marks the status busy and records a failure.
 * A Work that succeeds must clear the busy mark itself, through finishWork or its own setState.
 * Failures within a Work end up in lastError rather than reaching the caller.
 */
#include "cloud/backup/BackupController.h"

#include "cloud/backup/ImageSyncController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/AppError.h"
#include "platform/core/ExceptionMessage.h"
#include "platform/core/ProviderScope.h"

// Every flow checks after each wait that the controller still exists (the local data wipe disposes
// it); while it does, so do its service and the scope it reads from.

const Provider<BackupController> backupControllerProvider{
    "backupControllerProvider", [](ProviderScope& scope) {
        return std::make_unique<BackupController>(scope.watch(backupServiceProvider), scope);
    }};

BackupController::BackupController(BackupService& service, ProviderScope& scope) : service_(service), scope_(scope) {}

// Asks for file access and, only when a read refusal text is given, for read access too. A backup
// thus asks once and a legacy import twice, the second time only after the first was granted. The
// arguments are values, so the coroutine holds its own copies across the waits.
QCoro::Task<bool> BackupController::accessGranted(Self self, Refusals refusals) {
    const bool fileGranted =
        co_await permissionGranted(self, &GoogleSignInService::requestDriveFileAccess, refusals.fileAccess);
    if (!fileGranted || !refusals.readAccess) {
        co_return fileGranted;
    }
    const QString readRefusal = *refusals.readAccess;
    const bool readGranted =
        co_await permissionGranted(self, &GoogleSignInService::requestDriveReadAccess, readRefusal);
    co_return readGranted;
}

QCoro::Task<bool> BackupController::permissionGranted(Self self, DriveRequest request, QString refusal) {
    GoogleSignInService& signIn = self->scope_.read(googleSignInServiceProvider);
    const ScopeAnswer answer = co_await (signIn.*request)();
    // A controller that is gone counts as not granted, which lets callers use self right after a
    // true answer.
    if (!self) {
        co_return false;
    }
    // A sign-in that a newer one replaced was never answered: the newer one tells.
    if (answer == ScopeAnswer::declined) {
        self->setLastError(refusal);
    }
    co_return answer == ScopeAnswer::granted;
}

QCoro::Task<WorkStart> BackupController::runGuardedWork(Self self, Refusals refusals, Work work) {
    // Stands outside the try block: an exception while asking for access goes to the caller and is
    // not stored in lastError.
    const bool granted = co_await accessGranted(self, refusals);
    if (!granted) {
        co_return WorkStart::accessRefused;
    }
    // Asked only now: another operation may have started while the access was asked for.
    if (self->state().busy()) {
        co_return WorkStart::busy;
    }
    // No wait lies between the busy check and this call, so two flows on the same thread cannot
    // both get past it.
    self->startWork();
    try {
        // A coroutine lambda reads its captures from the lambda object, so that object must
        // outlive it. The work parameter does, as it stays in this frame until the wait ends.
        co_await work();
    } catch (...) {
        if (self) {
            self->failWork(std::current_exception());
        }
    }
    // Says only that the work ran, not that it succeeded; a caught failure returns started as
    // well.
    co_return WorkStart::started;
}

void BackupController::startWork() {
    BackupStatus next = state();
    next.backupInProgress = true;
    next.lastError.reset();
    next.settingsLeftOut.clear();
    setState(next);
}

// A given date wins, otherwise the first listed backup supplies it, so the order of the list
// matters. With neither, the earlier date stays. The date is read before the list is moved away.
void BackupController::finishWork(std::vector<BackupDescriptor> backups, std::optional<QDateTime> lastBackupAt) {
    BackupStatus next = state();
    if (lastBackupAt) {
        next.lastBackupAt = lastBackupAt;
    } else if (!backups.empty()) {
        next.lastBackupAt = backups.front().createdAt;
    }
    next.backupInProgress = false;
    next.recentBackups = std::move(backups);
    setState(next);
}

void BackupController::failWork(std::exception_ptr failure) {
    BackupStatus next = state();
    next.backupInProgress = false;
    next.lastError = exceptionMessage(failure);
    setState(next);
}

// Called after startWork has cleared the previous run's keys, so an empty list can simply return.
void BackupController::noteSettingsLeftOut(const QStringList& keys) {
    if (keys.isEmpty()) {
        return;
    }
    BackupStatus next = state();
    next.settingsLeftOut = keys;
    setState(next);
    const AppError note(QStringLiteral("Settings stored with another type were backed up as absent: %1")
                            .arg(keys.join(QStringLiteral(", "))));
    // The card's own line tells the user; the report only waits for the next start.
    reportUnhandledError(std::make_exception_ptr(note), UnhandledErrorSource::toldOnScreen);
}

void BackupController::setLastError(std::optional<QString> text) {
    BackupStatus next = state();
    next.lastError = std::move(text);
    setState(next);
}

QCoro::Task<> BackupController::refreshBackups() {
    const Self self(this);
    const Refusals refusals{QStringLiteral("Drive permission is required to access backups.")};
    const Work listBackups = [self]() -> QCoro::Task<> {
        std::vector<BackupDescriptor> backups = co_await self->service_.listDescriptors();
        if (self) {
            self->finishWork(std::move(backups));
        }
    };
    const WorkStart start = co_await runGuardedWork(self, refusals, listBackups);
    // A listing that failed still counts as an attempt. Refused access or another running
    // operation does not, so the flag stays as it was.
    if (start == WorkStart::started && self) {
        BackupStatus next = self->state();
        next.hasAttemptedInitialDiscovery = true;
        self->setState(next);
    }
}

QCoro::Task<> BackupController::takeFirstLook() {
    // A second call during the first look returns at once, so the user is not asked for access
    // twice.
    if (takingFirstLook_) {
        co_return;
    }
    const Self self(this);
    takingFirstLook_ = true;
    // The exception is held until the flag is reset; otherwise a failed look would block later
    // ones.
    std::exception_ptr failure;
    try {
        co_await refreshBackups();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        self->takingFirstLook_ = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

QCoro::Task<> BackupController::runBackup() {
    const Self self(this);
    const Refusals refusals{QStringLiteral("Drive permission is required to create backups.")};
    const Work backUp = [self]() -> QCoro::Task<> {
        // Pending images go up before the backup is made; if that throws, no backup is created.
        co_await self->scope_.read(imageSyncControllerProvider).uploadPendingImages();
        if (!self) {
            co_return;
        }
        const MadeBackup made = co_await self->service_.createBackup();
        if (!self) {
            co_return;
        }
        std::vector<BackupDescriptor> backups = co_await self->service_.listDescriptors();
        if (self) {
            // Passes the new backup's own date, so the status does not depend on where the listing
            // puts it.
            self->finishWork(std::move(backups), made.descriptor.createdAt);
            self->noteSettingsLeftOut(made.settingsLeftOut);
        }
    };
    co_await runGuardedWork(self, refusals, backUp);
}

QCoro::Task<std::optional<LegacyImportResult>> BackupController::importLegacyBackups() {
    const Self self(this);
    const Refusals refusals{QStringLiteral("Drive permission is required to import backups."),
                            QStringLiteral("Drive read permission is required to import legacy backups.")};
    // Lives in this frame, which outlasts the work awaited below.
    std::optional<LegacyImportResult> imported;
    const Work copyLegacy = [self, &imported]() -> QCoro::Task<> {
        const LegacyImportResult result = co_await self->service_.copyLegacyBackups();
        if (!self) {
            co_return;
        }
        std::vector<BackupDescriptor> backups = co_await self->service_.listDescriptors();
        if (self) {
            self->finishWork(std::move(backups));
        }
        imported = result;
    };
    // The result stays empty when access was refused, other work was running or a step failed
    // before it was assigned.
    co_await runGuardedWork(self, refusals, copyLegacy);
    const std::optional<LegacyImportResult> answer = imported;
    co_return answer;
}

QCoro::Task<WorkStart> BackupController::deleteAllBackups() {
    const Self self(this);
    const Refusals refusals{QStringLiteral("Drive permission is required to delete backups.")};
    const Work deleteAll = [self]() -> QCoro::Task<> {
        co_await self->service_.deleteAllBackups();
        if (self) {
            // Does not use finishWork, which would keep the old backup date when given an empty
            // list.
            BackupStatus next = self->state();
            next.lastBackupAt.reset();
            next.backupInProgress = false;
            next.recentBackups.clear();
            self->setState(next);
        }
    };
    co_return co_await runGuardedWork(self, refusals, deleteAll);
}
