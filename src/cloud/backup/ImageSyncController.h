#pragma once

#include "cloud/backup/ImageSyncState.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>
#include <QPointer>

class DriveStorageService;
class GoogleSignInService;
class ImageRepository;

// Uploads the pictures that have no Drive copy yet into the images folder, before every backup.
class ImageSyncController : public StateNotifier<ImageSyncState> {
public:
    ImageSyncController(ImageRepository& images, DriveStorageService& storage, GoogleSignInService& signIn);

    // One row after the other; a missing file (or one outside the program's picture folders) is
    // skipped, the first Drive or file failure stops the run and is recorded, never raised. Only a
    // failure of the Drive access request itself reaches the caller.
    QCoro::Task<> uploadPendingImages();

private:
    static QCoro::Task<> upload(QPointer<ImageSyncController> self);

    ImageRepository& images_;
    DriveStorageService& storage_;
    GoogleSignInService& signIn_;
};

extern const Provider<ImageSyncController> imageSyncControllerProvider;
