/*
 * Checks how resolveFolders settles on the root folder, its marker file and the images and backups
 * folders on a fake Drive. The first test pins the exact requests for an empty Drive, the second
 * the choice among existing folders, the third what a failed check leaves behind. A successful
 * resolution is remembered, so a test that needs a new one calls clearSelectedRootFolder first.
 * Expected queries are built as text in the form that requestLines returns.
 */
#include "support/FakeClock.h"

#include "DriveFixture.h"

namespace {

using Answer = LoopbackHttpServer::Answer;

const std::string folderType = "mimeType = 'application/vnd.google-apps.folder'";

// Compared as plain text with the query sent, so the order of the conditions matters as much as
// their content.
std::string folderQuery(const std::string& name, const std::string& parent) {
    return "GET name = '" + name + "' and " + folderType + " and trashed = false and '" + parent + "' in parents";
}

// Asks for the marker inside one folder, while markerSearch below names no parent and so covers
// the whole Drive.
std::string markerCheck(const std::string& folder) {
    return "GET name = '.tavrosel_root' and '" + folder + "' in parents and trashed = false";
}

const std::string markerSearch = "GET name = '.tavrosel_root' and trashed = false";

using DriveFoldersTest = DriveFixture;

TEST_F(DriveFoldersTest, AnEmptyDriveGetsTheAppFoldersInTheExpectedRequestsAndThenTheCacheAnswers) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());

    // The root is looked up by name, then through a marker anywhere, and looked up by name once
    // more just before it is created. The marker goes up before the sub-folders are handled.
    const std::vector<std::string> expected{
        folderQuery("Tavrosel", "root"),
        markerSearch,
        folderQuery("Tavrosel", "root"),
        R"(POST /drive/v3/files {"name":"Tavrosel","mimeType":"application/vnd.google-apps.folder"})",
        markerCheck("file1"),
        "UPLOAD .tavrosel_root",
        folderQuery("images", "file1"),
        R"(POST /drive/v3/files {"name":"images","mimeType":"application/vnd.google-apps.folder","parents":["file1"]})",
        folderQuery("backups", "file1"),
        R"(POST /drive/v3/files {"name":"backups","mimeType":"application/vnd.google-apps.folder","parents":["file1"]})",
    };
    EXPECT_EQ(requestLines(), expected);
    // The fake numbers what it creates in order: file1 is the root, file2 the marker, file3 images
    // and file4 backups.
    EXPECT_EQ(folders, (DriveAppFolders{"file1", "file3", "file4"}));
    for (const auto& request : drive.requests()) {
        EXPECT_EQ(request.header("Authorization"), "Bearer " + signIn.google.currentAccessToken());
        EXPECT_EQ(request.header("X-Goog-AuthUser"), "0");
    }

    // The marker went up as the multipart body Drive expects.
    const auto marker = drive.named(".tavrosel_root");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].bytes, "Tavrosel root marker");
    EXPECT_EQ(marker[0].mimeType, "text/plain");
    // Index 5 is the UPLOAD line of the expected list.
    const auto upload = drive.requests()[5];
    const std::string contentType = upload.header("Content-Type");
    // 9 is the length of "boundary=".
    const std::string boundary = contentType.substr(contentType.find("boundary=") + 9);
    EXPECT_EQ(boundary.rfind("seamdesk-", 0), 0u);
    // The boundary is taken from the header, so the check holds for whatever number follows the
    // prefix. No line break follows the closing boundary.
    EXPECT_EQ(upload.body, "--" + boundary + "\r\nContent-Type: application/json; charset=utf-8\r\n\r\n" +
                               R"({"name":".tavrosel_root","parents":["file1"]})" + "\r\n--" + boundary +
                               "\r\nContent-Type: text/plain\r\n\r\nTavrosel root marker\r\n--" + boundary + "--");
    EXPECT_EQ(upload.param("uploadType"), "multipart");
    EXPECT_EQ(upload.param("fields"), "id,name,createdTime,size");

    drive.clearRequests();
    // Answered from memory: the same folders come back and no request is sent.
    EXPECT_EQ(waitForTask(storage().resolveFolders()), folders);
    EXPECT_TRUE(drive.requests().empty());
}

TEST_F(DriveFoldersTest, TheRootFolderIsFoundByNameAndMarkerBeforeOneIsMade) {
    struct Case {
        const char* name;
        std::function<std::string(FakeDriveServer&)> seed;  // the folder that must be chosen
        size_t markersAfter;
        size_t rootFoldersAfter;  // named "Tavrosel"
    };
    // markersAfter shows whether a marker was added: an existing one is reused, and only the case
    // without any gains one. In the last case no folder named "Tavrosel" may appear, since the
    // marker already leads to a root.
    const Case cases[] = {
        {"second of two holds the marker",
         [](FakeDriveServer& d) {
             d.addFolder("Tavrosel");
             const std::string second = d.addFolder("Tavrosel");
             d.addFile(".tavrosel_root", second, "Tavrosel root marker", "text/plain");
             return second;
         },
         1, 2},
        {"neither holds a marker: the first, marked now",
         [](FakeDriveServer& d) {
             const std::string first = d.addFolder("Tavrosel");
             d.addFolder("Tavrosel");
             return first;
         },
         1, 2},
        {"none in the root: the parent of the newest marker anywhere",
         [](FakeDriveServer& d) {
             const std::string older = d.addFolder("Old shop", d.addFolder("Archive"));
             d.addFile(".tavrosel_root", older, "", "text/plain", "2023-01-01T00:00:00.000Z");
             const std::string newer = d.addFolder("Kedai");
             d.addFile(".tavrosel_root", newer, "", "text/plain", "2024-06-01T00:00:00.000Z");
             return newer;
         },
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case, so that folders seeded earlier can't be found again. It has to
        // be told the token and made the API origin, as SetUp did for drive.
        FakeDriveServer fresh;
        fresh.acceptOnly(signIn.google.currentAccessToken());
        signIn.config().driveApiOrigin = fresh.baseUrl();
        const std::string expected = c.seed(fresh);
        // Without this the root remembered from the case before would be returned and the new
        // server never asked.
        storage().clearSelectedRootFolder();

        EXPECT_EQ(waitForTask(storage().resolveFolders()).rootFolderId.toStdString(), expected);
        EXPECT_EQ(fresh.named(".tavrosel_root").size(), c.markersAfter);
        EXPECT_EQ(fresh.named("images").size(), 1u);
        EXPECT_EQ(fresh.named("images")[0].parents[0], expected);
        EXPECT_EQ(fresh.named("Tavrosel").size(), c.rootFoldersAfter);
    }
}

TEST_F(DriveFoldersTest, AFailingMarkerCheckAddsNoSecondMarkerOrRootAndCachesNothing) {
    const std::string existing = drive.addFolder("Tavrosel");
    // The last argument limits the failure to queries with this text. The marker check inside a
    // folder has a quote after "and", while the search across the Drive goes on with "trashed" and
    // gets its normal answer.
    drive.script("GET", "/drive/v3/files", {.status = 503, .body = "busy"}, 1, ".tavrosel_root' and '");

    EXPECT_EQ(failureOf(storage().resolveFolders()),
              QString::fromStdString("HttpException: Failed to check the root marker in folder " + existing + ": HTTP 503"));
    // A failed check must not count as "no marker"; otherwise each busy moment could add another
    // marker or root.
    EXPECT_TRUE(drive.named(".tavrosel_root").empty());
    EXPECT_EQ(drive.named("Tavrosel").size(), 1u);

    // Nothing was remembered: the next resolution asks again and marks the same folder.
    EXPECT_EQ(waitForTask(storage().resolveFolders()).rootFolderId.toStdString(), existing);
    EXPECT_EQ(drive.named(".tavrosel_root").size(), 1u);
    EXPECT_EQ(drive.named("Tavrosel").size(), 1u);
}

}  // namespace
