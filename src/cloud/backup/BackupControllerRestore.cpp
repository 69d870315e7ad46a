/*
 * Restores the newest listed backup and then the pictures it refers to. The service replaces the
 * local database first; after that the preference providers are invalidated, the pictures are
 * downloaded one by one, and older copies of replaced databases are dropped. The controller can be
 * destroyed during each wait, so both methods test a QPointer to it before touching its state
 * again.
 */
#include "cloud/backup/BackupController.h"

#include "cloud/backup/RestoredFile.h"
#include "cloud/drive/DriveStorageService.h"
#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ExceptionMessage.h"
#include "platform/core/ProviderScope.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/preferences/ThemeModeNotifier.h"

namespace {

const QString imagesFolder = QStringLiteral("images");

// The preference-backed values that read what the restore wrote when they are made again.
const ProviderBase* const restoredPreferenceProviders[] = {
    &themeModeProvider,
    &localeProvider,
    &measurementUnitProvider,
    &invoiceSettingsProvider,
};

}  // namespace

// The return value tells whether the database was replaced, even if the controller is gone by
// then; failures before the replacement go to lastError and give notReplaced.
QCoro::Task<RestoreOutcome> BackupController::restoreLatest() {
    if (state().recentBackups.empty()) {
        co_return RestoreOutcome::notReplaced;
    }
    const Self self(this);
    const Refusals refusals{QStringLiteral("Drive permission is required to restore backups.")};
    const bool granted = co_await accessGranted(self, refusals);
    // Granted implies the controller still exists, so self needs no test here. Busy is checked
    // only after the wait, because another operation may have started while the user was being
    // asked.
    if (!granted || self->state().busy()) {
        co_return RestoreOutcome::notReplaced;
    }
    const BackupDescriptor newest = self->state().recentBackups.front();
    BackupStatus restoring = self->state();
    restoring.restoreInProgress = true;
    self->setState(restoring);
    RestoredBackup restoredBackup;
    try {
        restoredBackup = co_await self->service_.restoreBackupFile(newest);
    } catch (...) {
        if (self) {
            // The state is read afresh instead of reusing the copy from before the wait, so
            // changes made meanwhile survive.
            BackupStatus failed = self->state();
            failed.restoreInProgress = false;
            failed.lastError = exceptionMessage(std::current_exception());
            self->setState(failed);
        }
        co_return RestoreOutcome::notReplaced;
    }
    // The local database is the restored one from here on: whatever follows, the program starts over.
    const RestoreOutcome replaced =
        restoredBackup.settingsRestored ? RestoreOutcome::replaced : RestoreOutcome::replacedWithoutSettings;
    if (!self) {
        co_return replaced;
    }
    BackupStatus restored = self->state();
    restored.lastError.reset();
    restored.replacedDatabaseCopy = restoredBackup.replacedDatabaseCopy;
    self->setState(restored);
    // Invalidation must follow the restore: values made again earlier would still hold the old
    // preferences.
    for (const ProviderBase* provider : restoredPreferenceProviders) {
        self->scope_.invalidate(*provider);
    }
    co_await self->restoreImages();
    if (self) {
        const QString kept = restoredBackup.replacedDatabaseCopy;
        co_await self->service_.removeOlderReplacedDatabases(kept);
    }
    if (self) {
        // The running flag falls last, on a fresh copy of the state, so a lastError set by the
        // picture step stays visible and busy covers the whole restore.
        BackupStatus done = self->state();
        done.restoreInProgress = false;
        self->setState(done);
    }
    co_return replaced;
}

QCoro::Task<> BackupController::restoreImages() {
    const Self self(this);
    ImageRepository& images = scope_.read(imageRepositoryProvider);
    DriveStorageService& storage = scope_.read(driveStorageServiceProvider);
    int failures = 0;
    std::vector<ImageMeta> rows;
    try {
        rows = images.getImagesOnDrive();
        if (!rows.empty()) {
            appPaths().documentsSubfolder(imagesFolder);
        }
    } catch (...) {
        // If the rows or the folder fail, the loop has nothing to do and the one counted failure
        // still brings up the message.
        rows.clear();
        ++failures;
    }
    for (const ImageMeta& row : rows) {
        if (!self) {
            co_return;
        }
        if (!row.driveFileId || row.driveFileId->isEmpty()) {
            continue;
        }
        try {
            const QString driveId = *row.driveFileId;
            const QByteArray bytes = co_await storage.downloadFile(driveId);
            if (!self) {
                co_return;
            }
            // Row 7 with a .png file name gives "img_restore_7_", the timestamp and ".png". The
            // second arg call fills both remaining places in one pass.
            const QString name = QStringLiteral("img_restore_%1_%2%3")
                                     .arg(row.id)
                                     .arg(RestoredFile::timestamp(), RestoredFile::extensionOf(row.fileName, ".jpg"));
            // The file is written before the row is updated, so a failed write leaves the row with
            // its former name.
            images.updateImageFileName(row.id, RestoredFile::write(imagesFolder, name, bytes));
        } catch (...) {
            ++failures;
        }
    }
    if (failures > 0 && self) {
        self->setLastError(
            QStringLiteral("Some images could not be restored from Google Drive. They may have been moved or deleted."));
    }
}
