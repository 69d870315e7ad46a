/*
 * Drives the backup card on the Settings screen of a running program, with a fake Google sign-in
 * and a fake Drive server in place of the real ones. Tests press buttons found by name, then wait
 * for label text or for the backup controller's state, because the work goes on after the press.
 * The usual order is to open Settings, link Drive, wait for the first look at its backups, and
 * only then put files or scripted replies on the server. A restore takes the card down and starts
 * the program over, so widgets looked up before it must not be used after it.
 */
#include "app/errors/ErrorHooks.h"
#include "app/errors/ErrorReportPrompt.h"
#include "app/errors/ErrorReporter.h"
#include "cloud/backup/BackupController.h"
#include "cloud/backup/DriveBackupCard.h"
#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/GoogleAuthController.h"
#include "data/DatabaseProvider.h"
#include "data/tables/CustomersTable.h"
#include "platform/UnhandledErrors.h"
#include "support/FakeDriveServer.h"
#include "support/Contrast.h"
#include "support/FakeGoogleSignIn.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DriveBackupCardTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the server has its address. It must be set
    // before the app starts, which is why the tests start the app themselves.
    DriveBackupCardTest() { signIn.config().driveApiOrigin = drive.baseUrl(); }

    // A failed ASSERT here returns from this helper only; the calling test goes on and fails again
    // at its next step.
    void openSettings() {
        app.start();
        app.router().go("/settings");
        ASSERT_TRUE(app.waitForLocation("/settings"));
        ASSERT_NE(app.window().findChild<DriveBackupCard*>(), nullptr);
    }

    // A missing label, a hidden one and an empty one all compare equal to "", so a check against
    // "" means that the user sees no text. Visibility is judged up to the label's window, so it
    // does not depend on the window itself being on screen.
    QString text(const char* label) {
        auto* found = app.find<QLabel>(label);
        return found && found->isVisibleTo(found->window()) ? found->text() : QString();
    }
    QPushButton* button(const char* name) { return app.find<QPushButton>(name); }
    // False means that the time ran out. The wait suits text that must appear; for "" it would
    // succeed at once, even before the work under test had begun.
    bool textBecomes(const char* label, const QString& expected) {
        return TestApp::waitUntil([&] { return text(label) == expected; }, 15000);
    }

    // The lookup is stored from inside the wait, so the dialog found last is the one returned. If
    // none appears the result is null, and callers check it before use.
    QDialog* openRestoreConfirmation() {
        button("restoreLatestButton")->click();
        QDialog* dialog = nullptr;
        TestApp::waitUntil([&] { return (dialog = app.find<QDialog>("restoreConfirmation")) != nullptr; });
        return dialog;
    }

    QString snackbar() {
        const SnackbarHost* host = SnackbarHost::of(&app.window());
        return host ? host->currentText() : QString();
    }

    // A database file of the program holding one customer, as a backup holds it.
    QByteArray backupHolding(const QString& customer) {
        // The path is the same on each call, so a second call within one test would work on the
        // file left by the first.
        const QString path = QDir(app.paths().root()).filePath("backup-source.sqlite");
        {
            // The inner block ends the life of the database object before the file is opened
            // below, so its bytes are not copied while that object still works on it.
            AppDatabase made([path] { return path; });
            made.execute("INSERT INTO customers (full_name, phone) VALUES (?, '60123456789')", {customer}, "customers");
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Linked, the first look done, and one backup on Drive that the card lists; its Drive id.
    std::string linkWithABackup() {
        // Settings must be open already. EXPECT is used throughout because ASSERT cannot be used
        // in a function that returns a value.
        button("driveLinkButton")->click();
        EXPECT_TRUE(textBecomes("driveHealthLine", "Drive dipaut dan berfungsi dengan baik."));
        // Waiting for the first look to end keeps it from racing with the file added below: it has
        // to find the folder empty.
        EXPECT_TRUE(textBecomes("backupLine", "Belum ada backup"));
        const QString backups = waitForTask(app.scope().read(driveStorageServiceProvider).resolveFolders()).backupsFolderId;
        const std::string id = drive.addFile("backup-2024-05-01T134500000.sqlite", backups.toStdString(),
                                             backupHolding("Dipulihkan").toStdString());
        // The card's list was made before the file was added, so it must be read again before the
        // restore button can be enabled.
        waitForTask(app.scope().read(backupControllerProvider).refreshBackups());
        EXPECT_TRUE(button("restoreLatestButton")->isEnabled());
        return id;
    }

    // Returns right after the press, with the restore still to run; the caller waits for the state
    // or the restart it needs.
    void confirmRestore() {
        QDialog* confirmation = openRestoreConfirmation();
        ASSERT_NE(confirmation, nullptr);
        confirmation->findChild<QPushButton*>("confirmAccept")->click();
    }

    // Linked as from the account screen, then Settings opened; the user has not answered Drive's
    // prompt yet.
    void linkThenOpenSettings() {
        app.start();
        // The link is made while the fake browser still visits the pages it is given, so it
        // completes without help from the test.
        waitForTask(app.scope().read(googleAuthProvider).link());
        ASSERT_TRUE(app.scope().read(googleAuthProvider).state().isLinked());
        // From here on pages are only recorded as opened. A prompt stays unanswered until a test
        // visits it by hand.
        signIn.browser.visits = false;
        // Counted before Settings opens, so the wait below is met only by a prompt that Settings
        // itself caused.
        const qsizetype opened = signIn.browser.opened.size();
        app.router().go("/settings");
        ASSERT_TRUE(app.waitForLocation("/settings"));
        ASSERT_TRUE(TestApp::waitUntil([&] { return signIn.browser.opened.size() > opened; }));
        // Gives a second, unwanted prompt the chance to open before the tests count them.
        runUntilIdle();
    }
    const BackupStatus& status() { return app.scope().read(backupControllerProvider).state(); }

    // The program started over at its start screen after a restore.
    bool startedOver() {
        // Both conditions are needed: the missing card shows that the old Settings screen is gone,
        // the location shows where the program came up. The card is checked first, so the inner
        // wait for the location begins only once it is gone.
        return TestApp::waitUntil([&] {
            return app.window().findChild<DriveBackupCard*>() == nullptr && app.waitForLocation("/");
        }, 15000);
    }

    // How clearly the button's icon stands out on the button's own fill, drawn as its state draws it.
    static double iconContrast(QPushButton* button) {
        // The colour found most often in the drawn button is taken as its fill, since text and
        // icon cover less of it. Reading it from the picture gives the fill of the current state,
        // enabled or disabled.
        const QRgb fill = commonestColour(button->grab().toImage());
        // The icon is drawn alone on a plain square of that fill, so the button's text cannot add
        // to the measured contrast.
        QImage shown(button->iconSize(), QImage::Format_ARGB32);
        shown.fill(fill);
        QPainter painter(&shown);
        button->icon().paint(&painter, shown.rect(), Qt::AlignCenter,
                             button->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // Painting has to be finished before the image's pixels are read.
        painter.end();
        return strongestContrast(shown, fill);
    }

    // Drive sends a file's content when asked with alt=media, so listings and folder lookups are
    // not counted. Clearing the server's requests sets this count back to zero.
    int downloads() const {
        int count = 0;
        for (const auto& request : drive.requests()) {
            count += request.param("alt") == "media" ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the app goes first, while the sign-in and the
    // server it uses still exist. Keep it last.
    FakeGoogleSignIn signIn;
    FakeDriveServer drive;
    TestApp app;
};

TEST_F(DriveBackupCardTest, SignedOutTheCardSaysSoAndABackupAsksDriveNothing) {
    openSettings();
    EXPECT_TRUE(textBecomes("driveHealthLine", "Google Drive belum dipaut."));
    EXPECT_TRUE(button("driveUnlinkButton")->isHidden());
    EXPECT_EQ(text("backupLine"), "Belum ada backup");
    EXPECT_FALSE(button("restoreLatestButton")->isEnabled());

    button("runBackupButton")->click();

    EXPECT_TRUE(textBecomes("backupError", "Drive permission is required to create backups."));
    // Checked after the error has appeared, so it covers the whole attempt: the refusal came from
    // the missing link and not from an answer by Drive.
    EXPECT_TRUE(drive.requests().empty());
}

TEST_F(DriveBackupCardTest, OpeningSettingsRightAfterLinkingAsksForDriveOnce) {
    linkThenOpenSettings();

    // With the prompt unanswered, the card must show no error yet: waiting for the user is not a
    // failure.
    EXPECT_EQ(signIn.browser.opened.size(), 2) << "the link, then one Drive prompt";
    EXPECT_EQ(text("backupError"), "");
    EXPECT_EQ(status().lastError, std::nullopt);

    // Answering the open prompt lets the waiting first look go on. The count checked at the end
    // shows that it did so without asking a second time.
    signIn.browser.visit(signIn.browser.opened.back());
    EXPECT_TRUE(TestApp::waitUntil([&] { return status().hasAttemptedInitialDiscovery; }, 15000));
    EXPECT_EQ(text("backupError"), "");
    EXPECT_EQ(signIn.browser.opened.size(), 2);
}

// The first look still waits on its prompt when the backup opens another. The older request ends
// without an answer, and that must not be shown as the user refusing access.
TEST_F(DriveBackupCardTest, ASignInThatANewerOneTookThePlaceOfIsNoRefusal) {
    linkThenOpenSettings();
    const qsizetype opened = signIn.browser.opened.size();

    button("runBackupButton")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return signIn.browser.opened.size() > opened; }));
    runUntilIdle();

    EXPECT_EQ(text("backupError"), "");
    EXPECT_EQ(status().lastError, std::nullopt);
    // Only the newest page is answered, and that has to be enough for the backup to finish.
    signIn.browser.visit(signIn.browser.opened.back());
    // Both parts are needed: the time shows that a backup was made, the flag that the run is over
    // and can no longer set an error.
    EXPECT_TRUE(TestApp::waitUntil([&] { return status().lastBackupAt && !status().backupInProgress; }, 15000));
    EXPECT_EQ(text("backupError"), "");
    EXPECT_EQ(signIn.browser.opened.size(), opened + 1);
}

TEST_F(DriveBackupCardTest, ADriveThatCannotBeReachedIsToldInPlainWords) {
    // Replaces the origin set by the constructor, before the app starts. The test counts on
    // nothing answering at this port. Signing in goes through the other fake and still works,
    // hence a card that is linked but unavailable.
    signIn.config().driveApiOrigin = QStringLiteral("http://127.0.0.1:9");
    openSettings();
    button("driveLinkButton")->click();
    EXPECT_TRUE(textBecomes("driveHealthLine", "Drive dipaut tetapi tidak tersedia buat masa ini.\nSemak sambungan "
                                               "internet. Jika Drive masih tidak tersedia, pautkan semula."));

    button("runBackupButton")->click();

    // The card names what failed; the class name and the address stay in the status.
    EXPECT_TRUE(textBecomes("backupError", "Google Drive tidak dapat dihubungi. Semak sambungan internet dan cuba lagi."));
    EXPECT_TRUE(app.scope().read(backupControllerProvider).state().lastError->startsWith("HttpException: "));
}

TEST_F(DriveBackupCardTest, RunBackupShowsItIsWorkingFromThePressOnWhileDriveDoesNotAnswer) {
    openSettings();
    button("driveLinkButton")->click();
    ASSERT_TRUE(textBecomes("driveHealthLine", "Drive dipaut dan berfungsi dengan baik."));
    ASSERT_TRUE(textBecomes("backupLine", "Belum ada backup"));
    // Set only after the first look has ended, or that look would hang too and the card would
    // never reach its idle state. The last argument keeps the fault in place for each later
    // listing, not just the next one.
    drive.script("GET", "/drive/v3/files", {.fault = LoopbackHttpServer::Fault::hang}, LoopbackHttpServer::always);
    QPushButton* runBackup = button("runBackupButton");
    // The key changes when the button is given another icon, so comparing keys shows the swap
    // without comparing pixels.
    const qint64 idleIcon = runBackup->icon().cacheKey();

    // The checks that follow run with no wait between, so the card must change within the press
    // itself and not on a later event.
    runBackup->click();

    // At once: a turning circle in place of the icon, plain to see on the disabled button.
    EXPECT_FALSE(runBackup->isEnabled());
    EXPECT_NE(runBackup->icon().cacheKey(), idleIcon);
    EXPECT_GE(iconContrast(runBackup), 3.0);
    // And still while the backup waits for Drive.
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.scope().read(backupControllerProvider).state().backupInProgress; }));
    EXPECT_FALSE(runBackup->isEnabled());
    EXPECT_GE(iconContrast(runBackup), 3.0);
}

TEST_F(DriveBackupCardTest, WhileABackupRunsOnlyNothingElseThatTouchesTheDatabaseCanStart) {
    openSettings();
    // States are put straight into the controller, so each combination is tested without Drive or
    // real work.
    BackupController& controller = app.scope().read(backupControllerProvider);
    BackupDescriptor backup{"id1", "backup-1.sqlite", QDateTime(QDate(2024, 5, 1), QTime(13, 45)), 10, "14"};
    const auto enabled = [&](const char* name) { return button(name)->isEnabled(); };
    struct Case {
        const char* name;
        BackupStatus status;
        bool runBackup, restore, folder, import;
    };
    // The two running cases list a backup as well, so a disabled restore button there comes from
    // the running work and not from an empty list. In the last case the list is empty and nothing
    // runs, so only restore is off.
    const Case cases[] = {
        {"idle with a backup", {.lastBackupAt = backup.createdAt, .recentBackups = {backup}}, true, true, true, true},
        {"a backup runs", {.backupInProgress = true, .recentBackups = {backup}}, false, false, false, false},
        {"a restore runs", {.restoreInProgress = true, .recentBackups = {backup}}, false, false, false, false},
        {"no backup", {}, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buttons are read right after this call, so the card has to follow the state at once.
        controller.setState(c.status);
        EXPECT_EQ(enabled("runBackupButton"), c.runBackup);
        EXPECT_EQ(enabled("restoreLatestButton"), c.restore);
        EXPECT_EQ(enabled("selectBackupFolderButton"), c.folder);
        EXPECT_EQ(enabled("importLegacyBackupsButton"), c.import);
    }
    controller.setState({.lastBackupAt = backup.createdAt, .recentBackups = {backup}});
    // The descriptor's 13:45 on 1 May 2024 is shown on a twelve-hour clock with Malay words, as 1
    // Mei 2024 1:45 PTG.
    EXPECT_EQ(text("backupLine"), "Backup terakhir: 1 Mei 2024 1:45 PTG");
    EXPECT_EQ(text("backupSettingsLeftOut"), "");
    // The same state with one setting left out. Its stored key is named in the line, which stays
    // away while the list is empty.
    controller.setState({.lastBackupAt = backup.createdAt, .recentBackups = {backup}, .settingsLeftOut = {"theme_mode"}});
    EXPECT_EQ(text("backupSettingsLeftOut"),
              "Pangkalan data dan tetapan telah dibackup, kecuali tetapan berikut yang disimpan dalam bentuk yang "
              "tidak dapat dibaca: theme_mode");
}

TEST_F(DriveBackupCardTest, ABackupWithASettingOfAnotherTypeStaysOnTheCardWithItsLineAndNoPrompt) {
    ErrorReporter reporter;
    // The reporter is declared first, so it outlives the override that refers to it.
    const ProgramInstance<ErrorReporter>::ScopedOverride reporterOverride(reporter);
    // Declared after the override and so destroyed before it: the handler is removed while the
    // reporter is still in place, even when an ASSERT leaves the test early.
    struct ErrorHooksInstalled {
        ErrorHooksInstalled() { installErrorHooks(); }
        ~ErrorHooksInstalled() { setUnhandledErrorHandler({}); }
    } hooks;
    openSettings();
    button("driveLinkButton")->click();
    ASSERT_TRUE(textBecomes("driveHealthLine", "Drive dipaut dan berfungsi dengan baik."));
    ASSERT_TRUE(textBecomes("backupLine", "Belum ada backup"));
    // Stores a bool under a key whose value the backup cannot read in that form. The backup must
    // still succeed and name the key, not fail as a whole.
    app.preferences().store().setBool("referral_payout_email", true);

    button("runBackupButton")->click();

    EXPECT_TRUE(
        textBecomes("backupSettingsLeftOut",
                    "Pangkalan data dan tetapan telah dibackup, kecuali tetapan berikut yang disimpan dalam "
                    "bentuk yang tidak dapat dibaca: referral_payout_email"))
        << text("backupLine").toStdString() << " / " << text("backupError").toStdString();
    EXPECT_EQ(text("backupError"), "");
    // A prompt or a change of screen could come later than the line on the card, so pending work
    // runs out before their absence is checked.
    runUntilIdle();
    EXPECT_EQ(app.router().currentLocation(), "/settings");
    EXPECT_EQ(app.router().topOverlay(), nullptr);
    EXPECT_EQ(app.window().findChild<ErrorReportPrompt*>(), nullptr);
    // Kept for the developers all the same; offered at the next start.
    EXPECT_TRUE(reporter.loadPendingReport().has_value());
}

TEST_F(DriveBackupCardTest, NoBackupsAreDeletedWhileARestoreDownloads) {
    openSettings();
    const std::string backupId = linkWithABackup();
    // The reply holds the file's real bytes but comes two seconds late. That leaves time to look
    // at the running restore and still lets it succeed.
    drive.script("GET", "/drive/v3/files/" + backupId, {.body = drive.file(backupId)->bytes, .delay = std::chrono::seconds(2)});
    auto* deleteBackups = button("deleteAllDriveBackups");
    ASSERT_NE(deleteBackups, nullptr);
    // Shows that the button was usable beforehand, so its being disabled later is due to the
    // restore.
    EXPECT_TRUE(deleteBackups->isEnabled());
    BackupController& controller = app.scope().read(backupControllerProvider);

    confirmRestore();
    ASSERT_TRUE(TestApp::waitUntil([&] { return controller.state().restoreInProgress; }));

    EXPECT_FALSE(deleteBackups->isEnabled());
    // Calls the controller directly, past the disabled button: the controller itself must refuse
    // with busy and not rely on the card.
    EXPECT_EQ(waitForTask(controller.deleteAllBackups()), WorkStart::busy);
    EXPECT_TRUE(drive.file(backupId).has_value());
    ASSERT_TRUE(startedOver());
    EXPECT_EQ(app.scope().read(databaseProvider).select<Customer>("SELECT * FROM customers")[0].fullName, "Dipulihkan");
    // Checked again after the restart, in case the refused deletion had only been put off until
    // the restore ended.
    EXPECT_TRUE(drive.file(backupId).has_value());
}

TEST_F(DriveBackupCardTest, SettingsThatCouldNotBeRestoredAreToldAfterTheProgramStartsOver) {
    openSettings();
    linkWithABackup();
    // The settings file goes into the root folder, while the database copies lie in the backups
    // folder.
    const QString root = waitForTask(app.scope().read(driveStorageServiceProvider).resolveFolders()).rootFolderId;
    const std::string settings = drive.addFile("settings.json", root.toStdString(), R"({"themeMode":"dark"})",
                                               "application/json");
    // Only the settings file is refused. The database still arrives, which gives the
    // half-successful restore that this test is about.
    drive.script("GET", "/drive/v3/files/" + settings, {.status = 503, .body = "busy"});

    confirmRestore();

    ASSERT_TRUE(startedOver());
    // The message is looked for after the restart, so it has to be carried over from the program
    // run that did the restore.
    EXPECT_TRUE(TestApp::waitUntil([&] {
        return snackbar() == "Data telah dipulihkan, tetapi bukan tetapannya (tema, bahasa, butiran invois dan bank): "
                             "tetapan itu tidak dapat dibaca dari Google Drive. Semak semula dalam Tetapan.";
    }));
    EXPECT_EQ(app.scope().read(databaseProvider).select<Customer>("SELECT * FROM customers")[0].fullName, "Dipulihkan");
    // The file on Drive asks for the dark theme; nothing of it may have been stored when it could
    // not be read.
    EXPECT_FALSE(app.preferences().store().contains("theme_mode"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.scope().read(googleAuthProvider).state().isLinked(); }, 10000));
}

TEST_F(DriveBackupCardTest, ARestoreAsksFirstThenStartsTheProgramOverOnTheRestoredData) {
    openSettings();
    button("driveLinkButton")->click();
    ASSERT_TRUE(textBecomes("driveHealthLine", "Drive dipaut dan berfungsi dengan baik."));
    // The first look found the empty backups folder.
    ASSERT_TRUE(textBecomes("backupLine", "Belum ada backup"));
    const QString backups = waitForTask(app.scope().read(driveStorageServiceProvider).resolveFolders()).backupsFolderId;
    // Added after the first look, so the card does not know of it until the folder is chosen
    // again.
    drive.addFile("backup-2024-05-01T134500000.sqlite", backups.toStdString(), backupHolding("Dipulihkan").toStdString());
    // Choosing the folder again lists the backups there.
    button("selectBackupFolderButton")->click();
    QDialog* folders = nullptr;
    ASSERT_TRUE(TestApp::waitUntil([&] { return (folders = app.find<QDialog>("backupFolderDialog")) != nullptr; }, 10000));
    folders->findChild<QPushButton*>("applyBackupFolder")->click();
    // The button becomes enabled only when a backup is listed, so this also shows that the folder
    // was read again.
    ASSERT_TRUE(TestApp::waitUntil([&] { return button("restoreLatestButton")->isEnabled(); }, 10000));
    EXPECT_TRUE(TestApp::waitUntil([&] { return snackbar() == "Backup folder preference updated."; }));

    QDialog* confirmation = openRestoreConfirmation();
    ASSERT_NE(confirmation, nullptr);
    // Earlier requests are dropped, so the count below covers only what happens after the dialog
    // is answered.
    drive.clearRequests();
    confirmation->findChild<QPushButton*>("confirmCancel")->click();
    // A download started in spite of the cancel would need some event turns to reach the server.
    runEventTurns();
    EXPECT_EQ(downloads(), 0);

    confirmation = openRestoreConfirmation();
    ASSERT_NE(confirmation, nullptr);
    confirmation->findChild<QPushButton*>("confirmAccept")->click();

    // The message tells where the replaced data is, so a wrong restore can be undone.
    const QString told = "Sandaran dipulihkan. Data yang digantikan disimpan dalam ";
    ASSERT_TRUE(TestApp::waitUntil([&] { return snackbar().startsWith(told); }, 15000));
    // What follows the fixed words is the path of the kept file, which is then checked on disk.
    const QString kept = snackbar().mid(told.size());
    EXPECT_EQ(QFileInfo(kept).dir(), QDir(QDir(app.paths().documents()).filePath("replaced_databases")));
    EXPECT_TRUE(QFileInfo::exists(kept));
    // The download count shows that the new data came from Drive and not from a local file.
    ASSERT_TRUE(TestApp::waitUntil([&] { return downloads() > 0 && app.waitForLocation("/"); }, 15000));
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.window().findChild<DriveBackupCard*>() == nullptr; }));
    const auto customers = app.scope().read(databaseProvider).select<Customer>("SELECT * FROM customers");
    // Exactly one row means that the backup replaced the old data and was not merged into it. The
    // check also guards the index below.
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0].fullName, "Dipulihkan");
    // The program that started over restores the link; the test ends only once that is done.
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.scope().read(googleAuthProvider).state().isLinked(); }, 10000));
}

}  // namespace
