/*
 * Asks for Drive access, then sends the pictures without a Drive id one at a time and stores each
 * returned id in its row before the next upload. A run that stops halfway therefore keeps what it
 * has done, and the next run queries only what is left. The controller may be destroyed while a
 * coroutine waits, so a QPointer is tested after each wait before members are used. Results reach
 * listeners through the state alone.
 */
#include "cloud/backup/ImageSyncController.h"

#include "cloud/backup/ImageMimeType.h"
#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/GoogleSignInService.h"
#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ExceptionMessage.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/ProviderScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The rows come from the database, which may be a restored one: only pictures the program keeps
// (its images folder and its edited copies) are read and sent.
bool isProgramPicture(const QFileInfo& file) {
    // isFile() is also true for a link to a file, so links are refused separately; otherwise one
    // in the images folder would send a file from elsewhere.
    if (!file.isFile() || file.isSymLink()) {
        return false;
    }
    const QString folder = QDir::cleanPath(file.absolutePath());
    // Only the direct parent counts: images/a.jpg passes, images/old/a.jpg does not.
    return folder == QDir::cleanPath(QDir(appPaths().documentsFolder()).filePath(QStringLiteral("images"))) ||
           folder == QDir::cleanPath(
                         QDir(appPaths().temporaryFolder()).filePath(ProgramFiles::editedImagesFolder().name()));
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return file.readAll();
}

}  // namespace

const Provider<ImageSyncController> imageSyncControllerProvider{
    "imageSyncControllerProvider", [](ProviderScope& scope) {
        return std::make_unique<ImageSyncController>(scope.watch(imageRepositoryProvider),
                                                     scope.watch(driveStorageServiceProvider),
                                                     scope.watch(googleSignInServiceProvider));
    }};

ImageSyncController::ImageSyncController(ImageRepository& images, DriveStorageService& storage,
                                         GoogleSignInService& signIn)
    : images_(images), storage_(storage), signIn_(signIn) {}

QCoro::Task<> ImageSyncController::uploadPendingImages() {
    QPointer<ImageSyncController> self(this);
    const ScopeAnswer answer = co_await signIn_.requestDriveFileAccess();
    // A superseded answer leaves the state untouched, without an error.
    if (!self || answer == ScopeAnswer::superseded) {
        co_return;
    }
    if (answer == ScopeAnswer::declined) {
        // Starts from the current state so that the pending count stays beside the error.
        ImageSyncState refused = state();
        refused.lastError = QStringLiteral("Drive permission is required to sync images.");
        setState(refused);
        co_return;
    }
    co_await upload(self);
}

// Static, so that nothing is reached through a "this" that may be gone after a wait.
QCoro::Task<> ImageSyncController::upload(QPointer<ImageSyncController> self) {
    try {
        const std::vector<ImageMeta> rows = self->images_.getImagesNotOnDrive();
        if (rows.empty()) {
            // The default state also clears the error of an earlier run.
            self->setState({});
            co_return;
        }
        self->setState({.pendingCount = int(rows.size()), .isSyncing = true});
        for (const ImageMeta& row : rows) {
            const QFileInfo file(row.fileName);
            if (!isProgramPicture(file)) {
                continue;
            }
            const QByteArray bytes = readWhole(row.fileName);
            const QString name = file.fileName();
            const QString mimeType = imageMimeType(row.fileName);
            const QString driveId = co_await self->storage_.uploadImage(bytes, name, mimeType);
            if (!self) {
                co_return;
            }
            self->images_.setImageDriveFileId(row.id, driveId);
        }
        // Counted afresh, not subtracted, because skipped rows still have no Drive id: of five
        // rows with one skipped, one stays pending.
        const int stillPending = int(self->images_.getImagesNotOnDrive().size());
        self->setState({.pendingCount = stillPending});
    } catch (...) {
        // The failure may arrive after a wait, so the controller is tested again. The new state
        // leaves isSyncing at false, which ends the run for listeners.
        if (self) {
            self->setState({.pendingCount = self->state().pendingCount, .lastError = exceptionMessage(std::current_exception())});
        }
    }
}
