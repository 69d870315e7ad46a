/*
 * Runs the upload of pictures to a fake Drive and compares three things: the state the sync
 * controller reports, the Drive ids stored in the image rows, and the files and requests the
 * server saw. A row without an id counts as not uploaded, so a failed or skipped picture can be
 * taken up by a later run.
 */
#include "BackupFixture.h"

#include "cloud/google/GoogleAuthController.h"

namespace {

class ImageSyncTest : public BackupFixture {
protected:
    ImageSyncController& sync() { return scope.read(imageSyncControllerProvider); }
    // The row must exist, since the first result is taken unchecked. No value means that the
    // picture has no Drive copy.
    std::optional<QString> driveIdOf(std::int64_t row) {
        return database().select<ImageMeta>("SELECT * FROM image_metadata WHERE id = ?", {row})[0].driveFileId;
    }
};

TEST_F(ImageSyncTest, PicturesWithoutADriveCopyGoUpAndMissingOrForeignFilesAreSkipped) {
    const auto missing = addImageRow(documents("images/img_1700000000000.jpg"));
    const QString photo = documents("images/img_1700000000001.JPG");
    writeFile(photo, "jpeg bytes");
    const auto present = addImageRow(photo);
    const QString webp = documents("images/img_1700000000002.webp");
    writeFile(webp, "webp bytes");
    const auto other = addImageRow(webp);
    // Lies beside the documents folder, not in it. A row naming it must not send a file that is
    // not the program's own.
    const QString outside = QDir(paths.root()).filePath("private.jpg");
    writeFile(outside, "not the program's");
    const auto foreign = addImageRow(outside);
    addImageRow(documents("images/img_1.jpg"), QStringLiteral("alreadyUp"));

    waitForTask(sync().uploadPendingImages(), 20000);

    // Of five rows one had an id already and two went up, which leaves the missing and the foreign
    // file: 2. The other fields keep their defaults, so a skip is not recorded as an error.
    EXPECT_EQ(sync().state(), (ImageSyncState{.pendingCount = 2}));
    EXPECT_EQ(driveIdOf(missing), std::nullopt);
    EXPECT_EQ(driveIdOf(foreign), std::nullopt);
    const auto uploaded = drive.file(driveIdOf(present)->toStdString());
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->name, "img_1700000000001.JPG");
    // The type is found although the extension is in capitals, while the name keeps its spelling.
    // The webp file gets the general type instead.
    EXPECT_EQ(uploaded->mimeType, "image/jpeg");
    EXPECT_EQ(uploaded->bytes, "jpeg bytes");
    EXPECT_EQ(drive.file(driveIdOf(other)->toStdString())->mimeType, "application/octet-stream");
    EXPECT_TRUE(drive.named("private.jpg").empty());
}

TEST_F(ImageSyncTest, TheFirstDriveFailureStopsTheUploadButNotTheBackup) {
    std::vector<std::int64_t> rows;
    for (int i = 1; i <= 3; ++i) {
        const QString path = documents(QStringLiteral("images/img_170000000000%1.png").arg(i));
        writeFile(path, "png");
        rows.push_back(addImageRow(path));
    }
    // The folders are looked up beforehand and the requests cleared below, so that only upload
    // traffic is counted.
    waitForTask(storage().resolveFolders());
    drive.script("POST", "/upload/drive/v3/files", {.status = 403, .body = "no"});
    drive.clearRequests();

    waitForTask(sync().uploadPendingImages(), 20000);
    EXPECT_FALSE(sync().state().isSyncing);
    ASSERT_TRUE(sync().state().lastError);
    EXPECT_TRUE(sync().state().lastError->startsWith("HttpException: "));
    EXPECT_EQ(sync().state().pendingCount, 3);
    // Three pictures waited but one request was made: after the refusal the other two were not
    // tried.
    EXPECT_EQ(drive.requests().size(), 1u);
    for (const auto row : rows) {
        EXPECT_EQ(driveIdOf(row), std::nullopt);
    }

    // The backup takes the waiting pictures along. The scripted refusal has been used up by then,
    // so the count falls from 3 to 0.
    waitForTask(controller().runBackup(), 20000);
    EXPECT_EQ(status().lastError, std::nullopt);
    EXPECT_EQ(status().recentBackups.size(), 1u);
    EXPECT_EQ(sync().state(), (ImageSyncState{.pendingCount = 0}));
}

TEST_F(ImageSyncTest, ARefusedAccessLeavesTheRowsAndRecordsWhy) {
    const QString path = documents("images/img_1700000000000.jpg");
    writeFile(path, "jpeg");
    const auto row = addImageRow(path);
    waitForTask(scope.read(googleAuthProvider).unlink());

    waitForTask(sync().uploadPendingImages());

    // The expected state leaves the pending count at its default although a row waits, because
    // access is refused before the rows are counted.
    EXPECT_EQ(sync().state(), (ImageSyncState{.lastError = "Drive permission is required to sync images."}));
    EXPECT_EQ(driveIdOf(row), std::nullopt);
}

}  // namespace
