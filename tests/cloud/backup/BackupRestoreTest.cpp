/*
 * Restores backups from the fake Drive over a real local database and checks what is replaced and
 * what has to stay. A test puts files on Drive, then restore() refreshes the list and restores the
 * newest backup; the outcome is returned, while error text and the path of the kept copy are read
 * from status(). Each replaced database is kept in replaced_databases, and copies beyond the three
 * newest are dropped together with pictures that no remaining database names. Copies and restored
 * files are named by the fake clock, so tests that restore repeatedly advance it in between.
 */
#include "BackupFixture.h"

#include "documents/settings/InvoiceSettingsNotifier.h"
#include "platform/core/PreferenceStore.h"
#include "support/TestFiles.h"

#include <QSet>

namespace {

class BackupRestoreTest : public BackupFixture {
protected:
    void SetUp() override {
        BackupFixture::SetUp();
        // Resolved before any file is added, because addBackup() and addSettings() need the folder
        // ids as parents.
        folders = waitForTask(storage().resolveFolders());
        // Marks the local database: this name is still there after a refused restore and gone
        // after a successful one.
        addCustomer("Local customer");
    }

    // The created time, not the order of the calls, is what makes one backup newer than another.
    void addBackup(const std::string& name, const QByteArray& bytes, const std::string& createdTime) {
        drive.addFile(name, folders.backupsFolderId.toStdString(), bytes.toStdString(), "application/octet-stream",
                      createdTime);
    }

    void addSettings(const std::string& document) {
        drive.addFile("settings.json", folders.rootFolderId.toStdString(), document, "application/json");
    }

    // Refreshes first, so that a backup added since the last call is among those to choose from.
    // An error in listing is reported here, apart from the outcome of the restore itself.
    RestoreOutcome restore() {
        waitForTask(controller().refreshBackups());
        EXPECT_EQ(status().lastError.value_or("").toStdString(), "");
        return waitForTask(controller().restoreLatest(), 20000);
    }

    DriveAppFolders folders;
};

TEST_F(BackupRestoreTest, TheNewestBackupReplacesTheDatabaseWithItsSettingsAndImages) {
    // Restored files carry the time in milliseconds.
    const QString ms = QString::number(clock.now().toMSecsSinceEpoch());
    const std::string photoOnDrive = drive.addFile("img_1.jpg", folders.imagesFolderId.toStdString(), "photo-1");
    const std::string pngOnDrive = drive.addFile("img_2.PNG", folders.imagesFolderId.toStdString(), "photo-2");
    // Were this older backup taken, the customers below would read "Old".
    addBackup("backup-old.sqlite", databaseWith({"Old"}), "2024-01-01T00:00:00.000Z");
    // The first two image rows have a Drive id and paths from other computers, one of them with
    // Windows separators, so they are downloaded and given new local paths. The third has no Drive
    // id and nothing to download, so its stored path stays.
    addBackup("backup-new.sqlite",
              databaseWith({"Restored A", "Restored B"},
                           [&](AppDatabase& made) {
                               made.execute("INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'M', 'f')",
                                            {}, "measurement_profiles");
                               made.execute("INSERT INTO image_metadata (customer_id, profile_id, type, drive_file_id, file_name) "
                                            "VALUES (1, 1, 'design', ?, 'C:\\Users\\ros\\Documents\\images\\img_1.jpg'),"
                                            " (1, 1, 'design', ?, '/elsewhere/img_2.PNG'), (1, 1, 'design', NULL, '/x/img_3.jpg')",
                                            {QString::fromStdString(photoOnDrive), QString::fromStdString(pngOnDrive)},
                                            "image_metadata");
                           }),
              "2024-02-01T00:00:00.000Z");
    addSettings(R"({"themeMode":"dark","localeCode":"en","invoice":{"businessName":"Restored shop",)"
                R"("customLogoFileName":"logo.WEBP","customLogoBase64":"bG9nbw=="}})");
    // Made before the restore, so it must be made again to show the restored details.
    EXPECT_EQ(scope.read(invoiceSettingsProvider).state().businessName, "");

    EXPECT_EQ(restore(), RestoreOutcome::replaced);

    EXPECT_EQ(localCustomers(), (QStringList{"Restored A", "Restored B"}));
    EXPECT_EQ(preferences.store().getString("theme_mode"), "dark");
    EXPECT_EQ(preferences.store().getString("app_locale_code"), "en");
    // The logo travels inside the settings document as base64 and is written out as a file again.
    // Its extension comes out in lower case, .WEBP as .webp, whereas a restored image keeps .PNG
    // as it was.
    const QString logo = documents("invoice_logo/invoice_logo_restore_" + ms + ".webp");
    EXPECT_EQ(preferences.store().getString("invoice_business_logo_path"), logo);
    EXPECT_EQ(bytesOf(logo), "logo");
    EXPECT_EQ(scope.read(invoiceSettingsProvider).state().businessName, "Restored shop");
    EXPECT_EQ(scope.read(invoiceSettingsProvider).state().businessLogoPath, logo);
    const auto images = database().select<ImageMeta>("SELECT * FROM image_metadata ORDER BY id");
    ASSERT_EQ(images.size(), 3u);
    // A restored image is named by its row id and the time of the restore, so row 2 becomes
    // img_restore_2_, the milliseconds and .PNG.
    EXPECT_EQ(images[0].fileName, documents("images/img_restore_1_" + ms + ".jpg"));
    EXPECT_EQ(images[1].fileName, documents("images/img_restore_2_" + ms + ".PNG"));
    EXPECT_EQ(images[2].fileName, "/x/img_3.jpg");
    EXPECT_EQ(bytesOf(images[0].fileName), "photo-1");
    EXPECT_EQ(status().lastError, std::nullopt);
    EXPECT_FALSE(status().restoreInProgress);
    // The replaced database is kept whole, named for the time of the restore.
    EXPECT_EQ(status().replacedDatabaseCopy, documents("replaced_databases/seamdesk_replaced_20240315103000.sqlite"));
    EXPECT_EQ(RawDatabase(*status().replacedDatabaseCopy).rows("SELECT full_name FROM customers"),
              QStringList{"Local customer"});
}

TEST_F(BackupRestoreTest, AnImageMissingOnDriveIsToldAfterTheRestoreWhichStillSucceeds) {
    addBackup("backup-new.sqlite",
              databaseWith({"Restored"},
                           [](AppDatabase& made) {
                               made.execute("INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'M', 'f')",
                                            {}, "measurement_profiles");
                               // No file with this id was put on the fake Drive, so the download
                               // finds nothing.
                               made.execute("INSERT INTO image_metadata (customer_id, profile_id, type, drive_file_id, file_name) "
                                            "VALUES (1, 1, 'design', 'deletedOnDrive', '/a/img.jpg')",
                                            {}, "image_metadata");
                           }),
              "2024-02-01T00:00:00.000Z");

    // One lost picture does not undo the restore: the database is replaced all the same, and the
    // loss is told only through lastError.
    EXPECT_EQ(restore(), RestoreOutcome::replaced);

    EXPECT_EQ(localCustomers(), QStringList{"Restored"});
    EXPECT_EQ(status().lastError,
              "Some images could not be restored from Google Drive. They may have been moved or deleted.");
    // The row keeps the path it had in the backup, since there is no new file to point it to.
    EXPECT_EQ(database().select<ImageMeta>("SELECT * FROM image_metadata")[0].fileName, "/a/img.jpg");
}

TEST_F(BackupRestoreTest, ABackupThatIsNoDatabaseOfThisProgramIsRefusedAndNothingLocalChanges) {
    // The local theme is light and the one on Drive is dark, so a dark theme afterwards would show
    // that the settings were applied although the database was refused.
    preferences.store().setString("theme_mode", "light");
    addSettings(R"({"themeMode":"dark"})");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Apart from the garbage, each case starts as a database made by the program and is then
    // spoiled in one way, so the refusal can be traced to that change.
    const Case cases[] = {
        {"garbage", QByteArray(8192, 'g')},
        {"a newer version", databaseWith({"Future"}, [](AppDatabase& made) {
             // One above the program's own schema version, 14.
             made.connection().execute("PRAGMA user_version = 15;");
         })},
        {"a foreign table", databaseWith({"Foreign"}, [](AppDatabase& made) {
             made.connection().execute("CREATE TABLE payload (x TEXT);");
         })},
        {"no tables", databaseWith({}, [](AppDatabase& made) {
             // Leaves a readable SQLite file whose user_version is unchanged, so looking at the
             // version alone would not find it out.
             for (const TableSchema* table : AppDatabase::allTables()) {
                 made.connection().execute(QStringLiteral("DROP TABLE %1;").arg(table->name()));
             }
         })},
        {"a missing table", databaseWith({"Partial"}, [](AppDatabase& made) {
             made.connection().execute("DROP TABLE orders;");
         })},
        {"a missing column", databaseWith({"Partial"}, [](AppDatabase& made) {
             made.connection().execute("ALTER TABLE customers DROP COLUMN phone;");
         })},
        {"text where numbers belong", databaseWith({"Wordy"}, [](AppDatabase& made) {
             // SQLite stores text in a numeric column when it cannot convert it, so tables and
             // columns still look right and only the values give this file away.
             made.connection().execute("UPDATE customers SET created_at = 'last week';");
         })},
    };
    int minute = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases stay on Drive, so each new one is a minute younger and becomes the latest:
        // the third is backup-3.sqlite, created at 00:03. The time has room for a single digit, so
        // this form works for up to nine cases.
        addBackup("backup-" + std::to_string(++minute) + ".sqlite", c.bytes,
                  "2024-03-01T00:0" + std::to_string(minute) + ":00.000Z");
        // The whole file is compared later, which also catches a change that the customer list
        // would not show.
        const QByteArray before = bytesOf(databasePath());

        EXPECT_EQ(restore(), RestoreOutcome::notReplaced);

        ASSERT_TRUE(status().lastError);
        EXPECT_TRUE(status().lastError->startsWith("The backup file")) << status().lastError->toStdString();
        EXPECT_EQ(bytesOf(databasePath()), before);
        EXPECT_EQ(localCustomers(), QStringList{"Local customer"});
        EXPECT_EQ(preferences.store().getString("theme_mode"), "light");
        EXPECT_FALSE(status().restoreInProgress);
        // The refusal has to come before anything local is set aside, so not even the folder for
        // the copies is made.
        EXPECT_FALSE(QFileInfo::exists(documents("replaced_databases")));
    }
}

TEST_F(BackupRestoreTest, AFailedDownloadChangesNothingAndNoBackupsMeansNoRestore) {
    // Having nothing to restore is no error: lastError stays unset, which tells this case from the
    // failed download below, although both return notReplaced.
    EXPECT_EQ(waitForTask(controller().restoreLatest()), RestoreOutcome::notReplaced);
    EXPECT_EQ(status().lastError, std::nullopt);

    addBackup("backup-new.sqlite", databaseWith({"Restored"}), "2024-02-01T00:00:00.000Z");
    waitForTask(controller().refreshBackups());
    // Scripted after the refresh, so the list still names the backup and only fetching it fails.
    drive.script("GET", "/drive/v3/files/" + drive.named("backup-new.sqlite")[0].id, {.status = 404, .body = "gone"});

    EXPECT_EQ(waitForTask(controller().restoreLatest()), RestoreOutcome::notReplaced);

    ASSERT_TRUE(status().lastError);
    EXPECT_TRUE(status().lastError->startsWith("HttpException: "));
    EXPECT_EQ(localCustomers(), QStringList{"Local customer"});
}

TEST_F(BackupRestoreTest, RestoresKeepTheThreeNewestReplacedDatabasesForTheUserAlone) {
    addBackup("backup-new.sqlite", databaseWith({"Restored"}), "2024-02-01T00:00:00.000Z");
    const QString folder = documents("replaced_databases");
    EXPECT_EQ(restore(), RestoreOutcome::replaced);
    // The copy from 10:30:00. After three more restores it is the fourth newest and has to go.
    const QString oldest = *status().replacedDatabaseCopy;
    // A journal beside a dropped copy has to go with it; the listing below has no room for one.
    writeFile(oldest + "-journal", "journal");
    // The user's own files there stay, and so does a link even when it has the form of an old copy.
    writeFile(QDir(folder).filePath("notes.txt"), "mine");
    const QString linkedAway = QDir(paths.root()).filePath("linked-away.sqlite");
    writeFile(linkedAway, "elsewhere");
    // Dated 2000, this name would be the first to be dropped if links were treated as copies.
    ASSERT_TRUE(QFile::link(linkedAway, QDir(folder).filePath("seamdesk_replaced_20000101000000.sqlite")));

    // A copy is named to the second, so the clock has to move for each restore to get a name of
    // its own. The copies of 10:31, 10:32 and 10:33 join that of 10:30, one more than is kept.
    for (int later = 1; later <= 3; ++later) {
        clock.advance(std::chrono::minutes(1));
        EXPECT_EQ(restore(), RestoreOutcome::replaced);
    }

    const QStringList kept{"seamdesk_replaced_20240315103100.sqlite",
                           "seamdesk_replaced_20240315103200.sqlite",
                           "seamdesk_replaced_20240315103300.sqlite"};
    const QStringList theUsers{"notes.txt", "seamdesk_replaced_20000101000000.sqlite"};
    // Sorted by name, notes.txt comes before the seamdesk files and the link dated 2000 before the
    // copies of 2024, which is the order of the two lists joined.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              theUsers + kept);
    EXPECT_EQ(bytesOf(linkedAway), "elsewhere");
    EXPECT_EQ(status().replacedDatabaseCopy, QDir(folder).filePath(kept.back()));
    for (const QString& name : kept) {
        SCOPED_TRACE(name.toStdString());
        // Exactly read and write for the owner, so group and others get no access to the customer
        // data in the copies.
        EXPECT_EQ(storedPermissions(QDir(folder).filePath(name)), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(BackupRestoreTest, ADroppedCopyTakesThePicturesOnlyItNamedAndNeverOneStillNamed) {
    const QDir images(documents("images"));
    // Uploaded before the backup was made here, so the backup names it too until its download replaces it.
    const QString uploaded = images.filePath("img_1000000000001.jpg");
    const QString onlyLocal = images.filePath("img_1000000000002.jpg");
    // Named by the backup's row that has no Drive copy, so the restored database keeps naming it.
    const QString shared = images.filePath("img_1000000000003.jpg");
    const QString usersOwn = images.filePath("holiday.jpg");
    const QString outside = documents("elsewhere/img_1000000000004.jpg");
    const QString linked = images.filePath("img_1000000000005.jpg");
    const QString linkTarget = QDir(paths.root()).filePath("linked-picture.jpg");
    // The link is left out here because it is made below and points to linkTarget, which has to
    // exist first.
    for (const QString& picture : {uploaded, onlyLocal, shared, usersOwn, outside, linkTarget}) {
        writeFile(picture, "picture");
    }
    ASSERT_TRUE(QFile::link(linkTarget, linked));
    const std::string photo = drive.addFile("img_1000000000001.jpg", folders.imagesFolderId.toStdString(), "photo");
    addImageRow(uploaded, QString::fromStdString(photo));
    // These rows get no Drive id, so the local database is the only one here that names them,
    // except for the shared picture.
    for (const QString& picture : {onlyLocal, shared, usersOwn, outside, linked}) {
        addImageRow(picture);
    }
    addBackup("backup-new.sqlite",
              databaseWith({"Restored"},
                           [&](AppDatabase& made) {
                               made.execute("INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'M', 'f')",
                                            {}, "measurement_profiles");
                               // On each restore the row with the Drive id is pointed to a fresh
                               // download, while the row without one goes on naming the shared
                               // picture.
                               made.execute("INSERT INTO image_metadata (customer_id, profile_id, type, drive_file_id, file_name) "
                                            "VALUES (1, 1, 'design', ?, ?), (1, 1, 'design', NULL, ?)",
                                            {QString::fromStdString(photo), uploaded, shared}, "image_metadata");
                           }),
              "2024-02-01T00:00:00.000Z");

    // Each restore downloads the photo anew; the copy the fourth restore keeps is the first to name
    // only the first download.
    QStringList downloads;
    // Each restore sets aside the database before it: the first keeps the original, the second the
    // result of the first, the fifth that of the fourth. After the fifth, the three copies left
    // hold the results of restores 2, 3 and 4, so no database names the first download any longer.
    for (int restores = 1; restores <= 5; ++restores) {
        SCOPED_TRACE(restores);
        clock.advance(std::chrono::minutes(1));
        ASSERT_EQ(restore(), RestoreOutcome::replaced);
        downloads << database().select<ImageMeta>("SELECT * FROM image_metadata WHERE drive_file_id IS NOT NULL")[0].fileName;
    }

    QStringList databases{databasePath()};
    for (const QFileInfo& copy : QDir(documents("replaced_databases")).entryInfoList({"*.sqlite"}, QDir::Files)) {
        databases << copy.filePath();
    }
    // The database in use and the three copies that are kept.
    ASSERT_EQ(databases.size(), 4);
    QSet<QString> named;
    for (const QString& database : databases) {
        for (const QString& picture : RawDatabase(database).rows("SELECT file_name FROM image_metadata")) {
            named.insert(picture);
        }
    }
    // Whatever is left in the folder must be named by one of the four databases; the exceptions
    // are the user's own picture and the link, which stay although only the dropped original named
    // them.
    for (const QString& left : images.entryList(QDir::Files | QDir::System)) {
        SCOPED_TRACE(left.toStdString());
        const QString path = images.filePath(left);
        EXPECT_TRUE(named.contains(path) || path == usersOwn || path == linked);
    }
    // The first two were named only by the original database and the last only by the result of
    // the first restore, and the copies of both are dropped by now.
    for (const QString& gone : {uploaded, onlyLocal, downloads[0]}) {
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    }
    // Each stays for its own reason: shared is still named, usersOwn lacks the img_ name form,
    // outside lies in another folder, and linkTarget was reachable only through a link. The later
    // downloads are each named by one of the four databases.
    for (const QString& kept : QStringList{shared, usersOwn, outside, linkTarget} + downloads.mid(1)) {
        EXPECT_TRUE(QFileInfo(kept).isFile()) << kept.toStdString();
    }
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
}

}  // namespace
