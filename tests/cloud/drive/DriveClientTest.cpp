/*
 * Runs DriveClient and DriveStorageService against a fake Drive over loopback HTTP and checks
 * results, stored files, the requests sent and the text of each failure. Most tests resolve the
 * app folders first, which leaves requests in the server's log, so clearRequests comes before any
 * count. script() sets a prepared answer or fault for one method and path, and failureOf turns
 * what the task throws into text. The fixtures near the end shorten the time limits so that a
 * stuck request ends within the test.
 */
#include "DriveFixture.h"

#include <QElapsedTimer>
#include <QJsonDocument>

namespace {

using Answer = LoopbackHttpServer::Answer;

class DriveClientTest : public DriveFixture {
protected:
    // The program's folders, ready on the fake Drive.
    DriveAppFolders ready() { return waitForTask(storage().resolveFolders()); }
};

// Only the created time separates the two readers: without a readable one readStrict throws, while
// readTolerant goes on. The size never fails; it may be text or a number, and when missing or
// unreadable, as "12x" is, it counts as 0.
TEST(DriveFileSummary, ReadsCreatedTimeStrictlyOrTolerantlyAndSizeAsText) {
    struct Case {
        const char* json;
        bool strictFails;
        qint64 tolerantMsecs;  // -1: the time in the answer
        qint64 size;
    };
    const Case cases[] = {
        {R"({"id":"a","name":"n","createdTime":"2024-05-01T10:00:00.000Z","size":"2048"})", false, -1, 2048},
        {R"({"id":"a","name":"n","createdTime":"2024-05-01T10:00:00Z","size":4096})", false, -1, 4096},
        {R"({"id":"a","name":"n","createdTime":"2024-05-01T10:00:00.000Z"})", false, -1, 0},
        {R"({"id":"a","name":"n","createdTime":"2024-05-01T10:00:00.000Z","size":"12x"})", false, -1, 0},
        {R"({"id":"a","name":"n","size":"5"})", true, 0, 5},
        {R"({"id":"a","name":"n","createdTime":"yesterday"})", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonObject file = QJsonDocument::fromJson(c.json).object();
        const DriveFileSummary tolerant = DriveFileSummary::readTolerant(file);
        EXPECT_EQ(tolerant.sizeBytes, c.size);
        if (c.strictFails) {
            EXPECT_THROW(DriveFileSummary::readStrict(file), AppError);
            // A missing or unreadable time becomes the epoch, 0 milliseconds.
            EXPECT_EQ(tolerant.createdAt.toMSecsSinceEpoch(), c.tolerantMsecs);
        } else {
            EXPECT_EQ(DriveFileSummary::readStrict(file), tolerant);
            // Each case that passes the strict reader holds this same moment, written with or
            // without milliseconds.
            EXPECT_EQ(tolerant.createdAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
        }
    }
    // Tolerance ends at the id: a number instead of text throws even here.
    EXPECT_THROW(DriveFileSummary::readTolerant(QJsonDocument::fromJson(R"({"id":7,"name":"n"})").object()), AppError);
}

TEST_F(DriveClientTest, FilesGoUpComeDownAndAreDeletedWithA404CountingAsDone) {
    const DriveAppFolders folders = ready();
    // Holds line breaks and a line shaped like the client's own multipart boundary, so a body put
    // together or split carelessly would come back changed.
    const QByteArray photo("\xff\xd8 jpeg \r\n--seamdesk-1--\r\n bytes", 31);

    const QString id = waitForTask(storage().uploadImage(photo, "img_1.jpg", "image/jpeg"));

    const auto stored = drive.file(id.toStdString());
    // ASSERT, because the next lines dereference the result.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bytes, photo.toStdString());
    EXPECT_EQ(stored->mimeType, "image/jpeg");
    EXPECT_EQ(stored->parents, std::vector<std::string>{folders.imagesFolderId.toStdString()});
    EXPECT_EQ(waitForTask(storage().downloadFile(id)), photo);
    EXPECT_TRUE(waitForTask(client().fileExists(id)));

    drive.clearRequests();
    // One request goes out per id, hence the count of two. The second id is unknown to the server,
    // and its 404 must not make the task throw.
    waitForTask(client().deleteFiles({id, "alreadyGone"}));
    EXPECT_FALSE(drive.file(id.toStdString()));
    EXPECT_EQ(drive.requests().size(), 2u);
    EXPECT_FALSE(waitForTask(client().fileExists(id)));

    drive.clearRequests();
    // An empty list finishes without a request.
    waitForTask(client().deleteFiles({}));
    EXPECT_TRUE(drive.requests().empty());
}

TEST_F(DriveClientTest, AnswersOtherThanSuccessFailWithTheirOperationsTexts) {
    // Resolved before anything is scripted, so the prepared failures meet only the operation under
    // test.
    const DriveAppFolders folders = ready();
    const QString backups = folders.backupsFolderId;
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        // A function rather than a ready task, so each operation is created only when its case
        // runs, after its answer is scripted.
        std::function<QCoro::Task<>()> run;
        QString text;
    };
    // Gives operations with different result types the one type Task<>, so that they fit in one
    // table; a failure still passes through co_await.
    const auto discard = [](auto task) -> QCoro::Task<> { co_await std::move(task); };
    // Most texts end with the status and the body, but the sub-folder query ends with "HTTP 500"
    // alone. For "folder creation" the lookup of "new" must get a normal, empty answer so that the
    // POST is reached, which relies on the earlier GET answers being used up.
    const Case cases[] = {
        {"list", "GET", "/drive/v3/files", [&] { return discard(client().listFolder(backups)); },
         "HttpException: Failed to list files: 500 oops"},
        {"exists", "GET", "/drive/v3/files/" + backups.toStdString(), [&] { return discard(client().fileExists(backups)); },
         "HttpException: Failed to check file existence: 500 oops"},
        {"download", "GET", "/drive/v3/files/" + backups.toStdString(),
         [&] { return discard(client().downloadFile(backups)); }, "HttpException: Failed to download file: 500 oops"},
        {"upload", "POST", "/upload/drive/v3/files",
         [&] { return discard(client().uploadFile("x", "text/plain", "a.txt", backups)); },
         "HttpException: Failed to upload file a.txt: 500 oops"},
        {"delete", "DELETE", "/drive/v3/files/" + backups.toStdString(),
         [&] { return client().deleteFiles({backups}); },
         "HttpException: Failed to delete file " + backups + ": 500 oops"},
        {"legacy", "GET", "/drive/v3/files", [&] { return discard(client().listLegacyBackupFiles()); },
         "HttpException: Failed to list legacy backup files: 500 oops"},
        {"candidates", "GET", "/drive/v3/files", [&] { return discard(client().listRootFolderCandidates()); },
         "HttpException: Failed to list root folders: 500 oops"},
        {"sub-folder query", "GET", "/drive/v3/files",
         [&] { return discard(client().findOrCreateFolder("images", backups)); },
         "HttpException: Failed to query folder images in parent " + backups + ": HTTP 500"},
        {"folder creation", "POST", "/drive/v3/files",
         [&] { return discard(client().findOrCreateFolder("new", backups)); },
         "HttpException: Failed to create folder new: 500 oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive.script(c.method, c.path, {.status = 500, .body = "oops", .contentType = "text/plain"});
        EXPECT_EQ(failureOf(c.run()), c.text);
    }
    // Success means exactly 200.
    drive.script("GET", "/drive/v3/files", {.status = 201, .body = R"({"files":[]})"});
    EXPECT_EQ(failureOf(client().listFolder(backups)), "HttpException: Failed to list files: 201 {\"files\":[]}");
}

TEST_F(DriveClientTest, AnErrorPageIsToldAsAShortLineOfPlainWords) {
    const DriveAppFolders folders = ready();
    // The expected line joins the title, "404." and "That’s an error." with single spaces. Tags
    // and the style rules are dropped, and the 100,000 line breaks add nothing to the message.
    drive.script(
        "GET", "/drive/v3/files",
        {.status = 404,
         .body =
             "<!DOCTYPE html>\n<html lang=en>\n<title>Error 404 (Not Found)!!1</title>\n"
             "<style>*{margin:0;padding:0}</style>\n<p><b>404.</b> <ins>That\xE2\x80\x99s an error.</ins>\n" +
             std::string(100000, '\n') + "</html>",
         .contentType = "text/html"});

    EXPECT_EQ(
        failureOf(client().listFolder(folders.backupsFolderId)),
        QStringLiteral(
            "HttpException: Failed to list files: 404 Error 404 (Not Found)!!1 404. That\u2019s an error."));
}

TEST_F(DriveClientTest, WithoutALinkedAccountEveryOperationIsABadState) {
    // SetUp linked the account, so it has to be unlinked here.
    waitForTask(scope.read(googleAuthProvider).unlink());
    drive.clearRequests();

    EXPECT_EQ(failureOf(client().listFolder("x")), "Bad state: Google account not linked");
    EXPECT_EQ(failureOf(storage().resolveFolders()), "Bad state: Google account not linked");
    // The operations fail before anything is sent, not because the server refuses them.
    EXPECT_TRUE(drive.requests().empty());
}

TEST_F(DriveClientTest, ListingsReadEveryPage) {
    // With at most 100 files a page, the 250 backups take three requests: 100, 100 and 50.
    drive.setLargestPage(100);
    const DriveAppFolders folders = ready();
    for (int i = 0; i < 250; ++i) {
        drive.addFile("backup-2024-01-01 10:00:" + std::to_string(i) + ".sqlite", folders.backupsFolderId.toStdString(), "db");
    }
    EXPECT_EQ(waitForTask(storage().listBackups()).size(), 250u);

    drive.clearRequests();
    // Every backup costs a request of its own, hence the long limit of two minutes.
    waitForTask(storage().deleteAllBackups(), 120000);
    EXPECT_TRUE(waitForTask(storage().listBackups()).empty());
    EXPECT_EQ(drive.requests().size(), 3u + 250u + 1u);  // three pages, the deletions, the check

    // The legacy search: a second request carries the first answer's page token, and the result
    // holds both pages, newest first.
    drive.setLargestPage(1);
    // The older file is added first, so newest first can't come from the order of insertion. The
    // contents, one and two bytes long, give the sizes.
    drive.addFile("backup-old.sqlite", "root", "1", "application/octet-stream", "2023-01-01T00:00:00.000Z");
    drive.addFile("backup-new.sqlite", "root", "22", "application/octet-stream", "2024-01-01T00:00:00.000Z");
    drive.clearRequests();
    const std::vector<DriveFileSummary> legacy = waitForTask(storage().listLegacyBackupFiles());
    ASSERT_EQ(legacy.size(), 2u);
    EXPECT_EQ(legacy[0].name, "backup-new.sqlite");
    EXPECT_EQ(legacy[0].sizeBytes, 2);
    EXPECT_EQ(legacy[1].name, "backup-old.sqlite");
    const auto requests = drive.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The client asks for 1000 but the server hands out one file a page, so only the page token
    // can tell that more follow.
    EXPECT_EQ(requests[0].param("pageSize"), "1000");
    EXPECT_FALSE(requests[0].target.find("pageToken") != std::string::npos);
    EXPECT_EQ(requests[1].param("pageToken"), "1");
}

TEST_F(DriveClientTest, OutsideIdsNeverWidenAQueryNorReachAPath) {
    const DriveAppFolders folders = ready();
    // Has an x in its name, so it meets the condition that the id below tries to add to the query.
    drive.addFile("secret.txt", folders.rootFolderId.toStdString());
    const QString hostile = "a' or name contains 'x";
    drive.clearRequests();

    EXPECT_TRUE(waitForTask(client().listFolder(hostile)).empty());
    ASSERT_EQ(drive.requests().size(), 1u);
    // The backslashes keep the whole id inside one quoted literal. Unescaped, the literal would
    // end after the a and the rest would be read as query.
    EXPECT_EQ(drive.requests()[0].param("q"), R"('a\' or name contains \'x' in parents and trashed = false)");

    drive.clearRequests();
    // Ids that would alter the request's path are refused before a request is made, as the empty
    // log shows.
    EXPECT_FALSE(failureOf(client().downloadFile("../../files?q=x")).isEmpty());
    EXPECT_FALSE(failureOf(client().fileExists("id with space")).isEmpty());
    EXPECT_TRUE(drive.requests().empty());
}

using DriveClientHangTest = HangingDriveFixture;

TEST_F(DriveClientHangTest, AHangingRequestEndsAtItsTimeLimit) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());
    // Scripted after the folders are resolved; otherwise the resolution itself would hang.
    drive.script("GET", "/drive/v3/files", {.fault = LoopbackHttpServer::Fault::hang});

    const QString failure = failureOf(client().listFolder(folders.backupsFolderId));

    EXPECT_TRUE(failure.startsWith("HttpException: GET " + drive.baseUrl() + "/drive/v3/files timed out after"))
        << failure.toStdString();
}

class DriveClientPaceTest : public DriveFixture {
protected:
    DriveClient::TimeLimits timeLimits() const override {
        using namespace std::chrono_literals;
        // Only the transfer limit is short. The others stay at 20 seconds, so they can't be what
        // ends the download below.
        return {.metadata = 20s, .withoutProgress = 20s, .transfer = 300ms, .transferPace = {1000, 100ms}};
    }
};

TEST_F(DriveClientPaceTest, ADownloadThatDribblesEndsOnceItsTransferTimeHasPassed) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());
    const std::string id =
        drive.addFile("backup-2024-05-01T101010000.sqlite", folders.backupsFolderId.toStdString());
    // A dribbled body keeps making progress, so a limit on silence alone would not end this
    // download.
    drive.script("GET", "/drive/v3/files/" + id,
                 {.body = std::string(200, 'd'), .fault = LoopbackHttpServer::Fault::dribble});
    QElapsedTimer clock;
    clock.start();

    const QString failure = failureOf(client().downloadFile(QString::fromStdString(id)));

    EXPECT_TRUE(failure.contains("timed out after")) << failure.toStdString();
    // Far above the 300 ms transfer limit yet far below 20 seconds, so a pass means that the short
    // limit acted.
    EXPECT_LT(clock.elapsed(), 3000);
}

}  // namespace
