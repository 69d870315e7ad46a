/*
 * Drives backup, listing, deletion and legacy import through the controller, then compares what
 * reached the fake Drive with the status left behind. Failures of an operation arrive as text in
 * status().lastError and not as exceptions, so a test has to look there after waiting for the
 * task. The fake clock stands still throughout, which gives every backup made here the same name,
 * backup-2024-03-15T103000000.sqlite. To check an upload, its bytes are written to a scratch file
 * and opened as a database.
 */
#include "BackupFixture.h"
#include "SymlinkSwapper.h"

#include "cloud/backup/BackupWorkFile.h"
#include "cloud/google/GoogleAuthController.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/ExceptionMessage.h"
#include "support/AnsweringWatch.h"

#include <nlohmann/json.hpp>

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

namespace {

using BackupRunTest = BackupFixture;

// The JSON part of a multipart upload and the boundary its Content-Type names.
struct Multipart {
    std::string boundary;
    std::string metadata;
};

Multipart multipartOf(const LoopbackHttpServer::LoggedRequest& request) {
    const std::string type = request.header("Content-Type");
    Multipart parts;
    // The 9 is the length of "boundary=". Everything after it is taken, so the boundary has to be
    // the last parameter and without quotes.
    parts.boundary = type.substr(type.find("boundary=") + 9);
    // The first blank line ends the headers of the first part; the JSON runs from there to the
    // line break before the next boundary. The 4 skips the two line breaks of the blank line.
    const size_t start = request.body.find("\r\n\r\n") + 4;
    parts.metadata = request.body.substr(start, request.body.find("\r\n--" + parts.boundary, start) - start);
    return parts;
}

TEST_F(BackupRunTest, ABackupOnAnEmptyDriveMakesTheFoldersThenUploadsTheDatabaseAndTheSettings) {
    addCustomer("Aminah");
    addCustomer("Siti");
    // Drops the requests made during sign-in, so that only those of the backup are looked at.
    drive.clearRequests();

    waitForTask(controller().runBackup(), 20000);

    ASSERT_EQ(status().lastError, std::nullopt);
    const auto backups = drive.named("backup-2024-03-15T103000000.sqlite");
    ASSERT_EQ(backups.size(), 1u);
    const std::string backupsFolder = backups[0].parents[0];
    EXPECT_EQ(drive.file(backupsFolder)->name, "backups");
    const std::string root = drive.named("Tavrosel")[0].id;
    std::vector<std::string> uploads;
    for (const auto& request : drive.requests()) {
        // Folders are created through another path, so this list holds only files sent with
        // content, in the order they were sent.
        if (request.path == "/upload/drive/v3/files") {
            const Multipart parts = multipartOf(request);
            EXPECT_TRUE(QRegularExpression("^seamdesk-[0-9]+$").match(QString::fromStdString(parts.boundary)).hasMatch());
            uploads.push_back(parts.metadata);
        }
    }
    // The root folder's marker goes up while the folders are made, before anything of the backup.
    EXPECT_EQ(uploads, (std::vector<std::string>{
                           R"({"name":".tavrosel_root","parents":[")" + root + R"("]})",
                           R"({"name":"backup-2024-03-15T103000000.sqlite","parents":[")" + backupsFolder + R"("]})",
                           R"({"name":"settings.json","parents":[")" + root + R"("]})"}));

    const QString copy = QDir(paths.root()).filePath("uploaded.sqlite");
    writeFile(copy, QByteArray::fromStdString(backups[0].bytes));
    RawDatabase uploaded(copy);
    // The schema version is stored in the file itself and has to travel with it, as a restore
    // judges the backup by it.
    EXPECT_EQ(uploaded.value("PRAGMA user_version"), "14");
    RawDatabase local(databasePath());
    // Goes through the program's own list of tables, so a table added later is compared too.
    for (const TableSchema* table : AppDatabase::allTables()) {
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table->name());
        EXPECT_EQ(uploaded.value(count), local.value(count)) << table->name().toStdString();
    }
    EXPECT_EQ(uploaded.value("SELECT COUNT(*) FROM customers"), "2");

    EXPECT_EQ(status().lastBackupAt, clock.now());
    ASSERT_EQ(status().recentBackups.size(), 1u);
    EXPECT_EQ(status().recentBackups[0].fileName, "backup-2024-03-15T103000000.sqlite");
    EXPECT_EQ(status().recentBackups[0].schemaVersion, "14");
    EXPECT_FALSE(status().backupInProgress);
}

TEST_F(BackupRunTest, ASettingStoredWithAnotherTypeGoesAsAbsentAndTheBackupStillSucceeds) {
    // An integer under a key that is read as text; the business name below is stored properly and
    // has to get through.
    preferences.store().setInt("theme_mode", 5);
    preferences.store().setString("invoice_business_name", "Kedai Jahit Ros");
    std::vector<QString> reported;
    const UnhandledErrorHandler previous = setUnhandledErrorHandler(
        [&](std::exception_ptr error, UnhandledErrorSource) { reported.push_back(exceptionMessage(error)); });

    waitForTask(controller().runBackup(), 20000);
    // Put back right after the run, since the handler above refers to a vector local to this test.
    setUnhandledErrorHandler(previous);

    EXPECT_EQ(status().lastError, std::nullopt);
    EXPECT_EQ(status().lastBackupAt, clock.now());
    EXPECT_EQ(status().settingsLeftOut, QStringList{"theme_mode"});
    EXPECT_EQ(drive.named("backup-2024-03-15T103000000.sqlite").size(), 1u);
    const auto settings = drive.named("settings.json");
    ASSERT_EQ(settings.size(), 1u);
    const auto document = nlohmann::json::parse(settings[0].bytes);
    // The key is present with null rather than left out; operator[] on a constant JSON object
    // requires the key to exist.
    EXPECT_TRUE(document["themeMode"].is_null());
    EXPECT_EQ(document["invoice"]["businessName"], "Kedai Jahit Ros");
    // Reported once to the handler as well as noted in the status, while the backup itself counts
    // as successful.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].contains("theme_mode")) << reported[0].toStdString();

    // The note holds until the next operation starts.
    waitForTask(controller().refreshBackups());
    EXPECT_TRUE(status().settingsLeftOut.isEmpty());
}

TEST_F(BackupRunTest, AnotherAccountsWorkFolderWithASwappingLinkReceivesNothing) {
    addCustomer("Aminah");
    // Made first by another account, open to all, where backups once put their copies.
    const QString shared = QDir(paths.root()).filePath("tmp/tavrosel_backup_work");
    QDir().mkpath(shared);
    // Each hexadecimal digit of Qt's permissions stands for one class, owner, user, group and
    // others, so this opens the folder to everyone.
    QFile::setPermissions(shared, QFile::Permissions(0x7777));
    const QString loot = QDir(paths.root()).filePath("loot.sqlite");
    writeFile(loot, {});
    constexpr int backups = 8;
    {
        // Works alongside the backups, and its block ends before the loot file is read.
        const SymlinkSwapper swapper(shared, "backup_copy_", loot);
        // Whether a link would be met at the right moment is a matter of timing, so several runs
        // give it more chances.
        for (int run = 0; run < backups; ++run) {
            waitForTask(controller().runBackup(), 20000);
            ASSERT_EQ(status().lastError, std::nullopt);
        }
    }

    EXPECT_EQ(bytesOf(loot), QByteArray());
    const auto uploaded = drive.named("backup-2024-03-15T103000000.sqlite");
    // The clock does not move, so all eight backups have the same name, and Drive keeps files of
    // equal name side by side.
    ASSERT_EQ(uploaded.size(), std::size_t(backups));
    for (const auto& backup : uploaded) {
        const QString copy = QDir(paths.root()).filePath("uploaded.sqlite");
        QFile::remove(copy);
        writeFile(copy, QByteArray::fromStdString(backup.bytes));
        // An empty loot file alone would not show that the backups worked; each upload also has to
        // hold the customer.
        EXPECT_EQ(RawDatabase(copy).value("SELECT full_name FROM customers"), "Aminah");
    }
}

TEST_F(BackupRunTest, WorkFilesAreTheUsersAloneAndOnlyThoseNoRunningOperationHoldsAreLeftovers) {
    // Held until the test ends, and it is this that keeps the file from counting as a leftover.
    const BackupWorkFile running(BackupWorkFile::Kind::restoreDownload);
    const QFileInfo folder(QFileInfo(running.path()).path());
    // The mask covers group and others, and both must have no rights at all; the owner's rights
    // are not looked at.
    EXPECT_EQ(folder.permissions() & QFile::Permissions(0x0077), QFile::Permissions());
    EXPECT_EQ(QFileInfo(running.path()).permissions() & QFile::Permissions(0x0077), QFile::Permissions());
    // Has the name form of a restore download, but no object holds it, as after a crash.
    const QString leftover = folder.filePath() + "/restore_download_Abc123.sqlite";
    writeFile(leftover, "left by a crash");
    writeFile(leftover + "-journal", "journal");

    BackupWorkFile::removeLeftovers();

    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_FALSE(QFileInfo::exists(leftover + "-journal"));
    EXPECT_TRUE(QFileInfo::exists(running.path()));
}

// 10,000 customers with 50,000 orders of two items each: about 15 MB, a shop after years of use.
const char* const largeShopSql =
    "BEGIN;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
    "INSERT INTO customers (full_name, phone, address) "
    "SELECT 'Customer ' || i, '6012' || printf('%07d', i), 'Jalan ' || (i % 90) || ', Kuala Lumpur' FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
    "INSERT INTO orders (customer_id, profile_id, garment_type, due_date, total_price, fitting_notes) "
    "SELECT (i - 1) % 10000 + 1, 1, 'Garment ' || (i % 25), 1700000000 + i * 600, 50.0 + i % 400, "
    "'Loosen the waist a little, order ' || i FROM n;"
    "INSERT INTO order_items (order_id, description, unit_price, line_total) SELECT id, 'Baju kurung', 80.0, 80.0 FROM orders;"
    "INSERT INTO order_items (order_id, description, unit_price, line_total) SELECT id, 'Alteration', 20.0, 20.0 FROM orders;"
    "COMMIT;";

// Sets the flag before quitting, so the caller can tell a finished task from a loop ended by its
// timer. A QCoro task starts at once and runs on when the returned object is dropped, so the loop
// and the flag, held by reference, have to outlive it. If the task throws, neither line after the
// wait is reached.
QCoro::Task<> runThenQuit(QCoro::Task<> task, QEventLoop& loop, bool& done) {
    co_await std::move(task);
    done = true;
    loop.quit();
}

TEST_F(BackupRunTest, TheWindowKeepsAnsweringWhileABackupOfFiftyThousandOrdersRuns) {
    // Orders go round the customers by (i - 1) % 10000 + 1: order 10001 belongs to customer 1
    // again, so each customer has five.
    database().connection().execute(largeShopSql);
    QEventLoop loop;
    bool done = false;
    // Ends the loop after two minutes if the backup never does; the flag is then still false and
    // the test stops at its check.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    double longestGapMs = 0;
    {
        const AnsweringWatch window;
        // Waits on a plain event loop: a waiting helper that sleeps between turns would itself leave gaps.
        runThenQuit(controller().runBackup(), loop, done);
        loop.exec();
        // Read while the watch still exists, as it is gone after this block.
        longestGapMs = window.longestGapMs();
    }

    ASSERT_TRUE(done);
    ASSERT_EQ(status().lastError, std::nullopt);
    EXPECT_LT(longestGapMs, 50);
    const auto uploaded = drive.named("backup-2024-03-15T103000000.sqlite");
    ASSERT_EQ(uploaded.size(), 1u);
    // Equal sizes show that nothing was cut off; opening the copy and counting the orders then
    // shows that it is usable.
    EXPECT_EQ(qint64(uploaded[0].bytes.size()), QFileInfo(databasePath()).size());
    const QString copy = QDir(paths.root()).filePath("uploaded.sqlite");
    writeFile(copy, QByteArray::fromStdString(uploaded[0].bytes));
    EXPECT_EQ(RawDatabase(copy).value("SELECT COUNT(*) FROM orders"), "50000");
}

TEST_F(BackupRunTest, WithoutALinkedAccountEveryOperationAsksNothingAndTellsWhatIsMissing) {
    waitForTask(scope.read(googleAuthProvider).unlink());
    // Follows the unlinking, so that requests made by that step are not counted against the
    // operations below.
    drive.clearRequests();

    waitForTask(controller().runBackup());
    EXPECT_EQ(status().lastError, "Drive permission is required to create backups.");
    waitForTask(controller().refreshBackups());
    EXPECT_EQ(status().lastError, "Drive permission is required to access backups.");
    // A refresh stopped for lack of permission does not count as the first discovery.
    EXPECT_FALSE(status().hasAttemptedInitialDiscovery);
    waitForTask(controller().deleteAllBackups());
    EXPECT_EQ(status().lastError, "Drive permission is required to delete backups.");
    // No result at all, as opposed to a result with zero imported, means that the import did not
    // run.
    EXPECT_EQ(waitForTask(controller().importLegacyBackups()), std::nullopt);
    EXPECT_EQ(status().lastError, "Drive permission is required to import backups.");

    EXPECT_TRUE(drive.requests().empty());
    EXPECT_FALSE(status().backupInProgress);
}

// Linked, but the user leaves out reading the rest of their Drive when asked.
class BackupWithoutReadAccessTest : public DriveFixture {
protected:
    // Builds on DriveFixture directly, because the SetUp of BackupFixture asks for read access and
    // expects it to be granted.
    void SetUp() override {
        DriveFixture::SetUp();
        signIn.google.setWithheldScope("https://www.googleapis.com/auth/drive.readonly");
    }
};

TEST_F(BackupWithoutReadAccessTest, TheLegacyImportTellsWhatIsMissingAndAsksDriveNothing) {
    BackupController& controller = scope.read(backupControllerProvider);
    drive.clearRequests();

    EXPECT_EQ(waitForTask(controller.importLegacyBackups()), std::nullopt);

    EXPECT_EQ(controller.state().lastError, "Drive read permission is required to import legacy backups.");
    EXPECT_FALSE(controller.state().backupInProgress);
    EXPECT_TRUE(drive.requests().empty());
}

TEST_F(BackupRunTest, AFailedUploadOrAMissingDatabaseFileEndsTheRunWithItsText) {
    // On an empty Drive the discovery counts as attempted although it finds no backup, so the two
    // facts are kept apart.
    waitForTask(controller().refreshBackups());
    ASSERT_TRUE(status().hasAttemptedInitialDiscovery);
    EXPECT_EQ(status().lastBackupAt, std::nullopt);
    addCustomer("Aminah");

    // Scripted after the refresh, so it is the backup run that meets the failing upload.
    drive.script("POST", "/upload/drive/v3/files", {.status = 500, .body = "down"});
    waitForTask(controller().runBackup());
    ASSERT_TRUE(status().lastError);
    EXPECT_TRUE(status().lastError->startsWith("HttpException: ")) << status().lastError->toStdString();
    EXPECT_FALSE(status().backupInProgress);
    EXPECT_TRUE(status().recentBackups.empty());

    // The file went away under the open database.
    ASSERT_TRUE(QFile::remove(databasePath()));
    drive.clearRequests();
    waitForTask(controller().runBackup());
    EXPECT_EQ(status().lastError, "Bad state: Database file not found for backup");
    // The missing file has to be noticed before anything is sent, so not even the settings may go
    // up.
    for (const auto& request : drive.requests()) {
        EXPECT_NE(request.path, "/upload/drive/v3/files");
    }
}

TEST_F(BackupRunTest, DeletingAllBackupsEmptiesTheListAndTheLastBackupTime) {
    addCustomer("Aminah");
    waitForTask(controller().runBackup(), 20000);
    ASSERT_TRUE(status().lastBackupAt) << status().lastError.value_or("").toStdString();

    waitForTask(controller().deleteAllBackups());

    // The time goes together with the list, as it would otherwise name a backup that no longer
    // exists.
    EXPECT_EQ(status().lastBackupAt, std::nullopt);
    EXPECT_TRUE(status().recentBackups.empty());
    EXPECT_TRUE(drive.named("backup-2024-03-15T103000000.sqlite").empty());
}

TEST_F(BackupRunTest, LegacyBackupsAreCopiedOldestFirstSoTheNewestStaysNewest) {
    const DriveAppFolders folders = waitForTask(storage().resolveFolders());
    const std::string elsewhere = drive.addFolder("Old phone");
    // Five candidates newest first: days 5, 4 and 3 elsewhere, 2 and 1 already in the backups folder.
    for (int day = 1; day <= 5; ++day) {
        // Days 1 and 2 go into the folder that the import copies to, so they need no copying.
        const std::string parent = day <= 2 ? folders.backupsFolderId.toStdString() : elsewhere;
        drive.addFile("backup-2023-01-0" + std::to_string(day) + ".sqlite", parent, "v" + std::to_string(day),
                      "application/octet-stream", "2023-01-0" + std::to_string(day) + "T00:00:00.000Z");
    }

    const auto result = waitForTask(controller().importLegacyBackups(), 20000);

    ASSERT_TRUE(result);
    // Days 3, 4 and 5 are copied, and days 1 and 2 count as skipped because they are in place
    // already.
    EXPECT_EQ(*result, (LegacyImportResult{.imported = 3, .skipped = 2, .failed = 0}));
    ASSERT_EQ(status().recentBackups.size(), 5u);
    // A copy is newer the later it is made. Copying 3, then 4, then 5 makes day 5 the youngest, so
    // it heads the list; the reverse order would put day 3 there.
    EXPECT_EQ(status().recentBackups[0].fileName, "backup-2023-01-05.sqlite");
    EXPECT_EQ(status().lastBackupAt, status().recentBackups[0].createdAt);
}

}  // namespace
