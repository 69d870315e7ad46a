/*
 * Exercises the storage service against a fake Drive: which root folder is used, how settings are
 * replaced, where backups go, and how long resolved folders are remembered. The fake records its
 * requests, so a test clears the record before the step it cares about and then tells from it
 * whether Drive was asked again or the remembered folders were enough. Scripted answers are used
 * up by one request, after which the fake answers normally again. Tests that plant files or
 * compare parents resolve the folders first to learn their ids.
 */
#include "DriveFixture.h"

#include <QBuffer>

namespace {

using DriveStorageTest = DriveFixture;

// The cases run one after another on the same service, so each also shows that setting a new
// choice drops the folders resolved for the one before.
TEST_F(DriveStorageTest, AChosenRootFolderIsUsedWhileItExistsAndOtherwiseTheAutomaticOne) {
    struct Case {
        const char* name;
        // Called when the case's turn comes, after the automatic folder exists, so it can first
        // put a folder on the Drive and return its id.
        std::function<std::string()> chooseFolder;
        bool chosenUsed;
        // False for text that cannot be an id: it must be turned down without a request, since an
        // id becomes part of the request path.
        bool askedOfDrive;
    };
    const Case cases[] = {
        {"existing folder", [&] { return drive.addFolder("My backups"); }, true, true},
        {"deleted folder", [&] { return std::string("deletedFolderId"); }, false, true},
        {"folder in the trash",
         [&] {
             // The id belongs to a folder that really was made, so being in the trash is all that
             // rules it out.
             const std::string id = drive.addFolder("Binned");
             drive.trash(id);
             return id;
         },
         false, true},
        // An imported settings file may hold any text there.
        {"not a Drive id", [&] { return std::string("../My backups"); }, false, false},
        {"a Drive id with a line break", [&] { return std::string("deletedFolderId\n"); }, false, false},
    };
    // Resolved before anything is chosen, this is the folder that the refused cases must fall back
    // to.
    const std::string automatic = waitForTask(storage().resolveFolders()).rootFolderId.toStdString();
    const auto fileRequests = [&] {
        const auto requests = drive.requests();
        // The slash at the end matters: a look-up by id has the path "/drive/v3/files/" plus the
        // id, while a search goes to "/drive/v3/files" and is not counted.
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.path.starts_with("/drive/v3/files/"); });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chosen = c.chooseFolder();
        storage().setSelectedRootFolder(QString::fromStdString(chosen));
        drive.clearRequests();

        const DriveAppFolders folders = waitForTask(storage().resolveFolders());

        EXPECT_EQ(folders.rootFolderId.toStdString(), c.chosenUsed ? chosen : automatic);
        EXPECT_EQ(fileRequests() > 0, c.askedOfDrive);
        // The images folder must lie in the root now in use, not in the one left over from the
        // previous case.
        EXPECT_EQ(drive.file(folders.imagesFolderId.toStdString())->parents[0], folders.rootFolderId.toStdString());
        // Falling back does not erase the choice: even a refused id stays in the preferences as it
        // was given.
        EXPECT_EQ(preferences.store().getString("drive.selected_root_folder_id"), QString::fromStdString(chosen));
    }
    // A chosen folder gets no marker.
    EXPECT_EQ(drive.named(".tavrosel_root").size(), 1u);

    // Text of nothing but spaces counts as no choice.
    storage().setSelectedRootFolder("   ");
    EXPECT_EQ(storage().selectedRootFolderId(), std::nullopt);
    storage().clearSelectedRootFolder();
    EXPECT_FALSE(preferences.store().contains("drive.selected_root_folder_id"));
    // After the choice is cleared the automatic folder comes back, and the requests recorded from
    // here on show that it was resolved again rather than remembered.
    drive.clearRequests();
    EXPECT_EQ(waitForTask(storage().resolveFolders()).rootFolderId.toStdString(), automatic);
    EXPECT_FALSE(drive.requests().empty());
}

TEST_F(DriveStorageTest, SettingsAreReplacedWholeAndTheNewestIsRead) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());
    const std::string root = folders.rootFolderId.toStdString();
    // A Drive without a settings file gives an empty result, not a failure.
    EXPECT_EQ(waitForTask(storage().latestSettings()), std::nullopt);
    // The three are added out of order of date, so taking the first or the last one added would
    // give "old" or "middle" instead of "newest".
    drive.addFile("settings.json", root, "old", "application/json", "2024-01-01T00:00:00.000Z");
    drive.addFile("settings.json", root, "newest", "application/json", "2024-03-01T00:00:00.000Z");
    drive.addFile("settings.json", root, "middle", "application/json", "2024-02-01T00:00:00.000Z");
    // Its name begins with the settings file's name, so it would be lost if the replacement
    // matched names loosely.
    drive.addFile("settings.json.bak", root, "keep");
    EXPECT_EQ(waitForTask(storage().latestSettings()), QByteArray("newest"));

    waitForTask(storage().replaceSettings(R"({"v":1})"));

    const auto settings = drive.named("settings.json");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].bytes, R"({"v":1})");
    EXPECT_EQ(settings[0].mimeType, "application/json");
    EXPECT_EQ(drive.named("settings.json.bak").size(), 1u);

    // A failed upload keeps the settings there were; a failed deletion after it leaves the new one newest.
    drive.script("POST", "/upload/drive/v3/files", {.status = 500, .body = "no"});
    // The old file survives because the upload comes before any deletion; the other order would
    // leave no settings at all here.
    EXPECT_FALSE(failureOf(storage().replaceSettings("{}")).isEmpty());
    ASSERT_EQ(drive.named("settings.json").size(), 1u);
    EXPECT_EQ(drive.named("settings.json")[0].bytes, R"({"v":1})");
    // The id read earlier is still the current file's, as the failed upload changed nothing.
    drive.script("DELETE", "/drive/v3/files/" + settings[0].id, {.status = 500, .body = "no"});
    // The caller hears of the failed deletion although the new settings are already on Drive. Two
    // settings files now exist, and reading picks the newer.
    EXPECT_FALSE(failureOf(storage().replaceSettings(R"({"v":2})")).isEmpty());
    EXPECT_EQ(waitForTask(storage().latestSettings()), QByteArray(R"({"v":2})"));
}

TEST_F(DriveStorageTest, BackupsGoToTheBackupsFolderAndDeletingOfAnEmptyFolderSendsNoDeletion) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());
    waitForTask(storage().deleteAllBackups());
    for (const auto& request : drive.requests()) {
        // The record covers resolving the folders as well as the call to delete, and neither may
        // send a deletion.
        EXPECT_NE(request.method, "DELETE");
    }

    QByteArray bytes("SQLite format 3");
    // The buffer reads from the byte array without owning it, so the array must live until the
    // upload has ended.
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QString id = waitForTask(storage().uploadToBackups(file, "backup-2024-05-01 10:00:00.sqlite"));
    const auto listed = waitForTask(storage().listBackups());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, id);
    // "SQLite format 3" has 15 characters, and the size of a QByteArray leaves out the closing
    // zero.
    EXPECT_EQ(listed[0].sizeBytes, 15);
    EXPECT_EQ(drive.file(id.toStdString())->mimeType, "application/octet-stream");
    EXPECT_EQ(drive.file(id.toStdString())->parents[0], folders.backupsFolderId.toStdString());
}

TEST_F(DriveStorageTest, ResolutionsStartedTogetherShareOneOutcome) {
    // On an empty Drive the folders are created once, not once per caller.
    QCoro::Task<DriveAppFolders> first = storage().resolveFolders();
    // QCoro tasks start running when they are called, so the second begins before the first has
    // been waited for.
    QCoro::Task<DriveAppFolders> second = storage().resolveFolders();
    const DriveAppFolders firstFolders = waitForTask(std::move(first));
    const DriveAppFolders secondFolders = waitForTask(std::move(second));

    EXPECT_EQ(firstFolders.toString(), secondFolders.toString());
    EXPECT_EQ(drive.named("Tavrosel").size(), 1u);
    EXPECT_EQ(drive.named("images").size(), 1u);
    EXPECT_EQ(drive.named("backups").size(), 1u);

    // A failure reaches both callers and is not remembered.
    storage().clearSelectedRootFolder();
    // Clearing the choice made the service forget its folders. One failure is scripted for two
    // callers: if the second sent a query of its own, it would get a normal answer and succeed.
    drive.script("GET", "/drive/v3/files", {.status = 500, .body = "no"});
    first = storage().resolveFolders();
    second = storage().resolveFolders();
    EXPECT_FALSE(failureOf(std::move(first)).isEmpty());
    EXPECT_FALSE(failureOf(std::move(second)).isEmpty());
    // The scripted failure is used up, so a new attempt works, and it finds the same folders
    // instead of making others.
    EXPECT_EQ(waitForTask(storage().resolveFolders()).toString(), firstFolders.toString());
}

TEST_F(DriveStorageTest, TheRememberedFoldersBelongToTheAccountThatResolvedThem) {
    waitForTask(storage().resolveFolders());
    waitForTask(scope.read(googleAuthProvider).unlink());

    // Another account links: the folders are resolved afresh on its Drive.
    signIn.google.setAccount({.subject = "2", .email = "ali@kedai.my", .name = "Ali"});
    waitForTask(scope.read(googleAuthProvider).link());
    // From now on the fake takes the new account's token alone, so a resolution that still used
    // the first account's token would be refused.
    drive.acceptOnly(signIn.google.currentAccessToken());
    drive.clearRequests();
    waitForTask(storage().resolveFolders());
    // An empty record would mean that the first account's folders had been handed to the second.
    EXPECT_FALSE(drive.requests().empty());
}

}  // namespace
