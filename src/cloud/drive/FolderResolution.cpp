/*
 * Passes the outcome of one resolution to the callers waiting for it: succeed() or fail() stores
 * it first and then emits ended(), so a woken caller finds it in place.
 */
#include "cloud/drive/FolderResolution.h"

#include <QCoroSignal>

void FolderResolution::succeed(const DriveAppFolders& folders) {
    folders_ = folders;
    emit ended();
}

void FolderResolution::fail(std::exception_ptr error) {
    error_ = std::move(error);
    emit ended();
}

QCoro::Task<DriveAppFolders> FolderResolution::outcome() {
    // Once an outcome is stored there is no wait, as ended() has already been emitted.
    if (!folders_ && !error_) {
        co_await qCoro(this, &FolderResolution::ended);
    }
    if (error_) {
        std::rethrow_exception(error_);
    }
    const DriveAppFolders folders = *folders_;
    co_return folders;
}
